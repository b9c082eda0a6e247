#include "ReplaceFile.h"

#include "FileKind.h"
#include "FileSizeLimit.h"
#include "RemoveOnSignal.h"
#include "SystemCalls.h"

#include <array>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <optional>
#include <random>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace bottles {

namespace {

// As many links as the kernel itself follows before it gives up (ELOOP).
constexpr int MaxLinks = 40;
constexpr int MaxNameTries = 100;

// A file descriptor that is closed on every path.
class TDescriptor {
public:
    explicit TDescriptor(int descriptor = -1) : descriptor_(descriptor) {}
    ~TDescriptor() { Close(); }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    TDescriptor(TDescriptor&&) = delete;
    TDescriptor& operator=(TDescriptor&&) = delete;

    [[nodiscard]] int Get() const { return descriptor_; }
    [[nodiscard]] bool IsOpen() const { return descriptor_ >= 0; }
    // Closes it now; false (with errno set) when the close reported an error.
    bool Close() {
        const int descriptor = std::exchange(descriptor_, -1);
        return descriptor < 0 || SystemCalls().Close(descriptor) == 0;
    }
    void Reset(int descriptor) {
        Close();
        descriptor_ = descriptor;
    }

private:
    int descriptor_;
};

std::string Failed(const char* what, int errorNumber) {
    return std::string(what) + ": " + std::system_category().message(errorNumber);
}

// Where the content goes: the folder and the name of the entry that is replaced or made.
struct TTarget {
    std::string folder;
    std::string name;
    bool exists = false;
    struct stat status {};
};

std::pair<std::string, std::string> FolderAndName(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return {".", path};
    }
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// The kernel's rule for links in shared folders (fs.protected_symlinks), which it never applies
// to a link the program reads and follows itself: in a sticky folder that every user may write
// to, a link is followed only when the user running the program owns it, or the folder's owner
// does. Else a link that another user planted in /tmp would have root replace whatever file it
// names.
bool MayFollow(const struct stat& link, const struct stat& folder) {
    constexpr mode_t SharedFolder = S_ISVTX | S_IWOTH;
    return link.st_uid == ::geteuid() || (folder.st_mode & SharedFolder) != SharedFolder ||
           link.st_uid == folder.st_uid;
}

constexpr std::string_view ForeignLink =
    "другого пользователя в общей папке со sticky-битом: по чужой ссылке в такой папке файл не "
    "записывается";

// Why the link at path, the link-th one followed (0: path itself), is not followed.
std::string ForeignLinkRefused(int link, const std::string& path) {
    if (link == 0) {
        return "это ссылка " + std::string(ForeignLink);
    }
    return "путь ведёт через ссылку «" + path + "» " + std::string(ForeignLink);
}

// Follows the links from path to the entry to write. Returns the reason when there is none.
std::optional<std::string> Resolve(std::string path, TTarget& target) {
    for (int link = 0;; ++link) {
        if (path.empty() || path.back() == '/') {
            return "это папка, а не файл";
        }
        auto [folder, name] = FolderAndName(path);
        target.folder = std::move(folder);
        target.name = std::move(name);
        if (SystemCalls().FstatAt(AT_FDCWD, path.c_str(), &target.status, AT_SYMLINK_NOFOLLOW) !=
            0) {
            if (errno == ENOENT) {
                target.exists = false;
                return std::nullopt;
            }
            return Failed("не удалось открыть файл", errno);
        }
        if (!S_ISLNK(target.status.st_mode)) {
            target.exists = true;
            return std::nullopt;
        }
        if (link == MaxLinks) {
            return Failed("не удалось открыть файл", ELOOP);
        }
        struct stat linkFolder {};
        if (SystemCalls().FstatAt(AT_FDCWD, target.folder.c_str(), &linkFolder, 0) != 0) {
            return Failed("не удалось открыть папку файла", errno);
        }
        if (!MayFollow(target.status, linkFolder)) {
            return ForeignLinkRefused(link, path);
        }
        std::array<char, PATH_MAX> text{};
        const ssize_t length =
            SystemCalls().ReadLinkAt(AT_FDCWD, path.c_str(), text.data(), text.size());
        if (length < 0) {
            return Failed("не удалось прочитать ссылку", errno);
        }
        std::string leadsTo(text.data(), static_cast<std::size_t>(length));
        // A relative link counts from the folder the link is in.
        path = leadsTo.starts_with('/') ? std::move(leadsTo) : target.folder + '/' + leadsTo;
    }
}

bool IsOneOf(const struct stat& target, const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        struct stat status {};
        if (SystemCalls().FstatAt(AT_FDCWD, file.c_str(), &status, 0) == 0 &&
            status.st_dev == target.st_dev && status.st_ino == target.st_ino) {
            return true;
        }
    }
    return false;
}

bool IsOpenAs(const struct stat& target, int descriptor) {
    struct stat status {};
    return descriptor >= 0 && SystemCalls().Fstat(descriptor, &status) == 0 &&
           status.st_dev == target.st_dev && status.st_ino == target.st_ino;
}

