#include "FuzzTaskFile.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace bottles {

namespace {

[[noreturn]] void Fail(const char* what) {
    std::perror(what);
    std::abort();
}

} // namespace

// An in-memory file, opened by name through /proc: no disk writes per input, and nothing is left
// behind when a finding ends the process.
TFuzzTaskFile::TFuzzTaskFile() : file_(::memfd_create("bottles-fuzz-task", MFD_CLOEXEC)) {
    if (file_ < 0) {
        Fail("memfd_create");
    }
    path_ = "/proc/self/fd/" + std::to_string(file_);
}

TFuzzTaskFile::~TFuzzTaskFile() {
    ::close(file_);
}

// Not const: it changes the file the object stands for.
// NOLINTNEXTLINE(readability-make-member-function-const)
void TFuzzTaskFile::Write(const std::uint8_t* data, std::size_t size) {
    if (::ftruncate(file_, 0) != 0) {
        Fail("ftruncate");
    }
    std::size_t written = 0;
    while (written < size) {
        const ssize_t count =
            ::pwrite(file_, data + written, size - written, static_cast<off_t>(written));
        if (count <= 0) {
            Fail("pwrite");
        }
        written += static_cast<std::size_t>(count);
    }
}

} // namespace bottles
