#include "AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <utility>

namespace {
constexpr std::size_t WriterCapacity = std::size_t{64} << 10;
constexpr int MaxNameTries = 100;
} // namespace

TAtomicFile::TAtomicFile(std::string path) : path_(std::move(path)) {
    // Beside the target, so that the final rename stays on one file system. O_EXCL keeps an
    // existing file of the same name safe; the mode lets the umask decide as for any new file.
    for (int attempt = 0; attempt < MaxNameTries; ++attempt) {
        temporaryPath_ =
            path_ + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        fileDescriptor_ =
            ::open(temporaryPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fileDescriptor_ >= 0 || errno != EEXIST) {
            break;
        }
    }
    if (fileDescriptor_ < 0) {
        Fail("не удалось создать файл", errno);
        temporaryPath_.clear();
        return;
    }
    writer_.emplace(fileDescriptor_, WriterCapacity);
}

TAtomicFile::~TAtomicFile() {
    Discard();
}

bool TAtomicFile::Commit() {
    if (!writer_) {
        return false;
    }
    errno = 0;
    const bool written = writer_->Flush() && ::fsync(fileDescriptor_) == 0 &&
                         ::close(std::exchange(fileDescriptor_, -1)) == 0;
    if (!written) {
        Fail("не удалось записать файл", errno);
    } else if (::rename(temporaryPath_.c_str(), path_.c_str()) != 0) {
        Fail("не удалось заменить файл", errno);
    } else {
        temporaryPath_.clear();
        writer_.reset();
        return true;
    }
    Discard();
    return false;
}

void TAtomicFile::Fail(const char* what, int errorNumber) {
    error_ = std::string(what) + " " + path_ + ": " + std::strerror(errorNumber);
}

void TAtomicFile::Discard() {
    writer_.reset(); // its last flush goes to the file that is removed next
    if (fileDescriptor_ >= 0) {
        ::close(std::exchange(fileDescriptor_, -1));
    }
    if (!temporaryPath_.empty()) {
        ::unlink(temporaryPath_.c_str());
        temporaryPath_.clear();
    }
}
