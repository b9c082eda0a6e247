#include "BufferedWriter.h"

#include "SystemCalls.h"

#include <cerrno>

TBufferedWriter::TBufferedWriter(int fileDescriptor, std::size_t capacity)
    : fileDescriptor_(fileDescriptor), capacity_(capacity),
      buffer_(std::make_unique_for_overwrite<char[]>(capacity)) {}

TBufferedWriter::~TBufferedWriter() {
    Flush();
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
    WriteAll(buffer_.get(), used_);
    used_ = 0;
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
        const ssize_t written = SystemCalls().Write(fileDescriptor_, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            failed_ = true;
            return;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}
