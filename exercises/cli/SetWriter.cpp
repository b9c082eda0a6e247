/*
 * Checks that a folder can take a set of files, then writes them there; the first failure ends
 * either step with its path and reason. CheckSetFolder only looks, and it alone knows of force:
 * WriteSetFiles may replace files that are there, so the check has to come first. Both build paths
 * with SetFilePath and so name the same entries.
 */
#include "SetWriter.h"

#include "FileKind.h"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace bottles {

namespace {

std::string Failed(std::string_view what, int errorNumber) {
    return std::string(what) + ": " + std::system_category().message(errorNumber);
}

std::optional<TSetWriteFailure> CheckFolder(const std::string& folder) {
    struct stat status {};
    // stat follows links, so a link to a folder passes as a folder.
    if (::stat(folder.c_str(), &status) != 0) {
        if (errno == ENOENT) {
            return std::nullopt; // made before the files are written
        }
        return TSetWriteFailure{folder, Failed("не удалось открыть папку", errno)};
    }
    if (!S_ISDIR(status.st_mode)) {
        return TSetWriteFailure{folder, "это не папка"};
    }
    // Making an entry in a folder takes search permission as well as write.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        return TSetWriteFailure{folder, Failed("нет права на запись в папку", errno)};
    }
    return std::nullopt;
}

std::optional<TSetWriteFailure> CheckFile(const std::string& path, bool force) {
    struct stat status {};
    // lstat does not follow a link, so a broken one is found here and refused without force; stat
    // would report nothing there.
    if (::lstat(path.c_str(), &status) != 0) {
        return std::nullopt; // a new file
    }
    if (!force) {
        return TSetWriteFailure{path, "файл уже есть, его заменит только --force"};
    }
    // Fills status again, now for the file behind a link, whose kind is what counts below.
    if (::stat(path.c_str(), &status) != 0) {
        return std::nullopt; // a broken link: the file it names is made
    }
    if (const auto kind = NotRegularFileKind(status.st_mode)) {
        return TSetWriteFailure{path, "это " + std::string(*kind)};
    }
    if (::access(path.c_str(), W_OK) != 0) {
        return TSetWriteFailure{path, Failed("нет права на запись в файл", errno)};
    }
    return std::nullopt;
}

} // namespace

std::string SetFilePath(const std::string& folder, const std::string& name) {
    return (std::filesystem::path(folder) / name).string();
}

std::optional<TSetWriteFailure> CheckSetFolder(const std::string& folder,
                                               const std::vector<TSetFile>& files, bool force) {
    if (auto failure = CheckFolder(folder)) {
        return failure;
    }
    for (const TSetFile& file : files) {
        if (auto failure = CheckFile(SetFilePath(folder, file.name), force)) {
            return failure;
        }
    }
    return std::nullopt;
}

std::optional<TSetWriteFailure>
WriteSetFiles(const std::string& folder, const std::vector<TSetFile>& files, TOpenOutputs outputs) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A folder that is already there is no error, though create_directories returns false for it.
    if (error) {
        return TSetWriteFailure{folder, "не удалось создать папку: " + error.message()};
    }
    for (const TSetFile& file : files) {
        const std::string path = SetFilePath(folder, file.name);
        // The empty list bars no task files from being replaced.
        if (auto failure = ReplaceFile(path, file.content, {}, outputs)) {
            return TSetWriteFailure{path, std::move(*failure)};
        }
    }
    return std::nullopt;
}

} // namespace bottles
