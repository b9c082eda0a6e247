#pragma once

#include "SystemCalls.h"

#include <cerrno>
#include <cstddef>
#include <string_view>

namespace bottles {

// The system calls that a test can make fail.
enum class TCall { Open, Read, Write, Fsync, Close, RenameAt, OpenAt };

// One failure to inject: the call, how many of its calls go through first, and then either an
// error (errorNumber, for `times` calls in a row) or, with errorNumber 0, transfers of at most
// `limit` bytes from then on (a short read or write).
struct TFault {
    // The test's name for the failure, and what it stands for. Views of literals: a std::string
    // here makes GCC 12 at -O3 warn (falsely) that the static case tables use it uninitialised.
    std::string_view name = {};
    std::string_view rule;
    TCall call = TCall::Write;
    int errorNumber = 0;
    int passFirst = 0;
    int times = 1;
    std::size_t limit = 0;
};

// While it lives, the program's system calls meet the fault; every other call is the real one.
class TFaultInjector : public TSystemCallsOverride {
public:
    explicit TFaultInjector(TFault fault) : fault_(fault) {}

    [[nodiscard]] int Injected() const { return injected_; }

    ssize_t Read(int file, void* buffer, std::size_t size) override {
        if (Fails(TCall::Read)) {
            return -1;
        }
        return TSystemCalls::Read(file, buffer, Limited(TCall::Read, size));
    }
    ssize_t Write(int file, const void* data, std::size_t size) override {
        if (Fails(TCall::Write)) {
            return -1;
        }
        return TSystemCalls::Write(file, data, Limited(TCall::Write, size));
    }
    int Fsync(int file) override { return Fails(TCall::Fsync) ? -1 : TSystemCalls::Fsync(file); }
    int Close(int file) override {
        // The descriptor is closed all the same, as Linux does when close reports an error.
        const int result = TSystemCalls::Close(file);
        return Fails(TCall::Close) ? -1 : result;
    }
    int RenameAt(int fromFolder, const char* from, int toFolder, const char* to) override {
        return Fails(TCall::RenameAt) ? -1 : TSystemCalls::RenameAt(fromFolder, from, toFolder, to);
    }
    int Open(const char* path, int flags, mode_t mode) override {
        return Fails(TCall::Open) ? -1 : TSystemCalls::Open(path, flags, mode);
    }
    int OpenAt(int folder, const char* path, int flags, mode_t mode) override {
        return Fails(TCall::OpenAt) ? -1 : TSystemCalls::OpenAt(folder, path, flags, mode);
    }

private:
    // Whether this call of kind fails with the fault's error (errno is then set).
    bool Fails(TCall kind) {
        if (kind != fault_.call || fault_.errorNumber == 0) {
            return false;
        }
        const int number = seen_++;
        if (number < fault_.passFirst || number >= fault_.passFirst + fault_.times) {
            return false;
        }
        ++injected_;
        errno = fault_.errorNumber;
        return true;
    }
    std::size_t Limited(TCall kind, std::size_t size) {
        if (kind != fault_.call || fault_.errorNumber != 0 || size <= fault_.limit) {
            return size;
        }
        if (seen_++ < fault_.passFirst) {
            return size;
        }
        ++injected_;
        return fault_.limit;
    }

    TFault fault_;
    int seen_ = 0;
    int injected_ = 0;
};

} // namespace bottles
