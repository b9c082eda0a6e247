#include "BufferedWriter.h"

#include "FileSizeLimit.h"

#include <cerrno>
#include <system_error>

namespace bottles {

EOutputFailed::EOutputFailed(int errorNumber)
    : std::runtime_error(std::system_category().message(errorNumber)) {}

TBufferedWriter::TBufferedWriter(int fileDescriptor, std::size_t capacity, TWriteFailure onFailure)
    : fileDescriptor_(fileDescriptor), capacity_(capacity), onFailure_(onFailure),
      buffer_(std::make_unique_for_overwrite<char[]>(capacity)) {}

TBufferedWriter::~TBufferedWriter() {
    try {
        Flush();
    } catch (const EOutputFailed&) {
        // Unwinding already, or past the last explicit flush: nowhere to report it.
    }
}

std::span<char> TBufferedWriter::Space(std::size_t minimum) {
    if (capacity_ - used_ < minimum) {
        Flush();
        if (capacity_ < minimum) {
            buffer_ = std::make_unique_for_overwrite<char[]>(minimum);
            capacity_ = minimum;
        }
    }
    return {buffer_.get() + used_, capacity_ - used_};
}

bool TBufferedWriter::Flush() {
    const std::size_t size = used_;
    used_ = 0;
    WriteAll(buffer_.get(), size);
    return !failed_;
}

void TBufferedWriter::WriteLarge(std::string_view text) {
    Flush();
    if (text.size() >= capacity_) {
        WriteAll(text.data(), text.size());
        return;
    }
    text.copy(buffer_.get(), text.size());
    used_ = text.size();
}

void TBufferedWriter::WriteAll(const char* data, std::size_t size) {
    while (size > 0 && !failed_) {
        // A file-size limit on a redirected output fails the write (EFBIG) as a full disc does.
        const ssize_t written = WriteWithinFileSizeLimit(fileDescriptor_, data, size);
        if (written <= 0) {
            if (written < 0 && errno == EINTR) {
                continue;
            }
            // A write that takes nothing would be retried for ever.
            const int errorNumber = written < 0 ? errno : EIO;
            failed_ = true;
            if (onFailure_ == TWriteFailure::Throw) {
                throw EOutputFailed(errorNumber);
            }
            return;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

} // namespace bottles
