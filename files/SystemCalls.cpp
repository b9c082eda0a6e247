/*
 * Passes each file call straight to the system and holds the one pointer that decides which object
 * receives them. Callers get that object from SystemCalls(), and an override moves the pointer as
 * it is built and destroyed.
 */
#include "SystemCalls.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace bottles {

namespace {

// Null while no override lives.
TSystemCalls* current = nullptr;

} // namespace

// The system ignores mode unless flags ask for a file to be created.
int TSystemCalls::Open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

int TSystemCalls::OpenAt(int folder, const char* path, int flags, mode_t mode) {
    return ::openat(folder, path, flags, mode);
}

ssize_t TSystemCalls::Read(int file, void* buffer, std::size_t size) {
    return ::read(file, buffer, size);
}

// No retry here: a short count or EINTR goes back to the caller, who must loop.
ssize_t TSystemCalls::Write(int file, const void* data, std::size_t size) {
    return ::write(file, data, size);
}

int TSystemCalls::Close(int file) {
    return ::close(file);
}

int TSystemCalls::Fstat(int file, struct stat* status) {
    return ::fstat(file, status);
}

int TSystemCalls::FstatAt(int folder, const char* path, struct stat* status, int flags) {
    return ::fstatat(folder, path, status, flags);
}

ssize_t TSystemCalls::ReadLinkAt(int folder, const char* path, char* buffer, std::size_t size) {
    return ::readlinkat(folder, path, buffer, size);
}

int TSystemCalls::FaccessAt(int folder, const char* path, int mode, int flags) {
    return ::faccessat(folder, path, mode, flags);
}

int TSystemCalls::Fsync(int file) {
    return ::fsync(file);
}

int TSystemCalls::Fchmod(int file, mode_t mode) {
    return ::fchmod(file, mode);
}

int TSystemCalls::Fchown(int file, uid_t owner, gid_t group) {
    return ::fchown(file, owner, group);
}

int TSystemCalls::RenameAt(int fromFolder, const char* from, int toFolder, const char* to) {
    return ::renameat(fromFolder, from, toFolder, to);
}

int TSystemCalls::UnlinkAt(int folder, const char* path, int flags) {
    return ::unlinkat(folder, path, flags);
}

// The pointer is read at each call, so a reference kept from before an override still leads to the
// earlier object.
TSystemCalls& SystemCalls() {
    static TSystemCalls real;
    return current != nullptr ? *current : real;
}

// The base is complete before override_ publishes this object, and override_ withdraws it before
// the base ends.
TSystemCallsOverride::TSystemCallsOverride() : override_(current, *this) {}

} // namespace bottles
