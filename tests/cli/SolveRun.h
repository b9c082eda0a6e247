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

    int Fd() const { return fd_; }
    std::string Text() const {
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

// bottles-solve with these arguments, its output and messages caught.
inline SolveRun RunSolveCommandLine(const std::vector<std::string>& arguments) {
    MemoryFile outFile;
    MemoryFile errFile;
    int status = 0;
    {
        TBufferedWriter out(outFile.Fd());
        TBufferedWriter err(errFile.Fd(), TBufferedWriter::DefaultCapacity, TWriteFailure::Drop);
        const std::vector<std::string_view> views(arguments.begin(), arguments.end());
        status = RunBottlesSolve(views, out, err);
    }
    return {status, outFile.Text(), errFile.Text()};
}
