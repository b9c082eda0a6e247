#include "RegularFile.h"

#include "EInOutError.h"
#include "FileKind.h"
#include "SystemCalls.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <sys/stat.h>

namespace bottles {

namespace {

// Why a file of this mode is no task file to read; empty for a regular file.
std::string NoRegularFileMessage(mode_t mode) {
    const std::optional<std::string_view> kind = NotRegularFileKind(mode);
    return kind ? "Это " + std::string(*kind) : std::string();
}

// The failure of an open that the system refused with errorNumber. A socket, and a device
// without its driver, cannot be opened at all (ENXIO): the name then tells what it is, only to
// word the message.
EInOutError OpenFailure(const std::string& fileName, int errorNumber) {
    struct stat status {};
    if (errorNumber == ENXIO &&
        SystemCalls().FstatAt(AT_FDCWD, fileName.c_str(), &status, 0) == 0) {
        if (std::string message = NoRegularFileMessage(status.st_mode); !message.empty()) {
            return {InOutCode::AccessDenied, message};
        }
    }
    return EInOutError(InOutCodeFromErrno(errorNumber));
}

} // namespace

TRegularFile::TRegularFile(const std::string& fileName) {
    if (fileName.empty()) {
        throw EInOutError(InOutCode::InvalidFilename);
    }
    // O_NONBLOCK: opening a FIFO without a writer, or some devices, would wait otherwise. Reads
    // of a regular file do not heed it.
    descriptor_ =
        SystemCalls().Open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0);
    if (descriptor_ < 0) {
        throw OpenFailure(fileName, errno);
    }
    // The destructor does not run for a constructor that throws, so close here.
    struct stat status {};
    if (SystemCalls().Fstat(descriptor_, &status) != 0) {
        const int errorNumber = errno;
        SystemCalls().Close(descriptor_);
        throw EInOutError(InOutCodeFromErrno(errorNumber));
    }
    if (std::string message = NoRegularFileMessage(status.st_mode); !message.empty()) {
        SystemCalls().Close(descriptor_);
        throw EInOutError(InOutCode::AccessDenied, message);
    }
    size_ = static_cast<std::uint64_t>(status.st_size);
}

TRegularFile::~TRegularFile() {
    SystemCalls().Close(descriptor_);
}

} // namespace bottles
