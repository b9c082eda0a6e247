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

// The two contents differ, so reading the file afterwards shows whether it was replaced. At 23
// bytes the new one is longer than the limit of 5 in the ShortWrites row.
const std::string NewContent = "<svg>new picture</svg>\n";
const std::string OldContent = "old content";

std::string FileText(const fs::path& path) {
    // Binary mode keeps the \r\n of the task file as it is. A file that cannot be opened reads as
    // an empty string, which equals neither content, so a missing file fails the comparison
    // instead of stopping the test.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteText(const fs::path& path, const std::string& text) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // bytes are there when the next step runs. An existing file is emptied first.
    std::ofstream(path, std::ios::binary) << text;
}

// Temporary files the replacement left behind anywhere under folder.
std::vector<std::string> Leftovers(const fs::path& folder) {
    std::vector<std::string> names;
    // The search goes into subfolders because a link can lead the replacement into another folder,
    // such as pictures, and a temporary file may then lie there. Symbolic links to folders are not
    // entered.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(".bottles-")) {
            names.push_back(entry.path().string());
        }
    }
    return names;
}

// lstat describes a link itself and not what it leads to. The result also carries the file type
// bits, so callers mask it with 0777 or 07777 before comparing.
mode_t ModeOf(const fs::path& path) {
    // Zeroed first, so a path that does not exist gives mode 0 and not a random value.
    struct stat status {};
    ::lstat(path.c_str(), &status);
    return status.st_mode;
}

