/*
 * Makes one write with SIGXFSZ blocked in this thread, then puts the thread's earlier signal mask
 * back.
 */
#include "FileSizeLimit.h"

#include "SystemCalls.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <pthread.h>

namespace bottles {

ssize_t WriteWithinFileSizeLimit(int file, const void* data, std::size_t size) {
    sigset_t fileSize;
    ::sigemptyset(&fileSize);
    ::sigaddset(&fileSize, SIGXFSZ);
    sigset_t previous;
    ::pthread_sigmask(SIG_BLOCK, &fileSize, &previous);

    const ssize_t written = SystemCalls().Write(file, data, size);
    const int writeError = errno;
    if (written < 0 && writeError == EFBIG) {
        // The limit's own signal, pending since the write failed.
        const timespec now{};
        // A zero timeout polls without waiting, and EINTR repeats the poll.
        while (::sigtimedwait(&fileSize, nullptr, &now) < 0 && errno == EINTR) {
        }
    }

    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    // The signal calls above may have changed errno, which WriteAll reads.
    errno = writeError;
    return written;
}

} // namespace bottles
