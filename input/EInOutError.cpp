/*
 * Turns I/O result codes and errno values into exceptions with a message for the user. An errno is
 * mapped to a result code first, and the constructor that takes only a code looks up its text. The
 * place in the file is added later, on a copy of the error.
 */
#include "EInOutError.h"

#include <algorithm>
#include <cerrno>

namespace bottles {

TReadPlace::TReadPlace(std::uint64_t line, std::string_view word)
    : line_(line), wordLength_(std::min(word.size(), MaxWordLength)) {
    // wordLength_ is already capped here, so the copy stays inside word_: a 40-byte word keeps 32.
    std::copy_n(word.begin(), wordLength_, word_.begin());
}

EInOutError::EInOutError(int code) : std::runtime_error(MessageFor(code)), code_(code) {}

EInOutError::EInOutError(int code, const std::string& message)
    : std::runtime_error(message), code_(code) {}

// The error it is called on stays unchanged; a place the copy already had is replaced.
EInOutError EInOutError::At(const TReadPlace& place) const {
    EInOutError placed(*this);
    placed.place_ = place;
    return placed;
}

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
        // ReadFault has no case above, so it reads "I/O error 30".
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
        // An errno without a case becomes the code itself, so its number reaches the message.
        return errorNumber;
    }
}

} // namespace bottles
