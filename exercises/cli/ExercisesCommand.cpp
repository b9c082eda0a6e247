/*
 * Runs the exercises program from parsed arguments to exit status. The parser's result is help,
 * version, a usage error or options; only options lead on to drawing a set. The set, its text
 * files and any PDFs are all completed in memory before the folder is checked, and the folder is
 * checked before the first write. Messages go to err, while out carries the help, the version or
 * the closing report.
 */
#include "ExercisesCommand.h"

#include "CountText.h"
#include "ProgramMessage.h"
#include "SetArguments.h"
#include "SetFiles.h"
#include "SetWriter.h"
#include "TerminalText.h"

#include <utility>
#include <variant>

namespace bottles {

namespace {

void WriteMessage(TBufferedWriter& err, std::string_view subject, std::string_view message) {
    WriteProgramMessage(err, ExercisesProgram, subject, message);
}

// A failed flush replaces whatever status was passed, even one that already reports a failure.
// Paths that have put nothing into out and end in a usage error return without it.
int Finish(int status, TBufferedWriter& out) {
    return out.Flush() ? status : ExercisesExit::OutputFailed;
}

// What went where, for the user: "Набор записан в ПАПКА: task-01.txt … task-30.txt,
// answers.txt, answers.json[, worksheet.pdf, answers.pdf]" and the seed.
std::string WrittenText(const std::string& folder, const std::vector<TSetFile>& files,
                        const TSetRequest& request) {
    // The request's count serves as an index into files, which holds because TaskAndAnswerFiles
    // puts the tasks first. With a count of 30, files[29] is the last task, and index 30 onward
    // holds the answers and any PDFs.
    const auto tasks = static_cast<std::size_t>(request.count);
    std::string names = files.front().name;
    if (tasks > 1) {
        names += " … " + files[tasks - 1].name;
    }
    for (std::size_t index = tasks; index < files.size(); ++index) {
        names += ", " + files[index].name;
    }
    return "Набор записан в " + EscapedForTerminal(folder) + ": " + names +
           "\nЗерно: " + std::to_string(request.seed) + "\n";
}

} // namespace

std::string ShortfallText(const TSetRequest& request, const TSetShortfall& shortfall) {
    std::string shape = "--bottles " + RangeArgument(request.bottles.low, request.bottles.high) +
                        ", --times " + RangeArgument(request.times.low, request.times.high);
    if (request.rule != TBestRule::Any) {
        shape += " и ";
        shape += RuleOption(request.rule);
    }
    const std::string wanted = std::to_string(request.count);
    // When all tasks were tried, found is the whole number that exist and is stated as a fact.
    // Otherwise the draws were merely given up, so the message gives the rejected draws and calls
    // the shortage only apparent.
    if (shortfall.allTried) {
        return "набор не составлен: заданий с " + shape + " всего " +
               std::to_string(shortfall.found) + ", а нужно " + wanted;
    }
    return "набор не составлен: подходящих заданий нашлось " + std::to_string(shortfall.found) +
           " из " + wanted + ", а ещё " + GroupedDigits(shortfall.rejectedDraws) +
           " случайных повторились или не подошли к " + std::string(RuleOption(request.rule)) +
           "; видимо, заданий с " + shape +
           " слишком мало: уменьшите --count или расширьте --bottles и --times";
}

int RunExercisesCommand(const TExercisesOptions& options, TBufferedWriter& out,
                        TBufferedWriter& err, const TSheetPdfMaker& pdf) {
    // An empty pdf maker stands for a build without Qt. The test comes first so that no set is
    // drawn for a request that cannot be met.
    if (options.pdf && !pdf) {
        WriteMessage(err, {}, "--pdf: программа собрана без Qt, PDF ей не составить");
        err.Write(ExercisesUsageHint);
        err.Put('\n');
        return ExercisesExit::Usage;
    }
    // The seed, given or chosen, goes into this copy, and everything after reads the copy, so the
    // answers and the closing text name the seed that was really used.
    TSetRequest request = options.request;
    request.seed = options.seed ? *options.seed : ChosenSeed();
    const std::variant<TExerciseSet, TSetShortfall> made = MakeExerciseSet(request);
    if (const auto* shortfall = std::get_if<TSetShortfall>(&made)) {
        WriteMessage(err, {}, ShortfallText(request, *shortfall));
        return Finish(ExercisesExit::NoSet, out);
    }
    const auto& set = std::get<TExerciseSet>(made);
    std::vector<TSetFile> files = TaskAndAnswerFiles(set);
    if (options.pdf) {
        // Both sheets are laid out before the first is rendered. Rendering comes ahead of the
        // folder check, so a PDF that fails leaves the folder untouched, and the PDFs are appended
        // last to keep the positions WrittenText counts on.
        for (const auto& [name, sheet] : {std::pair{WorksheetPdfName, Worksheet(set)},
                                          std::pair{AnswersPdfName, AnswerSheet(set)}}) {
            std::optional<std::string> bytes = pdf(sheet);
            if (!bytes) {
                WriteMessage(err, SetFilePath(options.folder, std::string(name)),
                             "не удалось составить PDF; набор не записан");
                return Finish(ExercisesExit::FilesNotWritten, out);
            }
            files.push_back({std::string(name), std::move(*bytes)});
        }
    }
    // The check gets the full list, PDFs included, so it must stay after the loop above.
    if (const auto failure = CheckSetFolder(options.folder, files, options.force)) {
        WriteMessage(err, failure->path, failure->reason);
        return Finish(ExercisesExit::FilesNotWritten, out);
    }
    const TOpenOutputs outputs{.standardOutput = out.Descriptor(),
                               .standardError = err.Descriptor()};
    // From here a failure may come after some files have been written, hence the second message,
    // which says that the set is incomplete.
    if (const auto failure = WriteSetFiles(options.folder, files, outputs)) {
        WriteMessage(err, failure->path, "файл не записан: " + failure->reason);
        WriteMessage(err, options.folder,
                     "набор записан не полностью: файлы после этого не записаны");
        return Finish(ExercisesExit::FilesNotWritten, out);
    }
    // Reached only once the files are written. If this report cannot be flushed, the status is 74
    // although the set is in its folder.
    out.Write(WrittenText(options.folder, files, request));
    return Finish(ExercisesExit::Written, out);
}

int RunBottlesExercises(const std::vector<std::string_view>& arguments, TBufferedWriter& out,
                        TBufferedWriter& err, const TSheetPdfMaker& pdf) {
    // The try spans parsing, help and the whole run, so a failed write to out at any of these
    // points ends as the same exit status.
    try {
        const TExercisesCommandLine command = ParseExercisesCommandLine(arguments);
        if (std::holds_alternative<TShowHelp>(command)) {
            out.Write(ExercisesUsageText());
            return Finish(ExercisesExit::Written, out);
        }
        if (std::holds_alternative<TShowVersion>(command)) {
            out.Write(ExercisesVersionText());
            out.Put('\n');
            return Finish(ExercisesExit::Written, out);
        }
        if (const auto* usageError = std::get_if<TUsageError>(&command)) {
            WriteMessage(err, {}, usageError->message);
            err.Write(ExercisesUsageHint);
            err.Put('\n');
            return ExercisesExit::Usage;
        }
        return RunExercisesCommand(std::get<TExercisesOptions>(command), out, err, pdf);
    } catch (const EOutputFailed& failure) {
        ReportOutputFailure(err, ExercisesProgram, failure);
        return ExercisesExit::OutputFailed;
    }
}

} // namespace bottles
