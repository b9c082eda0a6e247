#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Reads a task file front to back through a small buffer, with the text rules of the task format:
// a line ends at a carriage return (a line feed alone does not end it), and the file ends where
// its bytes run out or at the end-of-file mark 26 (Ctrl-Z). Every failure is an EInOutError.
// The file is open for exactly the reader's lifetime.
class TTextReader {
public:
    static constexpr std::size_t BufferSize = 4096;
    static constexpr std::size_t MaxTokenLength = 32;

    explicit TTextReader(const std::string& fileName);
    ~TTextReader();
    TTextReader(const TTextReader&) = delete;
    TTextReader& operator=(const TTextReader&) = delete;

    // The next byte is a carriage return, or the file has ended.
    bool Eoln();
    // No further byte, or the next one is the end-of-file mark.
    bool Eof();

    // Skips bytes up to 32 (blanks, line breaks, control bytes), then reads a token of at most
    // 32 bytes above 32 and converts it. At the end of the file the value is 0, without error.
    // A token that is no integer fails with "Invalid numeric input" (code 106).
    std::int32_t ReadInteger();

private:
    static constexpr int NoByte = -1;

    // The next byte without taking it, or NoByte at the end. Inline: it runs once per byte.
    int Peek() { return position_ < filled_ ? buffer_[position_] : Refill(); }
    int Refill();
    void Advance() { ++position_; }

    int file_ = -1;
    std::size_t position_ = 0;
    std::size_t filled_ = 0;
    bool ended_ = false;
    unsigned char buffer_[BufferSize]{};
};