mode_t CurrentUmask() {
    // The mask can only be read by setting it, so it is set to 0 and put back at once. It belongs
    // to the whole process, and leaving it at 0 would change the mode of every file made later.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

bool IsRoot() {
    // The effective user counts here, as that is the one the kernel checks for mknod and chown.
    return ::geteuid() == 0;
}

// A test folder with a task file in it; each case sets up its path there.
struct TFolder {
    // The target test compares the task file with this same text after every case, so the two must
    // be changed together.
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
    // Last and false by default, so that only rows that need a device node or another owner have
    // to give it.
    bool needsRoot = false;
};

// GoogleTest finds this overload by the argument's type and prints the rule when a case fails, in
// place of the raw bytes of the struct.
void PrintTo(const TargetCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class ReplaceFileTargets : public ::testing::TestWithParam<TargetCase> {};

TEST_P(ReplaceFileTargets, ReplacesOnlyWhatItMay) {
    const TargetCase& testCase = GetParam();
    // Checked before setUp runs, since mknod and chown would fail there for an ordinary user and
    // the case would then test something else.
    if (testCase.needsRoot && !IsRoot()) {
        GTEST_SKIP() << "only root may make the file this case needs";
    }
    const TFolder folder;
    // The returned path need not exist: a new file, a missing folder and a name with a trailing
    // slash are cases of their own.
    const fs::path path = testCase.setUp(folder);

    // The task file is passed as the one that must not be replaced. The result is empty on success
    // and holds the reason otherwise.
    const std::optional<std::string> failure =
        ReplaceFile(path.string(), NewContent, {folder.task.Path()});

    // Success is turned into an empty string, so one comparison serves both the rows that write
    // and the rows that refuse, and a failure prints the reason itself.
    EXPECT_EQ(failure.value_or(""), testCase.reason);
    testCase.check(folder);
    EXPECT_EQ(Leftovers(folder.task.Folder()), std::vector<std::string>{});
    EXPECT_EQ(FileText(folder.task.Path()), "1 2 3\r\n3 5 2\r\n4 1 6\r\n")
        << "the task file is never touched";
}

// Each row makes its files inside setUp and not here, because the folder does not exist until the
// case runs. The refusing rows also check that what lay at the path is still of the same kind.
const TargetCase targetCases[] = {
    {"NewFileUsualMode", "a new file is made with the usual mode",
     [](const TFolder& folder) { return folder / "chart.svg"; }, "",
     [](const TFolder& folder) {
         EXPECT_EQ(FileText(folder / "chart.svg"), NewContent);
         // With a umask of 022 this expects 0644. The mask is read at run time, so the row holds
         // under other masks too.
         EXPECT_EQ(ModeOf(folder / "chart.svg") & 0777, 0666 & ~CurrentUmask());
     }},
    {"ExistingFileKeepsMode", "an existing file is replaced and keeps its mode",
     [](const TFolder& folder) {
         WriteText(folder / "chart.svg", OldContent);
         // Mode 0600 differs from the 0644 that a new file gets under the common umask 022, so a
         // mode that was not carried over shows.
         fs::permissions(folder / "chart.svg", fs::perms::owner_read | fs::perms::owner_write);
         return folder / "chart.svg";
     },
     "",
     [](const TFolder& folder) {
         EXPECT_EQ(FileText(folder / "chart.svg"), NewContent);
         EXPECT_EQ(ModeOf(folder / "chart.svg") & 07777, 0600U);
     }},
    {"SetIdBitsKept", "a replaced file keeps its set-user-ID and set-group-ID bits",
     [](const TFolder& folder) {
         WriteText(folder / "chart.svg", OldContent);
         ::chmod((folder / "chart.svg").c_str(), 06750);
         return folder / "chart.svg";
     },
     "",
     [](const TFolder& folder) {
         EXPECT_EQ(FileText(folder / "chart.svg"), NewContent);
         // The mask 07777 takes in the set-ID bits, 04000 and 02000, which 0777 would hide. On
         // Linux a chown can clear these bits, so they are easily lost when owner and mode are
         // both carried over.
         EXPECT_EQ(ModeOf(folder / "chart.svg") & 07777, 06750U);
     }},
    {"SymlinkFollowed", "a symbolic link is followed and stays a link",
     [](const TFolder& folder) {
         WriteText(folder / "target.svg", OldContent);
         fs::create_symlink("target.svg", folder / "link.svg");
         return folder / "link.svg";
     },
     "",
     [](const TFolder& folder) {
         // A rename onto the link's own name would put a regular file in its place. This check and
         // the next together show that the target was replaced and not the link.
         EXPECT_TRUE(fs::is_symlink(folder / "link.svg"));
         EXPECT_EQ(FileText(folder / "target.svg"), NewContent);
     }},
    {"RelativeLinkChain", "a relative link counts from its own folder, through a chain of links",
     [](const TFolder& folder) {
         fs::create_directory(folder / "pictures");
         WriteText(folder / "target.svg", OldContent);
         // Counted from pictures, this leads to target.svg in the test folder. Counted from the
         // folder of second.svg, where the chain begins, it would lead out of the test folder.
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
         // The link is made without its target, which is allowed; made.svg first comes into being
         // through the replacement.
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
         // 246 letters and ".svg" make 250 characters, near the usual Linux limit of 255 bytes for
         // a name. The 9 characters of ".bottles-" put before the whole name would give 259, so a
         // temporary name cannot be built that way.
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
         // Nothing reads from this FIFO, so an ordinary open for writing would block and the test
         // would hang instead of failing.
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
         // Making a character device needs root, hence the true at the end of this row.
         return folder / "device";
     },
     "это устройство, а не файл",
     [](const TFolder& folder) { EXPECT_TRUE(fs::is_character_file(folder / "device")); }, true},
    {"TaskFileRefused", "the task file is refused",
     [](const TFolder& folder) { return fs::path(folder.task.Path()); },
     "это файл задания, он не заменяется", [](const TFolder& /*folder*/) {}},
    {"LinkToTaskFileRefused", "a link to the task file is refused",
     [](const TFolder& folder) {
         // The link's own name differs from the task file's, so the comparison has to be made with
         // what the link leads to.
         fs::create_symlink(folder.task.Path(), folder / "link.txt");
         return folder / "link.txt";
     },
     "это файл задания, он не заменяется",
     [](const TFolder& folder) { EXPECT_TRUE(fs::is_symlink(folder / "link.txt")); }},
    {"HardLinkToTaskRefused", "a hard link to the task file is refused",
     [](const TFolder& folder) {
         // A hard link is a second name of the same inode. Neither comparing paths nor following
         // links reveals it; the device and inode numbers do.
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
         // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda has to
         // return a path. The row runs as root, so a file made anew would belong to user 0 and not
         // to 65534.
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
    // The old file is there in every fault case, so a failed replacement can be told from one that
    // destroyed it.
    WriteText(folder / "chart.svg", OldContent);

    std::optional<std::string> failure;
    int injected = 0;
    {
        // The injector lives just around the call under test: the files are set up before it and
        // looked at after it. The count is copied out inside the block because the injector is
        // gone afterwards.
        TFaultInjector injector(testCase.fault);
        failure = ReplaceFile((folder / "chart.svg").string(), NewContent);
        injected = injector.Injected();
    }

    // Without this, a row that expects success would also pass if the faulty call were never
    // reached.
    EXPECT_GE(injected, 1) << "the fault was met";
    EXPECT_EQ(failure.value_or(""), testCase.reason);
    // The reason decides which content is due: a row with a reason must find the old bytes, a row
    // without one the new bytes, even when a call failed on the way.
    EXPECT_EQ(FileText(folder / "chart.svg"), testCase.reason.empty() ? NewContent : OldContent);
    EXPECT_EQ(Leftovers(folder.task.Folder()), std::vector<std::string>{});
}

// The text after the colon is the system's own message for the error number. FolderSyncFails lets
// one fsync pass, that of the temporary file, and fails the next, that of the folder; the rename
// is done by then, so no reason is expected. A lost write reported by close gets the same words as
// a failing write.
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
    {{.name = "FolderSyncFails",
      .rule = "the folder's fsync after the rename fails: the new file is in place",
      .call = TCall::Fsync,
      .errorNumber = EIO,
      .passFirst = 1},
     ""},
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

// The row's name lies inside its fault member, so this table takes FaultRowName where the others
// take RowName.
INSTANTIATE_TEST_SUITE_P(Table, ReplaceFileFaults, ::testing::ValuesIn(faultCases), FaultRowName());

// Records, in order, what reaches the disk: the writes, the syncs (of the temporary file, or of
// which folder, relative to the test's folder) and the renames.
class DiskOrder : public TSystemCallsOverride {
public:
    // The base must be a canonical path, because Fsync compares it as text with the resolved paths
    // that /proc gives.
    explicit DiskOrder(fs::path base) : base_(std::move(base)) {}

    // The reference points into this object, so a caller that needs the events longer has to copy
    // them.
    [[nodiscard]] const std::vector<std::string>& Events() const { return events_; }

    ssize_t Write(int file, const void* data, std::size_t size) override {
        // Writes in a row count as one event, so the expected list does not depend on how many
        // pieces the content is written in.
        if (events_.empty() || events_.back() != "write") {
            events_.emplace_back("write");
        }
        // The qualified call runs the base class's version, so the event is recorded and the write
        // still takes place.
        return TSystemCalls::Write(file, data, size);
    }
    int Fsync(int file) override {
        // On Linux this link gives the current path of an open descriptor. The temporary file is
        // synced before its rename, so it still shows its temporary name here.
        const fs::path synced = fs::read_symlink("/proc/self/fd/" + std::to_string(file));
        // The test folder itself comes out as "sync folder ." and its subfolder pictures as "sync
        // folder pictures".
        events_.push_back(synced.filename().string().starts_with(".bottles-")
                              ? "sync temporary"
                              : "sync folder " + synced.lexically_relative(base_).string());
        return TSystemCalls::Fsync(file);
    }
    int RenameAt(int fromFolder, const char* from, int toFolder, const char* to) override {
        // The new name is recorded as passed, relative to toFolder, so the expected events hold a
        // bare file name.
        events_.push_back("rename to " + std::string(to));
        return TSystemCalls::RenameAt(fromFolder, from, toFolder, to);
    }

private:
    fs::path base_;
    std::vector<std::string> events_;
};

struct DiskOrderCase {
    const char* name;
    const char* rule;
    std::function<fs::path(const TFolder&)> setUp; // returns the path to write
    std::vector<std::string> events;
};

void PrintTo(const DiskOrderCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class ReplaceFileDiskOrder : public ::testing::TestWithParam<DiskOrderCase> {};

// The content is on the disk before a name leads to it, and the name is on the disk before
// ReplaceFile returns: a crash at any point leaves the old file or the new one, whole.
TEST_P(ReplaceFileDiskOrder, ContentThenNameThenFolder) {
    const DiskOrderCase& testCase = GetParam();
    const TFolder folder;
    const fs::path path = testCase.setUp(folder);
    std::vector<std::string> events;
    {
        // The temporary folder may be reached through a symbolic link. Without canonical the base
        // would then not match the paths from /proc, and the relative names would come out wrong.
        DiskOrder order(fs::canonical(folder.task.Folder()));
        EXPECT_EQ(ReplaceFile(path.string(), NewContent).value_or(""), "");
        // Copied before the recorder ends with the block.
        events = order.Events();
    }
    // The whole list is compared, so a missing, extra or misplaced step fails the case.
    EXPECT_EQ(events, testCase.events);
}

// This must stand above diskOrderCases, whose rows copy it while the file's globals are
// initialized from top to bottom.
const std::vector<std::string> sameFolderOrder = {"write", "sync temporary", "rename to chart.svg",
                                                  "sync folder ."};

const DiskOrderCase diskOrderCases[] = {
    {"NewFile", "a new file", [](const TFolder& folder) { return folder / "chart.svg"; },
     sameFolderOrder},
    {"ReplacedFile", "a replaced file",
     [](const TFolder& folder) {
         WriteText(folder / "chart.svg", OldContent);
         return folder / "chart.svg";
     },
     sameFolderOrder},
    {"LinkIntoOtherFolder",
     "a link into another folder syncs the target's folder",
     [](const TFolder& folder) {
         fs::create_directory(folder / "pictures");
         WriteText(folder / "pictures" / "target.svg", OldContent);
         // The rename must name target.svg, and the folder to sync is pictures, where the name
         // changed, not the folder that holds the link.
         fs::create_symlink("pictures/target.svg", folder / "link.svg");
         return folder / "link.svg";
     },
     {"write", "sync temporary", "rename to target.svg", "sync folder pictures"}},
};

INSTANTIATE_TEST_SUITE_P(Table, ReplaceFileDiskOrder, ::testing::ValuesIn(diskOrderCases),
                         RowName());

// Who owns what, in the table of links in shared folders: the user running the test (root),
// nobody, and a third user who owns neither.
enum class Owner { Runner, Nobody, Stranger };

// The numbers need no accounts, as chown takes any ID. The runner is root wherever this is used,
// since the test skips otherwise, so the three owners are distinct.
uid_t UserId(Owner owner) {
    switch (owner) {
    case Owner::Runner:
        return ::geteuid();
    case Owner::Nobody:
        return 65534;
    case Owner::Stranger:
        return 65533;
    }
    // Not reached for the three owners above; it gives the function a result for any other value.
    return ::geteuid();
}

// Expected when the refused link is the very path that was given; a link met further along the way
// is named in the message instead. It is defined above the table that copies it.
const std::string ForeignLink =
    "это ссылка другого пользователя в общей папке со sticky-битом: по чужой ссылке в такой "
    "папке файл не записывается";

struct SharedLinkCase {
    const char* name;
    const char* rule;
    Owner link;
    Owner folder;
    mode_t folderMode;
    std::string reason; // empty: the link is followed and the file behind it replaced
};

void PrintTo(const SharedLinkCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

class ReplaceFileSharedLinks : public ::testing::TestWithParam<SharedLinkCase> {};

// The kernel's rule for links in sticky folders that everyone may write to, which it applies
// only to links it follows itself: the program follows shared/link.svg to target.svg beside
// the shared folder only where the kernel would. The file behind the link keeps its bytes when
// the link is refused.
TEST_P(ReplaceFileSharedLinks, FollowsOnlyWhereTheKernelWould) {
    const SharedLinkCase& testCase = GetParam();
    if (!IsRoot()) {
        GTEST_SKIP() << "only root may give a link and a folder to other users";
    }
    const TFolder folder;
    fs::create_directory(folder / "shared");
    ASSERT_EQ(
        ::chown((folder / "shared").c_str(), UserId(testCase.folder), UserId(testCase.folder)), 0);
    // The mode is set explicitly because create_directory applies the umask: with 022 the folder
    // would be 0755, neither sticky nor writable by others, and the rule would not come into play.
    ASSERT_EQ(::chmod((folder / "shared").c_str(), testCase.folderMode), 0);
    WriteText(folder / "target.svg", OldContent);
    const fs::path link = folder / "shared" / "link.svg";
    fs::create_symlink("../target.svg", link);
    // lchown changes the link itself. A plain chown would follow it and give target.svg away,
    // leaving the link with the runner.
    ASSERT_EQ(::lchown(link.c_str(), UserId(testCase.link), UserId(testCase.link)), 0);

    EXPECT_EQ(ReplaceFile(link.string(), NewContent).value_or(""), testCase.reason);

    EXPECT_EQ(FileText(folder / "target.svg"), testCase.reason.empty() ? NewContent : OldContent);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Leftovers(folder.task.Folder()), std::vector<std::string>{});
}

// The rule needs both the sticky bit, 01000, and write permission for others, 0002. This mode has
// both, 01775 lacks the second and 0777 the first.
constexpr mode_t StickyShared = 01777;
constexpr mode_t StickyGroupOnly = 01775;
constexpr mode_t SharedNotSticky = 0777;

// A link is refused when the folder is sticky and writable by others and the link's owner is
// neither the runner nor the folder's owner. In StrangerLinkInRootTmp the link belongs to 65534
// while runner and folder are 0, so it is refused; in FolderOwnersLink link and folder are both
// 65534, so it is followed.
const SharedLinkCase sharedLinkCases[] = {
    {"OwnLinkInOwnTmp", "the runner's own link in its own sticky folder", Owner::Runner,
     Owner::Runner, StickyShared, ""},
    {"OwnLinkInOthersTmp", "the runner's own link in another's sticky folder", Owner::Runner,
     Owner::Nobody, StickyShared, ""},
    {"FolderOwnersLink", "the folder owner's link in its sticky folder", Owner::Nobody,
     Owner::Nobody, StickyShared, ""},
    {"StrangerLinkInRootTmp", "another user's link in root's sticky folder, as in /tmp",
     Owner::Nobody, Owner::Runner, StickyShared, ForeignLink},
    {"StrangerLinkInThirdsTmp", "a link in a sticky folder of a third user", Owner::Nobody,
     Owner::Stranger, StickyShared, ForeignLink},
    {"StrangerLinkNotSticky", "another user's link in a folder without the sticky bit",
     Owner::Nobody, Owner::Runner, SharedNotSticky, ""},
    {"StrangerLinkGroupSticky", "another user's link in a sticky folder others cannot write to",
     Owner::Nobody, Owner::Runner, StickyGroupOnly, ""},
    {"ThirdsFolderNotSticky", "a third user's folder without the sticky bit", Owner::Nobody,
     Owner::Stranger, SharedNotSticky, ""},
};

INSTANTIATE_TEST_SUITE_P(Table, ReplaceFileSharedLinks, ::testing::ValuesIn(sharedLinkCases),
                         RowName());

// Every link along the way meets the rule, not only the first; a refused link makes nothing.
TEST(ReplaceFileLinkChain, EveryLinkMeetsTheSharedFolderRule) {
    if (!IsRoot()) {
        GTEST_SKIP() << "only root may give a link to another user";
    }
    const TFolder folder;
    fs::create_directory(folder / "shared");
    ASSERT_EQ(::chmod((folder / "shared").c_str(), StickyShared), 0);
    WriteText(folder / "target.svg", OldContent);
    // The first link lies in the test's own folder, belongs to the runner and passes the rule; the
    // second, in the sticky folder, is the one that must stop the walk.
    fs::create_symlink("shared/second.svg", folder / "first.svg");
    fs::create_symlink("../target.svg", folder / "shared" / "second.svg");
    fs::create_symlink("../made.svg", folder / "shared" / "dangling.svg");
    // Just these two links go to another user. The folder stays with root, so their owner matches
    // neither the runner nor the folder's owner.
    for (const char* name : {"second.svg", "dangling.svg"}) {
        ASSERT_EQ(::lchown((folder / "shared" / name).c_str(), 65534, 65534), 0);
    }

    // The message names second.svg, since the caller gave first.svg and could not tell otherwise
    // which link was refused.
    EXPECT_EQ(ReplaceFile((folder / "first.svg").string(), NewContent).value_or(""),
              "путь ведёт через ссылку «" + (folder / "shared" / "second.svg").string() +
                  "» другого пользователя в общей папке со sticky-битом: по чужой ссылке в "
                  "такой папке файл не записывается");
    EXPECT_EQ(FileText(folder / "target.svg"), OldContent);
    EXPECT_EQ(ReplaceFile((folder / "shared" / "dangling.svg").string(), NewContent).value_or(""),
              ForeignLink);
    // The dangling link would have made this file, as in the DanglingLinkMakesFile row, so its
    // absence shows that the refusal came before anything was created.
    EXPECT_FALSE(fs::exists(folder / "made.svg"));
    EXPECT_EQ(Leftovers(folder.task.Folder()), std::vector<std::string>{});
}

} // namespace

} // namespace bottles
