#pragma once

#include <stdexcept>
#include <string>

namespace bottles {

// A failed file operation or read while loading a task, with its input/output result code and
// the message the user sees for it ("File not found", "Invalid numeric input", "I/O error 32").
class EInOutError : public std::runtime_error {
public:
    explicit EInOutError(int code);
    // A failure the reader words itself, beyond what the code's own message says.
    EInOutError(int code, const std::string& message);

    [[nodiscard]] int Code() const noexcept { return code_; }

    static std::string MessageFor(int code);

private:
    int code_;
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
