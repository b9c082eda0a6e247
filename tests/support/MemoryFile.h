#pragma once

#include <cstddef>
#include <string>
#include <sys/mman.h>
#include <sys/types.h>
#include <unistd.h>

namespace bottles {

// An in-memory file that the code under test (or a program started by the test) writes to, and
// that the test reads back whole.
class MemoryFile {
public:
    MemoryFile() : fd_(::memfd_create("bottles-test-output", 0)) {}
    ~MemoryFile() { ::close(fd_); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    MemoryFile(MemoryFile&&) = delete;
    MemoryFile& operator=(MemoryFile&&) = delete;

    [[nodiscard]] int Fd() const { return fd_; }
    [[nodiscard]] std::string Text() const {
        std::string text;
        char block[4096];
        ssize_t count = 0;
        while ((count = ::pread(fd_, block, sizeof block, static_cast<off_t>(text.size()))) > 0) {
            text.append(block, static_cast<std::size_t>(count));
        }
        return text;
    }

private:
    int fd_;
};

} // namespace bottles
