#pragma once

#include "FormatTraps.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace bottles {

// Reads a task file front to back through a small buffer, with the text rules of the task format:
// a line ends at a carriage return (a line feed alone does not end it), and the file ends where
// its bytes run out or at the end-of-file mark 26 (Ctrl-Z). Every failure is an EInOutError.
// The file is open for exactly the reader's lifetime.
//
// On the way it notes a few facts that do not change what it reads, for the warnings and the
// error messages of a front end: whether the file starts with a byte-order mark, which line
// breaks the last ReadInteger skipped, the first run of bytes that it split into two tokens, the
// first hexadecimal number that did not fit 32 bits, the line it has reached, and what the file
// holds past the point where the reading stopped.
class TTextReader {
public:
    static constexpr std::size_t BufferSize = 4096;
    static constexpr std::size_t MaxTokenLength = 32;

    explicit TTextReader(const std::string& fileName);

    // Reads from an open descriptor (standard input) by the same rules. The descriptor stays
    // open.
    struct TOpenDescriptor {
        int descriptor;
    };
    explicit TTextReader(TOpenDescriptor file);

    ~TTextReader();
    TTextReader(const TTextReader&) = delete;
    TTextReader& operator=(const TTextReader&) = delete;

    // watch is called after each read of the file that gave bytes, with the bytes read so far; it
    // may throw to end the reading, and the exception passes through the reader's callers
    // unchanged.
    using TReadWatch = std::function<void(std::uint64_t bytesRead)>;
    void WatchReads(TReadWatch watch) { watch_ = std::move(watch); }

    // The next byte is a carriage return, or the file has ended.
    bool Eoln();
    // No further byte, or the next one is the end-of-file mark.
    bool Eof();

    // Skips bytes up to 32 (blanks, line breaks, control bytes), then reads a token of at most
    // 32 bytes above 32 and converts it. At the end of the file the value is 0, without error.
    // A token that is no integer fails with "Invalid numeric input" (code 106).
    std::int32_t ReadInteger();
    // ReadInteger that also notes what it meets, for the accessors below, and whose failure on a
    // token carries its line and the token (EInOutError::Place); ReadInteger itself notes
    // nothing, so that the plain load pays nothing for them.
    std::int32_t ReadIntegerNoting();

    // What the file holds past the point where the reading stopped, for the warnings: whether
    // the reader stands at an end-of-file mark 26, and whether a byte above 32 comes after,
    // before the file's bytes run out. Looks on past blanks, control bytes and further marks
    // through the same buffer, keeping nothing of what it passes; nothing read before changes.
    // A read failure on the way ends the look, as if the file ended there.
    struct TRest {
        bool atEndMark = false;
        bool more = false;
    };
    TRest LookPastEnd();

    // What the last ReadIntegerNoting skipped before its token (or before the end).
    [[nodiscard]] bool SkippedCarriageReturn() const {
        return (lastRead_ & CarriageReturnBit) != 0;
    }
    [[nodiscard]] bool SkippedLineFeed() const { return (lastRead_ & LineFeedBit) != 0; }
    // The last ReadIntegerNoting read a token (it did not meet the end of the file).
    [[nodiscard]] bool ReadToken() const { return (lastRead_ & TokenBit) != 0; }
    // The file's first bytes are the UTF-8 byte-order mark EF BB BF.
    [[nodiscard]] bool StartsWithByteOrderMark() const { return firstBytes_ == "\xEF\xBB\xBF"; }
    // The first 32 bytes of the first run of more than 32 bytes above 32 that ReadIntegerNoting
    // split.
    [[nodiscard]] const std::optional<std::string>& FirstSplitToken() const { return splitToken_; }
    // The first hexadecimal number that ReadIntegerNoting read as another value than it spells.
    [[nodiscard]] const std::optional<TWrappedHexNumber>& FirstWrappedHex() const {
        return wrappedHex_;
    }
    // The line ReadIntegerNoting has reached (from 1, counting line breaks as TReadPlace does).
    [[nodiscard]] std::uint64_t Line() const { return line_; }

private:
    static constexpr int NoByte = -1;
    static constexpr unsigned CarriageReturnBit = 1;
    static constexpr unsigned LineFeedBit = 2;
    static constexpr unsigned TokenBit = 4;

    void CheckIsNoFolder(bool closeOnFailure);
    // The next byte without taking it, or NoByte at the end. Inline: it runs once per byte.
    int Peek() { return position_ < filled_ ? buffer_[position_] : Refill(); }
    int Refill();
    template <bool Noting> std::int32_t Read();
    void Advance() { ++position_; }

    int file_ = -1;
    bool ownsFile_ = true;
    std::size_t position_ = 0;
    std::size_t filled_ = 0;
    bool ended_ = false;
    std::string firstBytes_; // up to three
    unsigned lastRead_ = 0;  // what the last ReadInteger met, by the bits above
    std::optional<std::string> splitToken_;
    std::optional<TWrappedHexNumber> wrappedHex_;
    std::uint64_t line_ = 1;
    int lastOfPreviousBuffer_ = NoByte; // for a CR LF that two reads split
    std::uint64_t bytesRead_ = 0;
    TReadWatch watch_;
    unsigned char buffer_[BufferSize]{};
};

} // namespace bottles
