// bottles-solve as its own program, with its standard streams on a full device, a closed pipe,
// a pipe or a file: what the shell gives it.
#include "FileContents.h"
#include "ProgramRun.h"
#include "TempTaskFile.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <system_error>
#include <unistd.h>

namespace bottles {

namespace {

// 13 bottles: 229 844 877 orders, 17 GB of log, which would take minutes to write. The run stops at
// the first failed write instead (a test that keeps going runs into its time limit).
const std::string thirteenBottles = "1 2 3 1 2 3 1 2 3 1 2 3 1\r\n3 5 2\r\n4 1 6\r\n";

// A descriptor that is closed with the test.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    [[nodiscard]] int Fd() const { return fd_; }
    void Close() {
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }

private:
    int fd_;
};

struct Pipe {
    Pipe() {
        int ends[2] = {-1, -1};
        if (::pipe2(ends, O_CLOEXEC) != 0) {
            throw std::system_error(errno, std::generic_category(), "pipe2");
        }
        read = std::make_unique<Descriptor>(ends[0]);
        write = std::make_unique<Descriptor>(ends[1]);
    }
    std::unique_ptr<Descriptor> read;
    std::unique_ptr<Descriptor> write;
};

// Standard output on a full device: a private node of the full device (1, 7) in the test's
// own folder, so that no system file is ever opened.
TEST(StandardOutput, FullDeviceStopsTheRunAtOnceWithTheMessage) {
    const TempTaskFile task(thirteenBottles);
    const std::filesystem::path node = task.Folder() / "full";
    ASSERT_EQ(::mknod(node.c_str(), S_IFCHR | S_IRUSR | S_IWUSR, makedev(1, 7)), 0);
    const Descriptor full(::open(node.c_str(), O_WRONLY | O_CLOEXEC));
    ASSERT_GE(full.Fd(), 0);
    const ProgramResult run = RunProgram({task.Path()}, {.out = full.Fd()});
    EXPECT_EQ(run.status, 74);
    EXPECT_EQ(run.err,
              "bottles-solve: не удалось записать стандартный вывод: No space left on device\n");
}

TEST(StandardOutput, ClosedPipeWithSigpipeIgnoredStopsTheRunWithTheMessage) {
    const TempTaskFile task(thirteenBottles);
    Pipe pipe;
    pipe.read->Close();
    const ProgramResult run =
        RunProgram({task.Path()}, {.out = pipe.write->Fd(), .ignoreBrokenPipe = true});
    EXPECT_EQ(run.status, 74);
    EXPECT_EQ(run.err, "bottles-solve: не удалось записать стандартный вывод: Broken pipe\n");
}

// As `bottles-solve task | head` does it: the reader goes away, and the signal ends the program
// quietly.
TEST(StandardOutput, ClosedPipeEndsTheRunByTheSignalAsHeadExpects) {
    const TempTaskFile task(thirteenBottles);
    Pipe pipe;
    pipe.read->Close();
    const ProgramResult run = RunProgram({task.Path()}, {.out = pipe.write->Fd()});
    EXPECT_EQ(run.signal, SIGPIPE);
    EXPECT_EQ(run.err, "");
}

TEST(StandardInput, ADashReadsTheTaskFromAFile) {
    const std::string example = std::string(EXAMPLES_DIR) + "/example.txt";
    const Descriptor in(::open(example.c_str(), O_RDONLY | O_CLOEXEC));
    const ProgramResult run = RunProgram({"-"}, {.in = in.Fd()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, ReadWholeFile(EXAMPLE_OUTPUT));
    EXPECT_EQ(run.err, "");
}

TEST(StandardInput, ADashReadsTheTaskFromAPipe) {
    const std::string bytes = ReadWholeFile(std::string(EXAMPLES_DIR) + "/example.txt");
    Pipe pipe;
    ASSERT_EQ(::write(pipe.write->Fd(), bytes.data(), bytes.size()),
              static_cast<ssize_t>(bytes.size()));
    pipe.write->Close();
    const ProgramResult run = RunProgram({"--best", "-"}, {.in = pipe.read->Fd()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Минимальное время: 13 достигается перестановкой 3 1 2\n");
}

TEST(StandardInput, MessagesNameStandardInput) {
    const TempTaskFile task("2 1");
    const Descriptor file(::open(task.Path().c_str(), O_RDONLY | O_CLOEXEC));
    const ProgramResult noTimes = RunProgram({"-"}, {.in = file.Fd()});
    EXPECT_EQ(noTimes.status, 1);
    EXPECT_EQ(noTimes.err, "bottles-solve: стандартный ввод: файл кончается после списка бутылок: "
                           "нет таблицы времён\n");

    const Descriptor folder(::open(task.Folder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const ProgramResult fromFolder = RunProgram({"-"}, {.in = folder.Fd()});
    EXPECT_EQ(fromFolder.status, 2);
    EXPECT_EQ(fromFolder.err, "bottles-solve: стандартный ввод: File access denied\n");
}

// The task read from standard input is still the task file: the picture may not replace it.
TEST(StandardInput, ThePictureNeverReplacesTheTaskFileOnStandardInput) {
    const TempTaskFile task("1 2 3\r\n3 5 2\r\n4 1 6\r\n");
    const Descriptor in(::open(task.Path().c_str(), O_RDONLY | O_CLOEXEC));
    const ProgramResult run = RunProgram({"--best", "--gantt", task.Path(), "-"}, {.in = in.Fd()});
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, "bottles-solve: " + task.Path() +
                           ": рисунок не записан: это файл задания, он не заменяется\n");
    EXPECT_EQ(ReadWholeFile(task.Path()), "1 2 3\r\n3 5 2\r\n4 1 6\r\n");
}

} // namespace

} // namespace bottles
