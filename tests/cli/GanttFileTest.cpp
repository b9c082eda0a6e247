#include "ChartReading.h"
#include "ChildSignals.h"
#include "GanttChart.h"
#include "Schedule.h"
#include "SolveRun.h"
#include "SystemCalls.h"
#include "TaskMaking.h"
#include "TempTaskFile.h"
#include "TestName.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <system_error>
#include <tuple>
#include <unistd.h>
#include <utility>
#include <vector>

namespace bottles {

namespace {

std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string FileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(GanttFile, ReplacesThePictureAndLeavesNothingElse) {
    const TempTaskFile task("1 2 3\r\n3 5 2\r\n4 1 6\r\n");
    const auto picture = task.Folder() / "chart.svg";
    std::ofstream(picture) << "old picture";

    const SolveRun run = RunSolveCommandLine({"--best", "--gantt", picture.string(), task.Path()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Минимальное время: 13 достигается перестановкой 3 1 2\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(FolderEntries(task.Folder()), (std::vector<std::string>{"chart.svg", "task.txt"}));
    const chart_reading::Document document(xmlReadFile(picture.c_str(), nullptr, XML_PARSE_NONET));
    ASSERT_NE(document, nullptr);
    const chart_reading::Chart chart = chart_reading::ReadChart(document.get());
    chart_reading::ExpectSvgWithLabelsInsideBars(chart);
    EXPECT_EQ(chart.lanes.size(), 2U);
    // A saved picture says which order it shows, and its time.
    EXPECT_TRUE(chart_reading::Contains(chart.texts, "Лучший порядок 3 1 2: время 13"));

    // Without --best the picture shows the full search's best order: the same one.
    const std::string withBest = FileText(picture);
    const auto second = task.Folder() / "full.svg";
    EXPECT_EQ(RunSolveCommandLine({"--gantt=" + second.string(), task.Path()}).status, 0);
    EXPECT_EQ(FileText(second), withBest);
}

TEST(GanttFile, NegativeTimesGiveNoPicture) {
    const TempTaskFile task("1 2\r\n3 -5 2\r\n4 1 6\r\n");
    const auto picture = task.Folder() / "chart.svg";
    std::ofstream(picture) << "old picture";

    const SolveRun run = RunSolveCommandLine({"--gantt", picture.string(), task.Path()});
    EXPECT_EQ(run.status, 3);
    EXPECT_TRUE(run.out.ends_with("достигается перестановкой 2 1\n")) << "the answer still comes";
    EXPECT_EQ(run.err, "bottles-solve: " + picture.string() +
                           ": рисунок не записан: в таблице есть отрицательное время\n");
    EXPECT_EQ(FileText(picture), "old picture");
}

TEST(GanttFile, SumsThatWrapGiveNoPicture) {
    const TempTaskFile task("1 2 1\r\n2000000000 1 0\r\n1 1 0\r\n");
    const auto picture = task.Folder() / "chart.svg";
    const SolveRun run = RunSolveCommandLine({"--gantt", picture.string(), task.Path()});
    EXPECT_EQ(run.status, 3);
    EXPECT_TRUE(run.err.ends_with("bottles-solve: " + picture.string() +
                                  ": рисунок не записан: суммы времён некоторых порядков больше "
                                  "2147483647 и переполняются\n"))
        << run.err;
    EXPECT_FALSE(std::filesystem::exists(picture));
}

TEST(GanttFile, AFailedWriteLeavesTheTargetAndNoTemporaryFile) {
    const TempTaskFile task("1 2 3\r\n3 5 2\r\n4 1 6\r\n");
    // A folder in the picture's place cannot be replaced by a file.
    const auto folderInTheWay = task.Folder() / "chart.svg";
    std::filesystem::create_directory(folderInTheWay);
    const auto missingFolder = task.Folder() / "missing" / "chart.svg";

    for (const auto& picture : {folderInTheWay, missingFolder}) {
        SCOPED_TRACE(picture.string());
        const SolveRun run =
            RunSolveCommandLine({"--best", "--gantt", picture.string(), task.Path()});
        EXPECT_EQ(run.status, 3);
        EXPECT_TRUE(
            run.err.starts_with("bottles-solve: " + picture.string() + ": рисунок не записан: "))
            << run.err;
        EXPECT_EQ(FolderEntries(task.Folder()),
                  (std::vector<std::string>{"chart.svg", "task.txt"}));
        EXPECT_TRUE(std::filesystem::is_directory(folderInTheWay));
    }
}

namespace fs = std::filesystem;

const std::string exampleTask = "1 2 3\r\n3 5 2\r\n4 1 6\r\n";
const std::string exampleAnswer = "Минимальное время: 13 достигается перестановкой 3 1 2\n";
const std::string exampleLog = "Для перестановки 1 2 3 время = 16\n"
                               "Для перестановки 1 3 2 время = 14\n"
                               "Для перестановки 2 1 3 время = 18\n"
                               "Для перестановки 2 3 1 время = 17\n"
                               "Для перестановки 3 2 1 время = 14\n"
                               "Для перестановки 3 1 2 время = 13\n";
const std::string oldPicture = "old picture";

// The picture of the example's best order, as a replaced file must hold it.
const std::string& ExamplePicture() {
    static const std::string picture =
        GanttChartSvg(ScheduleOf(MakeTask(ExampleTimes(), {1, 2, 3}), MakeBottles({3, 1, 2})));
    return picture;
}

// How a run ended and what it wrote on its standard output and error.
struct PictureRun {
    int status = -1; // -1: a signal ended it
    int signal = 0;
    std::string out;
    std::string err;
};

// Runs bottles-solve with the arguments, for a picture at the path.
using Runner =
    std::function<PictureRun(const std::vector<std::string>& arguments, const fs::path& picture)>;

PictureRun RunInProcess(const std::vector<std::string>& arguments, const fs::path& /*picture*/) {
    const SolveRun run = RunSolveCommandLine(arguments);
    return {.status = run.status, .signal = 0, .out = run.out, .err = run.err};
}

// Standard output (or error) goes into the picture's own file, opened as the shell opens it for
// "> picture" or ">> picture"; what it got is read back from that file.
Runner StreamInto(int streamFd, int flags) {
    return [streamFd, flags](const std::vector<std::string>& arguments, const fs::path& picture) {
        const int fd = ::open(picture.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0644);
        const MemoryFile other;
        const bool intoOut = streamFd == STDOUT_FILENO;
        PictureRun run;
        run.status =
            RunSolveCommandLineOn(arguments, intoOut ? fd : other.Fd(), intoOut ? other.Fd() : fd);
        ::close(fd);
        (intoOut ? run.err : run.out) = other.Text();
        (intoOut ? run.out : run.err) = FileText(picture);
        return run;
    };
}

// Standard output on a descriptor that takes no write (EBADF), as a closed one would.
PictureRun RunWithFailingOutput(const std::vector<std::string>& arguments,
                                const fs::path& picture) {
    const int readOnly = ::open(picture.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const MemoryFile err;
    PictureRun run;
    run.status = RunSolveCommandLineOn(arguments, readOnly, err.Fd());
    ::close(readOnly);
    run.err = err.Text();
    return run;
}

// Runs it in a child process, which does prepare() first; the child's status or signal is the
// run's.
PictureRun RunInChild(const std::vector<std::string>& arguments,
                      const std::function<void()>& prepare,
                      const std::function<void(pid_t)>& whileRunning = {}) {
    const MemoryFile out;
    const MemoryFile err;
    const pid_t child = ::fork();
    if (child == 0) {
        prepare();
        ::_exit(RunSolveCommandLineOn(arguments, out.Fd(), err.Fd()));
    }
    if (child < 0) {
        ADD_FAILURE() << "cannot fork";
        return {};
    }
    if (whileRunning) {
        whileRunning(child);
    }
    int waitStatus = 0;
    ::waitpid(child, &waitStatus, 0);
    return {.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1,
            .signal = WIFSIGNALED(waitStatus) ? WTERMSIG(waitStatus) : 0,
            .out = out.Text(),
            .err = err.Text()};
}

constexpr uid_t Nobody = 65534;

// Whether a user who is neither the owner nor in the group may pass through every folder down
// to folder: not so where the whole system lies in a folder of root's own (a chroot made in a
// mktemp folder), and then an unprivileged run cannot even reach the task file.
bool OthersMayEnter(const fs::path& folder) {
    for (fs::path at = folder; !at.empty(); at = at.parent_path()) {
        struct stat status {};
        if (::stat(at.c_str(), &status) != 0 || (status.st_mode & S_IXOTH) == 0) {
            return false;
        }
        if (at == at.root_path()) {
            break;
        }
    }
    return true;
}

// A system call that the test's setup needs: its failure ends the test with the error.
void ThrowUnlessDone(int result, const char* call) {
    if (result != 0) {
        throw std::system_error(errno, std::generic_category(), call);
    }
}

// As an unprivileged user where the test runs as root, as setpriv --reuid --regid
// --clear-groups would start it; the folder is that user's, as it would be in real use.
PictureRun RunUnprivileged(const std::vector<std::string>& arguments, const fs::path& picture) {
    const bool root = ::geteuid() == 0;
    if (root) {
        for (const auto& entry : fs::directory_iterator(picture.parent_path())) {
            ThrowUnlessDone(::lchown(entry.path().c_str(), Nobody, Nobody), "lchown");
        }
        ThrowUnlessDone(::chown(picture.parent_path().c_str(), Nobody, Nobody), "chown");
    }
    return RunInChild(arguments, [root] {
        if (root && (::setgroups(0, nullptr) != 0 || ::setresgid(Nobody, Nobody, Nobody) != 0 ||
                     ::setresuid(Nobody, Nobody, Nobody) != 0)) {
            ::_exit(125);
        }
    });
}

// Holds the picture's write halfway, with the temporary file on the disk, and tells the test so.
class HoldingWrite : public TSystemCallsOverride {
public:
    HoldingWrite(int ready, int hold) : ready_(ready), hold_(hold) {}

    ssize_t Write(int file, const void* data, std::size_t size) override {
        if (!std::string_view(static_cast<const char*>(data), size).starts_with("<?xml")) {
            return TSystemCalls::Write(file, data, size);
        }
        const ssize_t written = TSystemCalls::Write(file, data, size / 2);
        const char byte = 1;
        char answer = 0;
        if (::write(ready_, &byte, 1) == 1) {
            // Until the signal comes: the test never writes into hold, so what read returns is
            // never looked at (a fortified build wants it taken all the same).
            std::ignore = ::read(hold_, &answer, 1);
        }
        return written;
    }

private:
    int ready_;
    int hold_;
};

bool HasTemporaryFile(const fs::path& folder) {
    return std::ranges::any_of(FolderEntries(folder), [](const std::string& name) {
        return name.starts_with(".bottles-");
    });
}

// The child held its write of the picture, and the picture's temporary file is on the disk
// meanwhile.
void ExpectHeldWithTemporaryFile(bool held, const fs::path& folder) {
    EXPECT_TRUE(held) << "the picture's write was reached";
    EXPECT_TRUE(HasTemporaryFile(folder)) << "while it is written";
}

// The signal comes while the picture is being written. The write then goes on, so that a signal
// held off while it runs (SIGXFSZ) takes effect once it is done; any other ends the child before
// it runs another instruction of its own.
Runner SignalDuringWrite(int signalNumber) {
    return [signalNumber](const std::vector<std::string>& arguments, const fs::path& picture) {
        int ready[2];
        int hold[2];
        ThrowUnlessDone(::pipe2(ready, O_CLOEXEC), "pipe2");
        ThrowUnlessDone(::pipe2(hold, O_CLOEXEC), "pipe2");
        PictureRun run = RunInChild(
            arguments,
            [&] {
                NoCoreDump();
                ::close(ready[0]);
                ::close(hold[1]);
                // Lives until the child ends: by the signal, or at _exit.
                static_cast<void>(new HoldingWrite(ready[1], hold[0]));
            },
            [&](pid_t child) {
                ::close(ready[1]);
                char byte = 0;
                ExpectHeldWithTemporaryFile(::read(ready[0], &byte, 1) == 1, picture.parent_path());
                ::kill(child, signalNumber);
                ::close(std::exchange(hold[1], -1));
            });
        for (const int fd : {ready[0], hold[0], hold[1]}) {
            ::close(fd);
        }
        return run;
    };
}

// Sends the program the signal the moment its temporary file exists, before it has written a
// byte into it: the handlers must be in place by then.
class SignalOnCreation : public TSystemCallsOverride {
public:
    explicit SignalOnCreation(int signalNumber) : signalNumber_(signalNumber) {}

    int OpenAt(int folder, const char* path, int flags, mode_t mode) override {
        const int file = TSystemCalls::OpenAt(folder, path, flags, mode);
        if (file >= 0 && std::string_view(path).starts_with(".bottles-")) {
            ::kill(::getpid(), signalNumber_);
        }
        return file;
    }

private:
    int signalNumber_;
};

Runner SignalAtCreation(int signalNumber) {
    return [signalNumber](const std::vector<std::string>& arguments, const fs::path& /*picture*/) {
        return RunInChild(arguments, [signalNumber] {
            NoCoreDump();
            // Lives until the child ends.
            static_cast<void>(new SignalOnCreation(signalNumber));
        });
    };
}

// Runs it under a file-size limit (ulimit -f), which the picture is larger than.
Runner FileSizeLimit(rlim_t bytes) {
    return [bytes](const std::vector<std::string>& arguments, const fs::path& /*picture*/) {
        return RunInChild(arguments, [bytes] {
            NoCoreDump();
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = bytes;
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    };
}

struct PictureCase {
    const char* name;
    const char* rule;
    // Makes what lies at the picture's path in the task's folder and returns that path.
    std::function<fs::path(const TempTaskFile&)> setUp;
    std::string reason; // after "рисунок не записан: ", or empty when the picture is written
    // What the folder holds afterwards, besides the task file and that no temporary is left.
    std::function<void(const TempTaskFile&)> check;
    bool needsRoot = false;
    Runner run = RunInProcess;
    std::vector<std::string> options = {"--best"}; // before --gantt
    // How the run ends when it does not end with the answer on standard output and status 0,
    // or 3 with the reason: the picture's path stands for {}.
    std::optional<PictureRun> outcome = {};
};

void PrintTo(const PictureCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

std::string WithPicture(std::string text, const fs::path& picture) {
    if (const auto at = text.find("{}"); at != std::string::npos) {
        text.replace(at, 2, picture.string());
    }
    return text;
}

class PictureTargetTest : public ::testing::TestWithParam<PictureCase> {};

// What --gantt does with what it finds at the path: the message names the picture's file and
// the run exits 3, or the picture is written where it should be; the folder holds nothing else
// afterwards. Everything lies in the test's own folder; the device node is a private one made
// there (only root may).
TEST_P(PictureTargetTest, ReplacesOnlyWhatItMay) {
    const auto& testCase = GetParam();
    if (testCase.needsRoot && ::geteuid() != 0) {
        GTEST_SKIP() << "only root may make a device node or give a link to another user";
    }
    if (testCase.outcome && testCase.outcome->signal != 0 &&
        !HasDefaultAction(testCase.outcome->signal)) {
        GTEST_SKIP() << "signal " << testCase.outcome->signal
                     << " is handled in this process already (a sanitizer)";
    }
    const TempTaskFile task(exampleTask);
    using RunFunction = PictureRun (*)(const std::vector<std::string>&, const fs::path&);
    const auto* const runFunction = testCase.run.target<RunFunction>();
    const bool unprivileged = runFunction != nullptr && *runFunction == RunUnprivileged;
    if (unprivileged && ::geteuid() == 0 && !OthersMayEnter(task.Folder().parent_path())) {
        GTEST_SKIP() << "an unprivileged user cannot reach " << task.Folder().parent_path();
    }
    const fs::path picture = testCase.setUp(task);
    std::vector<std::string> arguments = testCase.options;
    arguments.insert(arguments.end(), {"--gantt", picture.string(), task.Path()});
    const PictureRun run = testCase.run(arguments, picture);
    if (testCase.outcome) {
        EXPECT_EQ(run.status, testCase.outcome->status);
        EXPECT_EQ(run.signal, testCase.outcome->signal);
        EXPECT_EQ(run.out, testCase.outcome->out);
        EXPECT_EQ(run.err, WithPicture(testCase.outcome->err, picture));
    } else if (testCase.reason.empty()) {
        EXPECT_EQ(run.out, exampleAnswer);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
    } else {
        EXPECT_EQ(run.out, exampleAnswer) << "the answer comes all the same";
        EXPECT_EQ(run.status, 3);
        EXPECT_EQ(run.err, "bottles-solve: " + picture.string() +
                               ": рисунок не записан: " + testCase.reason + "\n");
    }
    EXPECT_EQ(FileText(task.Path()), exampleTask) << "the task file is never touched";
    EXPECT_FALSE(HasTemporaryFile(task.Folder()));
    testCase.check(task);
}

// The folder holds these files besides the task file, each with exactly these bytes.
std::function<void(const TempTaskFile&)>
Holds(std::vector<std::pair<std::string, std::string>> files) {
    return [files = std::move(files)](const TempTaskFile& task) {
        std::vector<std::string> names{"task.txt"};
        for (const auto& [name, text] : files) {
            names.push_back(name);
            EXPECT_EQ(FileText(task.Folder() / name), text) << name;
        }
        std::sort(names.begin(), names.end());
        EXPECT_EQ(FolderEntries(task.Folder()), names);
    };
}

std::function<fs::path(const TempTaskFile&)> File(std::string name, std::string text,
                                                  fs::perms mode = fs::perms::owner_read |
                                                                   fs::perms::owner_write) {
    return [name = std::move(name), text = std::move(text), mode](const TempTaskFile& task) {
        std::ofstream(task.Folder() / name, std::ios::binary) << text;
        fs::permissions(task.Folder() / name, mode);
        return task.Folder() / name;
    };
}

const std::string outputFailed =
    "bottles-solve: не удалось записать стандартный вывод: Bad file descriptor\n";

// When the signal comes: while the picture is written, or the moment its temporary file exists.
enum class SignalTime { Writing, Creation };

// A signal that ends the program while it replaces the old picture (or makes a new one): the
// program ends by that signal, with the answer already written, and leaves the old picture (or
// none) and no temporary file.
PictureCase EndedBy(const char* name, const char* rule, int signalNumber,
                    SignalTime time = SignalTime::Writing, bool newPicture = false) {
    std::function<fs::path(const TempTaskFile&)> setUp = File("chart.svg", oldPicture);
    if (newPicture) {
        setUp = [](const TempTaskFile& task) { return task.Folder() / "chart.svg"; };
    }
    return {name,
            rule,
            std::move(setUp),
            "",
            newPicture ? Holds({}) : Holds({{"chart.svg", oldPicture}}),
            false,
            time == SignalTime::Writing ? SignalDuringWrite(signalNumber)
                                        : SignalAtCreation(signalNumber),
            {"--best"},
            PictureRun{.status = -1, .signal = signalNumber, .out = exampleAnswer, .err = ""}};
}

const PictureCase pictureCases[] = {
    {"LinkFollowed", "a link is followed and stays a link",
     [](const TempTaskFile& task) {
         std::ofstream(task.Folder() / "target.svg") << "old picture";
         fs::create_symlink("target.svg", task.Folder() / "link.svg");
         return task.Folder() / "link.svg";
     },
     "",
     [](const TempTaskFile& task) {
         EXPECT_TRUE(fs::is_symlink(task.Folder() / "link.svg"));
         EXPECT_EQ(FileText(task.Folder() / "target.svg"), ExamplePicture());
     }},
    {"PrivateStaysPrivate", "a private file stays private",
     [](const TempTaskFile& task) {
         std::ofstream(task.Folder() / "chart.svg") << "old picture";
         fs::permissions(task.Folder() / "chart.svg",
                         fs::perms::owner_read | fs::perms::owner_write);
         return task.Folder() / "chart.svg";
     },
     "",
     [](const TempTaskFile& task) {
         EXPECT_EQ(FileText(task.Folder() / "chart.svg"), ExamplePicture());
         EXPECT_EQ(fs::status(task.Folder() / "chart.svg").permissions(),
                   fs::perms::owner_read | fs::perms::owner_write);
     }},
    {"LongName250", "a name of 250 characters works",
     [](const TempTaskFile& task) { return task.Folder() / (std::string(246, 'n') + ".svg"); }, "",
     [](const TempTaskFile& task) {
         EXPECT_EQ(FileText(task.Folder() / (std::string(246, 'n') + ".svg")), ExamplePicture());
     }},
    {"Folder", "a folder",
     [](const TempTaskFile& task) {
         fs::create_directory(task.Folder() / "chart.svg");
         return task.Folder() / "chart.svg";
     },
     "это папка, а не файл",
     [](const TempTaskFile& task) { EXPECT_TRUE(fs::is_directory(task.Folder() / "chart.svg")); }},
    {"Fifo", "a FIFO",
     [](const TempTaskFile& task) {
         ::mkfifo((task.Folder() / "pipe").c_str(), 0600);
         return task.Folder() / "pipe";
     },
     "это канал (FIFO), а не файл",
     [](const TempTaskFile& task) { EXPECT_TRUE(fs::is_fifo(task.Folder() / "pipe")); }},
    {"Socket", "a socket",
     [](const TempTaskFile& task) {
         const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         const std::string name = (task.Folder() / "socket").string();
         name.copy(address.sun_path, sizeof address.sun_path - 1);
         EXPECT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address),
                   0);
         ::close(listener);
         return task.Folder() / "socket";
     },
     "это сокет, а не файл",
     [](const TempTaskFile& task) { EXPECT_TRUE(fs::is_socket(task.Folder() / "socket")); }},
    {"Device", "a device",
     [](const TempTaskFile& task) {
         // The numbers of the null device, under a name of the test's own.
         ::mknod((task.Folder() / "device").c_str(), S_IFCHR | 0600, ::makedev(1, 3));
         return task.Folder() / "device";
     },
     "это устройство, а не файл",
     [](const TempTaskFile& task) { EXPECT_TRUE(fs::is_character_file(task.Folder() / "device")); },
     true},
    {"TaskFile", "the task file itself",
     [](const TempTaskFile& task) { return fs::path(task.Path()); },
     "это файл задания, он не заменяется", [](const TempTaskFile& /*task*/) {}},
    {"LinkToTaskFile", "a link to the task file",
     [](const TempTaskFile& task) {
         fs::create_symlink("task.txt", task.Folder() / "link.svg");
         return task.Folder() / "link.svg";
     },
     "это файл задания, он не заменяется",
     [](const TempTaskFile& task) { EXPECT_TRUE(fs::is_symlink(task.Folder() / "link.svg")); }},
    {"StrangerLinkInSharedFolder", "another user's link in a sticky folder everyone writes to",
     [](const TempTaskFile& task) {
         std::ofstream(task.Folder() / "chart.svg") << oldPicture;
         fs::create_directory(task.Folder() / "shared");
         ThrowUnlessDone(::chmod((task.Folder() / "shared").c_str(), 01777), "chmod");
         fs::create_symlink("../chart.svg", task.Folder() / "shared" / "link.svg");
         ThrowUnlessDone(::lchown((task.Folder() / "shared" / "link.svg").c_str(), Nobody, Nobody),
                         "lchown");
         return task.Folder() / "shared" / "link.svg";
     },
     "это ссылка другого пользователя в общей папке со sticky-битом: по чужой ссылке в такой "
     "папке файл не записывается",
     [](const TempTaskFile& task) {
         EXPECT_EQ(FileText(task.Folder() / "chart.svg"), oldPicture);
         EXPECT_TRUE(fs::is_symlink(task.Folder() / "shared" / "link.svg"));
         EXPECT_EQ(FolderEntries(task.Folder() / "shared"), std::vector<std::string>{"link.svg"});
         EXPECT_EQ(FolderEntries(task.Folder()),
                   (std::vector<std::string>{"chart.svg", "shared", "task.txt"}));
     },
     true},
    {"HardLinkToTaskFile", "a hard link to the task file",
     [](const TempTaskFile& task) {
         fs::create_hard_link(task.Path(), task.Folder() / "chart.svg");
         return task.Folder() / "chart.svg";
     },
     "это файл задания, он не заменяется",
     [](const TempTaskFile& task) { EXPECT_EQ(fs::hard_link_count(task.Path()), 2U); }},
    {"StandardOutputFile", "standard output's own file", File("report.txt", "earlier report\n"),
     "это файл стандартного вывода, он не заменяется", Holds({{"report.txt", exampleAnswer}}),
     false, StreamInto(STDOUT_FILENO, O_TRUNC)},
    {"StandardOutputAppended",
     "standard output's own file opened to append",
     File("report.txt", "earlier report\n"),
     "это файл стандартного вывода, он не заменяется",
     Holds({{"report.txt", "earlier report\n" + exampleAnswer}}),
     false,
     StreamInto(STDOUT_FILENO, O_APPEND),
     {"--best"},
     PictureRun{.status = 3,
                .signal = 0,
                .out = "earlier report\n" + exampleAnswer,
                .err = "bottles-solve: {}: рисунок не записан: это файл стандартного вывода, он "
                       "не заменяется\n"}},
    {"StandardErrorFile", "standard error's own file", File("errors.txt", "earlier errors\n"),
     "это файл стандартного потока ошибок, он не заменяется",
     [](const TempTaskFile& task) {
         Holds({{"errors.txt", "bottles-solve: " + (task.Folder() / "errors.txt").string() +
                                   ": рисунок не записан: это файл стандартного потока ошибок, "
                                   "он не заменяется\n"}})(task);
     },
     false, StreamInto(STDERR_FILENO, O_TRUNC)},
    {"ReadOnlyForUser", "a read-only file of an unprivileged user",
     File("chart.svg", oldPicture, fs::perms::owner_read),
     "нет права на запись в файл: Permission denied",
     [](const TempTaskFile& task) {
         Holds({{"chart.svg", oldPicture}})(task);
         EXPECT_EQ(fs::status(task.Folder() / "chart.svg").permissions(), fs::perms::owner_read);
     },
     false, RunUnprivileged},
    {"UserReplacesOwnFile", "an unprivileged user still replaces a file of its own",
     File("chart.svg", oldPicture), "", Holds({{"chart.svg", ExamplePicture()}}), false,
     RunUnprivileged},
    {"FailedOutputNoPicture",
     "a failed standard output writes no picture",
     File("chart.svg", oldPicture),
     "",
     Holds({{"chart.svg", oldPicture}}),
     false,
     RunWithFailingOutput,
     {},
     PictureRun{.status = 74, .signal = 0, .out = "", .err = outputFailed}},
    {"FailedOutputBestNoPicture",
     "a failed standard output writes no picture with best",
     File("chart.svg", oldPicture),
     "",
     Holds({{"chart.svg", oldPicture}}),
     false,
     RunWithFailingOutput,
     {"--best"},
     PictureRun{.status = 74, .signal = 0, .out = "", .err = outputFailed}},
    {"FailedOutputNoNewPicture",
     "a failed standard output writes no new picture either",
     [](const TempTaskFile& task) { return task.Folder() / "chart.svg"; },
     "",
     Holds({}),
     false,
     RunWithFailingOutput,
     {"--best", "--json"},
     PictureRun{.status = 74, .signal = 0, .out = "", .err = outputFailed}},
    EndedBy("SighupWhileWriting", "SIGHUP while the picture is written", SIGHUP),
    EndedBy("SigintWhileWriting", "SIGINT while the picture is written", SIGINT),
    EndedBy("SigquitWhileWriting", "SIGQUIT while the picture is written", SIGQUIT),
    EndedBy("SigillWhileWriting", "SIGILL while the picture is written", SIGILL),
    EndedBy("SigtrapWhileWriting", "SIGTRAP while the picture is written", SIGTRAP),
    EndedBy("SigabrtWhileWriting", "SIGABRT while the picture is written", SIGABRT),
    EndedBy("SigbusWhileWriting", "SIGBUS while the picture is written", SIGBUS),
    EndedBy("SigfpeWhileWriting", "SIGFPE while the picture is written", SIGFPE),
    EndedBy("Sigusr1WhileWriting", "SIGUSR1 while the picture is written", SIGUSR1),
    EndedBy("SigsegvWhileWriting", "SIGSEGV while the picture is written", SIGSEGV),
    EndedBy("Sigusr2WhileWriting", "SIGUSR2 while the picture is written", SIGUSR2),
    EndedBy("SigpipeWhileWriting", "SIGPIPE while the picture is written", SIGPIPE),
    EndedBy("SigalrmWhileWriting", "SIGALRM while the picture is written", SIGALRM),
    EndedBy("SigtermWhileWriting", "SIGTERM while the picture is written", SIGTERM),
    EndedBy("SigstkfltWhileWriting", "SIGSTKFLT while the picture is written", SIGSTKFLT),
    EndedBy("SigxcpuWhileWriting", "SIGXCPU while the picture is written", SIGXCPU),
    EndedBy("SigxfszSentWhileWriting", "SIGXFSZ sent while the picture is written", SIGXFSZ),
    EndedBy("SigvtalrmWhileWriting", "SIGVTALRM while the picture is written", SIGVTALRM),
    EndedBy("SigprofWhileWriting", "SIGPROF while the picture is written", SIGPROF),
    EndedBy("SigioWhileWriting", "SIGIO while the picture is written", SIGIO),
    EndedBy("SigpwrWhileWriting", "SIGPWR while the picture is written", SIGPWR),
    EndedBy("SigsysWhileWriting", "SIGSYS while the picture is written", SIGSYS),
    EndedBy("SigrtminWhileWriting", "SIGRTMIN while the picture is written", SIGRTMIN),
    EndedBy("SigrtmaxWhileWriting", "SIGRTMAX while the picture is written", SIGRTMAX),
    EndedBy("SigtermAtCreation", "SIGTERM the moment the temporary file exists", SIGTERM,
            SignalTime::Creation),
    EndedBy("Sigusr1AtCreationNew", "SIGUSR1 the moment a new picture's temporary file exists",
            SIGUSR1, SignalTime::Creation, true),
    EndedBy("SigquitWhileWritingNew", "SIGQUIT while a new picture is written", SIGQUIT,
            SignalTime::Writing, true),
    {"FileSizeLimit", "a file-size limit smaller than the picture", File("chart.svg", oldPicture),
     "не удалось записать файл: File too large", Holds({{"chart.svg", oldPicture}}), false,
     FileSizeLimit(2048)},
    {"FileSizeLimitNew", "a file-size limit smaller than a new picture",
     [](const TempTaskFile& task) { return task.Folder() / "chart.svg"; },
     "не удалось записать файл: File too large", Holds({}), false, FileSizeLimit(2048)},
    {"SighupWhileWritingNew",
     "SIGHUP while a new picture is written",
     [](const TempTaskFile& task) { return task.Folder() / "chart.svg"; },
     "",
     Holds({}),
     false,
     SignalDuringWrite(SIGHUP),
     {},
     PictureRun{.status = -1, .signal = SIGHUP, .out = exampleLog + exampleAnswer, .err = ""}},
};

INSTANTIATE_TEST_SUITE_P(Table, PictureTargetTest, ::testing::ValuesIn(pictureCases), RowName());

} // namespace

} // namespace bottles
