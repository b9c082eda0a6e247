// Replacing a file whole: what may be replaced, what is refused, and what a failing system call
// leaves behind. Everything happens in the test's own temporary folder; the device node of the
// refusal table is a private one made there.
#include "ReplaceFile.h"

#include "FaultInjection.h"
#include "SocketNode.h"
#include "TempTaskFile.h"
#include "TestName.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace bottles {

namespace {

namespace fs = std::filesystem;

const std::string NewContent = "<svg>new picture</svg>\n";
const std::string OldContent = "old content";

std::string FileText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Temporary files the replacement left behind anywhere under folder.
std::vector<std::string> Leftovers(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(".bottles-")) {
            names.push_back(entry.path().string());
        }
    }
    return names;
}

mode_t ModeOf(const fs::path& path) {
    struct stat status {};
    ::lstat(path.c_str(), &status);
    return status.st_mode;
}

mode_t CurrentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

bool IsRoot() {
    return ::geteuid() == 0;
}

// A test folder with a task file in it; each case sets up its path there.
struct TFolder {
    TempTaskFile task{"1 2 3\r\n3 5 2\r\n4 1 6\r\n"};
    [[nodiscard]] fs::path operator/(const std::string& name) const { return task.Folder() / name; }
};

struct TargetCase {
    const char* name;
    const char* rule;
    // Makes what lies at the path and returns the path to write.
    std::function<fs::path(const TFolder&)> setUp;
    std::string reason; // empty: the file is written
    // What must hold afterwards, besides that no temporary file is left.
    std::function<void(const TFolder&)> check;
    bool needsRoot = false;
};