// A short name beside the target, so that a target name of any valid length still works.
std::string TemporaryName(std::mt19937& random) {
    constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string name = ".bottles-";
    std::uniform_int_distribution<std::size_t> letter(0, Letters.size() - 1);
    for (int i = 0; i < 6; ++i) {
        name += Letters[letter(random)];
    }
    return name;
}

std::optional<std::string> WriteAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = WriteWithinFileSizeLimit(file, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Failed("не удалось записать файл", errno);
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return std::nullopt;
}

// The old file's owner, group and permission bits on the new one. The owner goes first: changing
// it may clear the set-user-ID bit, which the mode then puts back. An owner or group the process
// may not give (it is not root) is left as the new file has it.
std::optional<std::string> KeepOwnerAndMode(int file, const struct stat& old) {
    if (SystemCalls().Fchown(file, old.st_uid, old.st_gid) != 0) {
        SystemCalls().Fchown(file, static_cast<uid_t>(-1), old.st_gid);
    }
    if (SystemCalls().Fchmod(file, old.st_mode & 07777) != 0) {
        return Failed("не удалось задать права файла", errno);
    }
    return std::nullopt;
}

// Why an existing file may not be replaced, if it may not.
std::optional<std::string> RefusedReplacement(const TTarget& target,
                                              const std::vector<std::string>& taskFiles,
                                              TOpenOutputs outputs) {
    if (auto kind = NotRegularFileKind(target.status.st_mode)) {
        return "это " + std::string(*kind);
    }
    if (IsOneOf(target.status, taskFiles)) {
        return "это файл задания, он не заменяется";
    }
    // The output written so far, and with >> the file's earlier content, would be lost.
    if (IsOpenAs(target.status, outputs.standardOutput)) {
        return "это файл стандартного вывода, он не заменяется";
    }
    if (IsOpenAs(target.status, outputs.standardError)) {
        return "это файл стандартного потока ошибок, он не заменяется";
    }
    // The folder's write permission would let the rename replace it all the same.
    const std::string resolved = target.folder + '/' + target.name;
    if (SystemCalls().FaccessAt(AT_FDCWD, resolved.c_str(), W_OK, AT_EACCESS) != 0) {
        return Failed("нет права на запись в файл", errno);
    }
    return std::nullopt;
}

// Opens a new file of a name no other file in folder has (temporary), for a file that replaces
// one that exists or not, guarded by guard from the moment it exists; file is left closed, with
// errno set, when that failed.
void CreateTemporary(int folder, bool replaces, TRemoveOnSignal& guard, std::string& temporary,
                     TDescriptor& file) {
    std::mt19937 random(std::random_device{}());
    for (int attempt = 0; attempt < MaxNameTries && !file.IsOpen(); ++attempt) {
        temporary = TemporaryName(random);
        // A new file gets the mode any new file gets (0666 less the umask); a replaced one gets
        // the old file's mode later, so it is private until then.
        const mode_t mode = replaces ? 0600 : 0666;
        file.Reset(guard.Create(temporary, [&]() noexcept {
            return SystemCalls().OpenAt(folder, temporary.c_str(),
                                        O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        }));
        if (!file.IsOpen() && errno != EEXIST) {
            break;
        }
    }
}

} // namespace

std::optional<std::string> ReplaceFile(const std::string& path, std::string_view content,
                                       const std::vector<std::string>& taskFiles,
                                       TOpenOutputs outputs) {
    TTarget target;
    if (auto refused = Resolve(path, target)) {
        return refused;
    }
    if (target.exists) {
        if (auto refused = RefusedReplacement(target, taskFiles, outputs)) {
            return refused;
        }
    }

    const TDescriptor folder(
        SystemCalls().Open(target.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
    if (!folder.IsOpen()) {
        return Failed("не удалось открыть папку файла", errno);
    }
    std::string temporary;
    TDescriptor file;
    // In place before the temporary file exists, so that no signal finds it unguarded.
    std::optional<TRemoveOnSignal> removeOnSignal;
    removeOnSignal.emplace(folder.Get());
    CreateTemporary(folder.Get(), target.exists, *removeOnSignal, temporary, file);
    if (!file.IsOpen()) {
        return Failed("не удалось создать файл", errno);
    }

    std::optional<std::string> failure = WriteAll(file.Get(), content);
    if (!failure && target.exists) {
        failure = KeepOwnerAndMode(file.Get(), target.status);
    }
    if (!failure && SystemCalls().Fsync(file.Get()) != 0) {
        failure = Failed("не удалось записать файл на диск", errno);
    }
    if (!failure && !file.Close()) {
        failure = Failed("не удалось записать файл", errno);
    }
    if (!failure && SystemCalls().RenameAt(folder.Get(), temporary.c_str(), folder.Get(),
                                           target.name.c_str()) != 0) {
        failure = Failed("не удалось заменить файл", errno);
    }
    if (failure) {
        file.Close();
        SystemCalls().UnlinkAt(folder.Get(), temporary.c_str(), 0);
        return failure;
    }
    // The temporary name is gone now; a signal from here on has nothing to remove.
    removeOnSignal.reset();
    // The new name is on the disk once the folder is; a failure here loses nothing written.
    SystemCalls().Fsync(folder.Get());
    return std::nullopt;
}

} // namespace bottles
