#include "EInOutError.h"

#include <cerrno>

namespace bottles {

EInOutError::EInOutError(int code) : std::runtime_error(MessageFor(code)), code_(code) {}

EInOutError::EInOutError(int code, const std::string& message)
    : std::runtime_error(message), code_(code) {}

std::string EInOutError::MessageFor(int code) {
    switch (code) {
    case InOutCode::FileNotFound:
        return "File not found";
    case InOutCode::InvalidFilename:
        return "Invalid filename";
    case InOutCode::TooManyOpenFiles:
        return "Too many open files";
    case InOutCode::AccessDenied:
        return "File access denied";
    case InOutCode::ReadBeyondEnd:
        return "Read beyond end of file";
    case InOutCode::DiskFull:
        return "Disk full";
    case InOutCode::InvalidNumericInput:
        return "Invalid numeric input";
    default:
        return "I/O error " + std::to_string(code);
    }
}

int InOutCodeFromErrno(int errorNumber) {
    switch (errorNumber) {
    case ENOENT:
        return InOutCode::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL:
        return InOutCode::InvalidFilename;
    case EMFILE:
    case ENFILE:
        return InOutCode::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
        return InOutCode::AccessDenied;
    case ENOSPC:
        return InOutCode::DiskFull;
    case EIO:
        // EIO is 5, which would read as "File access denied"; a device read failure gets the
        // read-fault code instead.
        return InOutCode::ReadFault;
    default:
        return errorNumber;
    }
}

} // namespace bottles