void PrintTo(const TargetCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class ReplaceFileTargets : public ::testing::TestWithParam<TargetCase> {};

TEST_P(ReplaceFileTargets, ReplacesOnlyWhatItMay) {
    const TargetCase& testCase = GetParam();
    if (testCase.needsRoot && !IsRoot()) {
        GTEST_SKIP() << "only root may make the file this case needs";
    }
    const TFolder folder;
    const fs::path path = testCase.setUp(folder);

    const std::optional<std::string> failure =
        ReplaceFile(path.string(), NewContent, {folder.task.Path()});

    EXPECT_EQ(failure.value_or(""), testCase.reason);
    testCase.check(folder);
    EXPECT_EQ(Leftovers(folder.task.Folder()), std::vector<std::string>{});
    EXPECT_EQ(FileText(folder.task.Path()), "1 2 3\r\n3 5 2\r\n4 1 6\r\n")
        << "the task file is never touched";
}

const TargetCase targetCases[] = {
    {"NewFileUsualMode", "a new file is made with the usual mode",
     [](const TFolder& folder) { return folder / "chart.svg"; }, "",
     [](const TFolder& folder) {
         EXPECT_EQ(FileText(folder / "chart.svg"), NewContent);
         EXPECT_EQ(ModeOf(folder / "chart.svg") & 0777, 0666 & ~CurrentUmask());
     }},
    {"ExistingFileKeepsMode", "an existing file is replaced and keeps its mode",
     [](const TFolder& folder) {
         WriteText(folder / "chart.svg", OldContent);
         fs::permissions(folder / "chart.svg", fs::perms::owner_read | fs::perms::owner_write);
         return folder / "chart.svg";
     },
     "",
     [](const TFolder& folder) {
         EXPECT_EQ(FileText(folder / "chart.svg"), NewContent);
         EXPECT_EQ(ModeOf(folder / "chart.svg") & 07777, 0600U);
     }},
    {"SymlinkFollowed", "a symbolic link is followed and stays a link",
     [](const TFolder& folder) {
         WriteText(folder / "target.svg", OldContent);
         fs::create_symlink("target.svg", folder / "link.svg");
         return folder / "link.svg";
     },
     "",
     [](const TFolder& folder) {
         EXPECT_TRUE(fs::is_symlink(folder / "link.svg"));
         EXPECT_EQ(FileText(folder / "target.svg"), NewContent);
     }},
    {"RelativeLinkChain", "a relative link counts from its own folder, through a chain of links",
     [](const TFolder& folder) {
         fs::create_directory(folder / "pictures");
         WriteText(folder / "target.svg", OldContent);
         fs::create_symlink("../target.svg", folder / "pictures" / "first.svg");
         fs::create_symlink("pictures/first.svg", folder / "second.svg");
         return folder / "second.svg";
     },
     "",
     [](const TFolder& folder) {
         EXPECT_TRUE(fs::is_symlink(folder / "second.svg"));
         EXPECT_TRUE(fs::is_symlink(folder / "pictures" / "first.svg"));
         EXPECT_EQ(FileText(folder / "target.svg"), NewContent);
     }},
    {"DanglingLinkMakesFile", "a link to no file yet makes the file it names",
     [](const TFolder& folder) {
         fs::create_symlink("made.svg", folder / "link.svg");
         return folder / "link.svg";
     },
     "",
     [](const TFolder& folder) {
         EXPECT_TRUE(fs::is_symlink(folder / "link.svg"));
         EXPECT_EQ(FileText(folder / "made.svg"), NewContent);
     }},
    {"LongName250", "a name of 250 characters works",
     [](const TFolder& folder) { return folder / (std::string(246, 'n') + ".svg"); }, "",
     [](const TFolder& folder) {
         EXPECT_EQ(FileText(folder / (std::string(246, 'n') + ".svg")), NewContent);
     }},
    {"FolderRefused", "a folder is refused",
     [](const TFolder& folder) {
         fs::create_directory(folder / "chart.svg");
         return folder / "chart.svg";
     },
     "это папка, а не файл",
     [](const TFolder& folder) { EXPECT_TRUE(fs::is_directory(folder / "chart.svg")); }},
    {"TrailingSlashIsFolder", "a name ending in a slash is a folder",
     [](const TFolder& folder) { return fs::path((folder / "chart").string() + "/"); },
     "это папка, а не файл",
     [](const TFolder& folder) { EXPECT_FALSE(fs::exists(folder / "chart")); }},
    {"FifoRefused", "a FIFO is refused",
     [](const TFolder& folder) {
         ::mkfifo((folder / "pipe").c_str(), 0600);
         return folder / "pipe";
     },
     "это канал (FIFO), а не файл",
     [](const TFolder& folder) { EXPECT_TRUE(fs::is_fifo(folder / "pipe")); }},
    {"LinkToFifoRefused", "a link to a FIFO is refused",
     [](const TFolder& folder) {
         ::mkfifo((folder / "pipe").c_str(), 0600);
         fs::create_symlink("pipe", folder / "link");
         return folder / "link";
     },
     "это канал (FIFO), а не файл",
     [](const TFolder& folder) {
         EXPECT_TRUE(fs::is_fifo(folder / "pipe"));
         EXPECT_TRUE(fs::is_symlink(folder / "link"));
     }},
    {"SocketRefused", "a socket is refused",
     [](const TFolder& folder) { return MakeSocketNode(folder / "socket"); },
     "это сокет, а не файл",
     [](const TFolder& folder) { EXPECT_TRUE(fs::is_socket(folder / "socket")); }},
    {"DeviceRefused", "a device is refused",
     [](const TFolder& folder) {
         // A private node that works as /dev/null does.
         ::mknod((folder / "device").c_str(), S_IFCHR | 0666, makedev(1, 3));
         return folder / "device";
     },
     "это устройство, а не файл",
     [](const TFolder& folder) { EXPECT_TRUE(fs::is_character_file(folder / "device")); }, true},
    {"TaskFileRefused", "the task file is refused",
     [](const TFolder& folder) { return fs::path(folder.task.Path()); },
     "это файл задания, он не заменяется", [](const TFolder& /*folder*/) {}},
    {"LinkToTaskFileRefused", "a link to the task file is refused",
     [](const TFolder& folder) {
         fs::create_symlink(folder.task.Path(), folder / "link.txt");
         return folder / "link.txt";
     },
     "это файл задания, он не заменяется",
     [](const TFolder& folder) { EXPECT_TRUE(fs::is_symlink(folder / "link.txt")); }},
    {"HardLinkToTaskRefused", "a hard link to the task file is refused",
     [](const TFolder& folder) {
         fs::create_hard_link(folder.task.Path(), folder / "same.txt");
         return folder / "same.txt";
     },
     "это файл задания, он не заменяется", [](const TFolder& /*folder*/) {}},
    {"MissingFolderNamed", "a missing folder is named as the reason",
     [](const TFolder& folder) { return folder / "missing" / "chart.svg"; },
     "не удалось открыть папку файла: No such file or directory",
     [](const TFolder& folder) { EXPECT_FALSE(fs::exists(folder / "missing")); }},
    {"OwnerAndGroupKept", "the owner and group of a replaced file are kept",
     [](const TFolder& folder) {
         WriteText(folder / "chart.svg", OldContent);
         EXPECT_EQ(::chown((folder / "chart.svg").c_str(), 65534, 65534), 0);
         return folder / "chart.svg";
     },
     "",
     [](const TFolder& folder) {
         struct stat status {};
         ::stat((folder / "chart.svg").c_str(), &status);
         EXPECT_EQ(status.st_uid, 65534U);
         EXPECT_EQ(status.st_gid, 65534U);
         EXPECT_EQ(FileText(folder / "chart.svg"), NewContent);
     },
     true},
};

INSTANTIATE_TEST_SUITE_P(Table, ReplaceFileTargets, ::testing::ValuesIn(targetCases), RowName());

struct FaultCase {
    TFault fault;
    std::string reason; // empty: the file is written all the same
};

void PrintTo(const FaultCase& testCase, std::ostream* out) {
    *out << testCase.fault.rule;
}

class ReplaceFileFaults : public ::testing::TestWithParam<FaultCase> {};

// A failing call leaves the old file as it was and no temporary file; one that is only
// interrupted or short is carried on to the end.
TEST_P(ReplaceFileFaults, LeaveOldOrFinishNew) {
    const FaultCase& testCase = GetParam();
    const TFolder folder;
    WriteText(folder / "chart.svg", OldContent);

    std::optional<std::string> failure;
    int injected = 0;
    {
        TFaultInjector injector(testCase.fault);
        failure = ReplaceFile((folder / "chart.svg").string(), NewContent);
        injected = injector.Injected();
    }

    EXPECT_GE(injected, 1) << "the fault was met";
    EXPECT_EQ(failure.value_or(""), testCase.reason);
    EXPECT_EQ(FileText(folder / "chart.svg"), testCase.reason.empty() ? NewContent : OldContent);
    EXPECT_EQ(Leftovers(folder.task.Folder()), std::vector<std::string>{});
}

const FaultCase faultCases[] = {
    {{.name = "WriteFailsEio",
      .rule = "a write that fails with EIO",
      .call = TCall::Write,
      .errorNumber = EIO},
     "не удалось записать файл: Input/output error"},
    {{.name = "DiskFull", .rule = "a full disk", .call = TCall::Write, .errorNumber = ENOSPC},
     "не удалось записать файл: No space left on device"},
    {{.name = "WriteInterruptedTwice",
      .rule = "a write interrupted twice",
      .call = TCall::Write,
      .errorNumber = EINTR,
      .times = 2},
     ""},
    {{.name = "ShortWrites", .rule = "short writes", .call = TCall::Write, .limit = 5}, ""},
    {{.name = "FsyncFails",
      .rule = "an fsync that fails",
      .call = TCall::Fsync,
      .errorNumber = EIO},
     "не удалось записать файл на диск: Input/output error"},
    {{.name = "CloseLosesWrite",
      .rule = "a close that reports a lost write",
      .call = TCall::Close,
      .errorNumber = EIO},
     "не удалось записать файл: Input/output error"},
    {{.name = "RenameFails",
      .rule = "a rename that fails",
      .call = TCall::RenameAt,
      .errorNumber = EACCES},
     "не удалось заменить файл: Permission denied"},
    {{.name = "NoTemporaryFile",
      .rule = "no temporary file can be made",
      .call = TCall::OpenAt,
      .errorNumber = EROFS},
     "не удалось создать файл: Read-only file system"},
};

INSTANTIATE_TEST_SUITE_P(Table, ReplaceFileFaults, ::testing::ValuesIn(faultCases), FaultRowName());

} // namespace

} // namespace bottles
