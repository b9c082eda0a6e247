#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace bottles {

// Where in a task file a read failed: the line, and the word the reader could not take as a
// number when that is what failed. Lines count from 1, their breaks as a text editor counts them
// (CR LF, or a line feed or a carriage return alone), so that the number is the one the user
// sees, whatever the format's own line rule makes of them. The word is held in place, at most as
// long as a token of the reader, so that copying an error that carries it cannot throw.
class TReadPlace {
public:
    static constexpr std::size_t MaxWordLength = 32;

    // A word longer than MaxWordLength keeps its first MaxWordLength bytes.
    explicit TReadPlace(std::uint64_t line, std::string_view word = {});

    [[nodiscard]] std::uint64_t Line() const noexcept { return line_; }
    // Empty when the failure was no word (a read of the file that failed).
    [[nodiscard]] std::string_view Word() const noexcept { return {word_.data(), wordLength_}; }

    friend bool operator==(const TReadPlace& left, const TReadPlace& right) noexcept {
        return left.line_ == right.line_ && left.Word() == right.Word();
    }

private:
    std::uint64_t line_;
    std::array<char, MaxWordLength> word_{};
    std::size_t wordLength_ = 0;
};

// A failed file operation or read while loading a task, with its input/output result code and
// the message the user sees for it ("File not found", "Invalid numeric input", "I/O error 32").
// A failure inside the file carries where it happened beside them; the message stays the
// platform's own.
class EInOutError : public std::runtime_error {
public:
    explicit EInOutError(int code);
    // A failure the reader words itself, beyond what the code's own message says.
    EInOutError(int code, const std::string& message);

    [[nodiscard]] int Code() const noexcept { return code_; }
    // Where in the file it happened; none for a file that could not be opened or is no file to
    // read, and none from a load that notes nothing (LoadTask without traps).
    [[nodiscard]] const std::optional<TReadPlace>& Place() const noexcept { return place_; }
    // The same error, code and message, at place.
    [[nodiscard]] EInOutError At(const TReadPlace& place) const;

    static std::string MessageFor(int code);

private:
    int code_;
    std::optional<TReadPlace> place_;
};

// Input/output result codes of the task reader.
namespace InOutCode {
inline constexpr int FileNotFound = 2;
inline constexpr int InvalidFilename = 3;
inline constexpr int TooManyOpenFiles = 4;
inline constexpr int AccessDenied = 5;
inline constexpr int ReadFault = 30;
inline constexpr int ReadBeyondEnd = 100;
inline constexpr int DiskFull = 101;
inline constexpr int InvalidNumericInput = 106;
} // namespace InOutCode

// The result code for an operating-system error number (errno).
int InOutCodeFromErrno(int errorNumber);

} // namespace bottles
