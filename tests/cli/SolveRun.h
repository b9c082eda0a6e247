#pragma once

#include "SolveCommand.h"

#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

// An in-memory file that a writer can write to and the test can read back.
class MemoryFile {
public:
    MemoryFile() : fd_(::memfd_create("bottles-output", 0)) {}
    ~MemoryFile() { ::close(fd_); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    [[nodiscard]] int Fd() const { return fd_; }
    [[nodiscard]] std::string Text() const {
        std::string text;
        char block[4096];
        ssize_t count = 0;
        off_t offset = 0;
        while ((count = ::pread(fd_, block, sizeof block, offset)) > 0) {
            text.append(block, static_cast<std::size_t>(count));
            offset += count;
        }
        return text;
    }

private:
    int fd_;
};

struct SolveRun {
    int status;
    std::string out;
    std::string err;
};

// bottles-solve with these arguments, its standard output and error on these descriptors as
// main() sets them up; returns the exit status.
inline int RunSolveCommandLineOn(const std::vector<std::string>& arguments, int outFd, int errFd) {
    TBufferedWriter out(outFd);
    TBufferedWriter err(errFd, TBufferedWriter::DefaultCapacity, TWriteFailure::Drop);
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    return RunBottlesSolve(views, out, err);
}

// bottles-solve with these arguments, its output and messages caught.
inline SolveRun RunSolveCommandLine(const std::vector<std::string>& arguments) {
    MemoryFile outFile;
    MemoryFile errFile;
    const int status = RunSolveCommandLineOn(arguments, outFile.Fd(), errFile.Fd());
    return {status, outFile.Text(), errFile.Text()};
}
