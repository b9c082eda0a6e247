#pragma once

#include "TextLog.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace bottles {

// A write to the output failed; the system's error number and its message ("No space left on
// device", "Broken pipe").
class EOutputFailed : public std::runtime_error {
public:
    explicit EOutputFailed(int errorNumber);
};

// What a writer does when a write fails: throw EOutputFailed at once, so that whatever fills
// the output (a search of hours) stops with the first failed write, or drop the rest quietly
// (for standard error, which has nowhere left to report to).
enum class TWriteFailure { Throw, Drop };

// Collects output in a large buffer and writes it to a file descriptor in big blocks, so that a
// log of millions of lines costs a handful of system calls, not one per line. As a TTextLog it
// lets the search write its log lines straight into the buffer.
class TBufferedWriter : public TTextLog {
public:
    static constexpr std::size_t DefaultCapacity = std::size_t{1} << 20;

    explicit TBufferedWriter(int fileDescriptor, std::size_t capacity = DefaultCapacity,
                             TWriteFailure onFailure = TWriteFailure::Throw);
    // Writes out what is left, never throwing (a failure was thrown, or is dropped, before).
    ~TBufferedWriter() override;
    TBufferedWriter(const TBufferedWriter&) = delete;
    TBufferedWriter& operator=(const TBufferedWriter&) = delete;

    void Write(std::string_view text) {
        if (text.size() > capacity_ - used_) {
            WriteLarge(text);
            return;
        }
        text.copy(buffer_.get() + used_, text.size());
        used_ += text.size();
    }
    void Put(char c) {
        if (used_ == capacity_) {
            Flush();
        }
        buffer_[used_++] = c;
    }

    std::span<char> Space(std::size_t minimum) override;
    void Commit(std::size_t size) override { used_ += size; }

    [[nodiscard]] int Descriptor() const { return fileDescriptor_; }

    // Writes out what is buffered. False once any write has failed (the rest is then dropped);
    // with TWriteFailure::Throw the failing write throws instead.
    bool Flush();

private:
    void WriteLarge(std::string_view text);
    void WriteAll(const char* data, std::size_t size);

    int fileDescriptor_;
    std::size_t capacity_;
    TWriteFailure onFailure_;
    std::size_t used_ = 0;
    bool failed_ = false;
    std::unique_ptr<char[]> buffer_;
};

} // namespace bottles
