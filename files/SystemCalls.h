#pragma once

#include "ScopedOverride.h"

#include <cstddef>
#include <sys/stat.h>
#include <sys/types.h>

namespace bottles {

// The operating-system file calls the program makes, behind one seam. The program calls them
// through SystemCalls(); a test puts a TSystemCallsOverride in place for its own lifetime to make
// chosen calls fail (EIO, EINTR, ENOSPC, a short write, a failing fsync or rename) and lets the
// rest through to the real ones. Each call has the meaning, the return value and the errno of
// the POSIX call of the same name.
class TSystemCalls {
public:
    TSystemCalls() = default;
    virtual ~TSystemCalls() = default;
    TSystemCalls(const TSystemCalls&) = delete;
    TSystemCalls& operator=(const TSystemCalls&) = delete;
    TSystemCalls(TSystemCalls&&) = delete;
    TSystemCalls& operator=(TSystemCalls&&) = delete;

    virtual int Open(const char* path, int flags, mode_t mode);
    virtual int OpenAt(int folder, const char* path, int flags, mode_t mode);
    virtual ssize_t Read(int file, void* buffer, std::size_t size);
    virtual ssize_t Write(int file, const void* data, std::size_t size);
    virtual int Close(int file);
    virtual int Fstat(int file, struct stat* status);
    virtual int FstatAt(int folder, const char* path, struct stat* status, int flags);
    virtual ssize_t ReadLinkAt(int folder, const char* path, char* buffer, std::size_t size);
    virtual int FaccessAt(int folder, const char* path, int mode, int flags);
    virtual int Fsync(int file);
    virtual int Fchmod(int file, mode_t mode);
    virtual int Fchown(int file, uid_t owner, gid_t group);
    virtual int RenameAt(int fromFolder, const char* from, int toFolder, const char* to);
    virtual int UnlinkAt(int folder, const char* path, int flags);
};

// The calls in use: the real ones, or the override.
TSystemCalls& SystemCalls();

// While it lives, SystemCalls() is this object. A test derives from it and overrides the calls
// it wants to fail; the others, and TSystemCalls::Read(...) and so on called explicitly, are the
// real ones. Overrides nest (TScopedOverride): the newest is in effect, and its end gives back
// the one before.
class TSystemCallsOverride : public TSystemCalls {
public:
    TSystemCallsOverride();
    ~TSystemCallsOverride() override = default;
    TSystemCallsOverride(const TSystemCallsOverride&) = delete;
    TSystemCallsOverride& operator=(const TSystemCallsOverride&) = delete;
    TSystemCallsOverride(TSystemCallsOverride&&) = delete;
    TSystemCallsOverride& operator=(TSystemCallsOverride&&) = delete;

private:
    TScopedOverride<TSystemCalls> override_;
};

} // namespace bottles
