#include "TextReader.h"

#include "EInOutError.h"
#include "IntegerToken.h"
#include "SystemCalls.h"

#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace bottles {

namespace {

constexpr int CarriageReturn = 13;
constexpr int LineFeed = 10;
constexpr int EndOfFileMark = 26;
constexpr int Blank = 32;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

static_assert(TTextReader::MaxTokenLength <= TReadPlace::MaxWordLength,
              "a read error carries the whole token");

} // namespace

TTextReader::TTextReader(const std::string& fileName) {
    if (fileName.empty()) {
        throw EInOutError(InOutCode::InvalidFilename);
    }
    file_ = SystemCalls().Open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY, 0);
    if (file_ < 0) {
        throw EInOutError(InOutCodeFromErrno(errno));
    }
    CheckIsNoFolder(true);
}

TTextReader::TTextReader(TOpenDescriptor file) : file_(file.descriptor), ownsFile_(false) {
    CheckIsNoFolder(false);
}

TTextReader::~TTextReader() {
    if (ownsFile_) {
        SystemCalls().Close(file_);
    }
}

void TTextReader::CheckIsNoFolder(bool closeOnFailure) {
    // The destructor does not run for a constructor that throws, so close here.
    const auto fail = [this, closeOnFailure](int code) {
        if (closeOnFailure) {
            SystemCalls().Close(file_);
        }
        throw EInOutError(code);
    };
    struct stat status {};
    if (SystemCalls().Fstat(file_, &status) != 0) {
        fail(InOutCodeFromErrno(errno));
    }
    // A folder opens on Linux, but it is no file to read.
    if (S_ISDIR(status.st_mode)) {
        fail(InOutCode::AccessDenied);
    }
}

int TTextReader::Refill() {
    if (ended_) {
        return NoByte;
    }
    // Before the read replaces it: a line feed at the start of the next buffer looks back at it.
    if (filled_ > 0) {
        lastOfPreviousBuffer_ = buffer_[filled_ - 1];
    }
    ssize_t count = 0;
    do {
        count = SystemCalls().Read(file_, buffer_, BufferSize);
    } while (count < 0 && errno == EINTR);
    if (count < 0) {
        throw EInOutError(InOutCodeFromErrno(errno));
    }
    position_ = 0;
    filled_ = static_cast<std::size_t>(count);
    bytesRead_ += filled_;
    // The file's first bytes, however few each read gives, for StartsWithByteOrderMark.
    for (std::size_t at = 0; at < filled_ && firstBytes_.size() < ByteOrderMark.size(); ++at) {
        firstBytes_ += static_cast<char>(buffer_[at]);
    }
    if (count == 0) {
        ended_ = true;
        return NoByte;
    }
    if (watch_) {
        watch_(bytesRead_);
    }
    return buffer_[0];
}

bool TTextReader::Eoln() {
    const int next = Peek();
    return next == NoByte || next == CarriageReturn || next == EndOfFileMark;
}

bool TTextReader::Eof() {
    const int next = Peek();
    return next == NoByte || next == EndOfFileMark;
}

std::int32_t TTextReader::ReadInteger() {
    return Read<false>();
}

std::int32_t TTextReader::ReadIntegerNoting() {
    return Read<true>();
}

template <bool Noting> std::int32_t TTextReader::Read() {
    [[maybe_unused]] unsigned met = 0;
    int next = Peek();
    while (next != NoByte && next != EndOfFileMark && next <= Blank) {
        if constexpr (Noting) {
            if (next == CarriageReturn) {
                met |= CarriageReturnBit;
                ++line_;
            } else if (next == LineFeed) {
                met |= LineFeedBit;
                // CR LF is one line break, already counted at its CR. Looking back only here
                // keeps the other bytes free of the bookkeeping.
                const int before = position_ > 0 ? buffer_[position_ - 1] : lastOfPreviousBuffer_;
                if (before != CarriageReturn) {
                    ++line_;
                }
            }
        }
        Advance();
        next = Peek();
    }
    if (next == NoByte || next == EndOfFileMark) {
        if constexpr (Noting) {
            lastRead_ = met;
        }
        return 0;
    }
    if constexpr (Noting) {
        lastRead_ = met | TokenBit;
    }

    char token[MaxTokenLength];
    std::size_t length = 0;
    while (length < MaxTokenLength && next > Blank) {
        token[length++] = static_cast<char>(next);
        Advance();
        next = Peek();
    }
    const std::string_view text(token, length);
    if constexpr (Noting) {
        if (length == MaxTokenLength && next > Blank && !splitToken_) {
            splitToken_ = std::string(text);
        }
    }
    const auto value = ParseIntegerToken(text);
    if (!value) {
        if constexpr (Noting) {
            throw EInOutError(InOutCode::InvalidNumericInput).At(TReadPlace(line_, text));
        }
        throw EInOutError(InOutCode::InvalidNumericInput);
    }
    if constexpr (Noting) {
        // The length first: most tokens are far too short to pass 7FFFFFFF.
        if (length >= ShortestWrappingHex && !wrappedHex_) {
            if (const auto spelled = WrappedHexValue(text)) {
                wrappedHex_ = TWrappedHexNumber{
                    .token = std::string(text), .value = *value, .spelled = *spelled};
            }
        }
    }
    return *value;
}

TTextReader::TRest TTextReader::LookPastEnd() {
    TRest rest;
    try {
        int next = Peek();
        rest.atEndMark = next == EndOfFileMark;
        while (next != NoByte && next <= Blank) {
            Advance();
            next = Peek();
        }
        rest.more = next != NoByte;
    } catch (const EInOutError&) {
        // What was read stands; past a failed read there is nothing to tell.
    }
    return rest;
}

} // namespace bottles
