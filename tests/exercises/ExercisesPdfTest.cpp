#include "ExerciseSet.h"
#include "ExercisesRun.h"
#include "FileContents.h"
#include "SetFolder.h"
#include "SheetPdf.h"
#include "TestName.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

namespace bottles {

namespace {

// One printer for the whole run, as bottles-exercises has: it owns the process's
// QGuiApplication, which main() ends before the process does.
TSheetPdfPrinter* printer = nullptr;

std::optional<std::string> PrintedPdf(const TSheet& sheet) {
    return printer->PdfBytes(sheet);
}

// The PDF's text as pdftotext gives it, a form feed after each page, its runs of blanks made one,
// so that a line of the key compares whatever room the layout gave its columns.
std::string PdfText(const TempFolder& temp, const std::string& pdf) {
    const std::string text = temp.Path("pdf.txt");
    const std::string command = "pdftotext -q -enc UTF-8 '" + pdf + "' '" + text + "'";
    if (std::system(command.c_str()) != 0) {
        ADD_FAILURE() << "pdftotext failed on " << pdf;
        return {};
    }
    std::string squeezed;
    for (const char c : ReadWholeFile(text)) {
        if (c != ' ' || (!squeezed.empty() && squeezed.back() != ' ' && squeezed.back() != '\n')) {
            squeezed += c;
        }
    }
    return squeezed;
}

// The same for a line of the program's own text.
std::string Squeezed(const std::string& line) {
    std::string squeezed;
    for (const char c : line) {
        if (c != ' ' || (!squeezed.empty() && squeezed.back() != ' ')) {
            squeezed += c;
        }
    }
    return squeezed;
}

std::vector<std::string> Pages(const std::string& text) {
    std::vector<std::string> pages;
    std::size_t start = 0;
    for (std::size_t end = text.find('\f'); end != std::string::npos;
         end = text.find('\f', start)) {
        pages.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pages;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos;
         end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

struct PdfCase {
    const char* name;
    std::vector<std::string> options;
};

class ExercisesPdfTest : public testing::TestWithParam<PdfCase> {};

// Both sheets read back: the worksheet has two tasks a page, each with its list and times and no
// answer; the key holds each task's best time and order, in the words of answers.txt.
TEST_P(ExercisesPdfTest, SheetsHoldEveryTaskAndItsAnswer) {
    const TempFolder temp;
    const std::string folder = temp.Path("set");
    std::vector<std::string> arguments = GetParam().options;
    arguments.insert(arguments.end(), {"--pdf", folder});
    const ExercisesRun run = RunExercisesCommandLine(arguments, PrintedPdf);
    ASSERT_EQ(run.status, ExercisesExit::Written) << run.err;
    const auto json = nlohmann::json::parse(ReadWholeFile(folder + "/answers.json"));
    const std::size_t count = json["tasks"].size();

    const std::vector<std::string> worksheet = Pages(PdfText(temp, folder + "/worksheet.pdf"));
    ASSERT_EQ(worksheet.size(), (count + 1) / 2);
    for (std::size_t index = 0; index < count; ++index) {
        const std::string file = json["tasks"][index]["file"];
        const std::string& page = worksheet[index / 2];
        EXPECT_NE(page.find("Задание " + std::to_string(index + 1) + ": " + file),
                  std::string::npos)
            << file;
        // The list and both rows of times, as the task file gives them.
        const std::string path = (std::filesystem::path(folder) / file).string();
        for (const std::string& line : Lines(ReadWholeFile(path))) {
            const std::string values = line.substr(0, line.size() - 1); // its CR
            EXPECT_NE(page.find(values), std::string::npos) << file << ": " << values;
        }
        EXPECT_EQ(page.find("Минимальное время"), std::string::npos) << file;
    }

    const std::string answers = PdfText(temp, folder + "/answers.pdf");
    EXPECT_FALSE(Pages(answers).empty());
    // Each schedule picture's title, drawn as text of the page.
    for (const auto& task : json["tasks"]) {
        std::string order;
        for (const auto& type : task["best_order"]) {
            if (!order.empty()) {
                order += ' ';
            }
            order += std::to_string(type.get<int>());
        }
        const std::string title =
            "Лучший порядок " + order + ": время " + std::to_string(task["best_time"].get<int>());
        EXPECT_NE(answers.find(title), std::string::npos) << title;
    }
    for (const std::string& line : Lines(ReadWholeFile(folder + "/answers.txt"))) {
        if (line.starts_with("Минимальное время: ") || line.starts_with("Задание ")) {
            EXPECT_NE(answers.find(Squeezed(line)), std::string::npos) << line;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sets, ExercisesPdfTest,
    testing::Values(PdfCase{.name = "OneTaskOnePage",
                            .options = {"--count", "1", "--bottles", "7", "--times", "1..9",
                                        "--seed", "1"}},
                    PdfCase{.name = "OddCountLastPageHalf",
                            .options = {"--count", "5", "--bottles", "3..9", "--times", "1..9",
                                        "--ties", "--seed", "42"}},
                    PdfCase{.name = "ClassOfThirty",
                            .options = {"--count", "30", "--bottles", "7..9", "--times", "1..9",
                                        "--unique-best", "--seed", "7"}}),
    RowName());

// The same seed gives the same sheets. Qt writes the time of writing into every PDF, so the
// sheets are compared by their text, page by page.
TEST(ExercisesPdf, SameSeedGivesSameSheets) {
    const TempFolder temp;
    const std::vector<std::string> options{"--count", "4",      "--bottles", "5..8", "--times",
                                           "1..9",    "--seed", "31337",     "--pdf"};
    for (const char* folder : {"first", "second"}) {
        std::vector<std::string> arguments = options;
        arguments.push_back(temp.Path(folder));
        ASSERT_EQ(RunExercisesCommandLine(arguments, PrintedPdf).status, ExercisesExit::Written);
    }
    for (const char* sheet : {"/worksheet.pdf", "/answers.pdf"}) {
        EXPECT_EQ(PdfText(temp, temp.Path("second") + sheet),
                  PdfText(temp, temp.Path("first") + sheet))
            << sheet;
    }
}

// The program itself, as a user runs it: where there is no display at all it still writes both
// sheets.
TEST(ExercisesPdf, ProgramWritesSheetsWithoutDisplay) {
    const TempFolder temp;
    const std::string folder = temp.Path("set");
    const std::string command =
        std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '") + EXERCISES_PROGRAM +
        "' --count 3 --bottles 7 --times 1..9 --seed 9 --pdf '" + folder + "' > '" +
        temp.Path("out.txt") + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadWholeFile(temp.Path("out.txt"));
    EXPECT_EQ(Pages(PdfText(temp, folder + "/worksheet.pdf")).size(), 2U);
    EXPECT_EQ(Pages(PdfText(temp, folder + "/answers.pdf")).empty(), false);
}

} // namespace

} // namespace bottles

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // No display, as on a server: the sheets must be made without one.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        unsetenv(name);
    }
    const auto owner = std::make_unique<bottles::TSheetPdfPrinter>();
    bottles::printer = owner.get();
    return RUN_ALL_TESTS();
}
