#pragma once

// A program run from the test under an address-space limit of its own: the forked child sets
// RLIMIT_AS, then runs the program, so the limit holds from the program's first byte and the
// test itself keeps all its memory.

#include "MemoryFile.h"

#include <cerrno>
#include <cstdint>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace bottles {

// A sanitizer maps terabytes of shadow memory as the program starts, which no limit here
// leaves room for: such builds skip the limited runs.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool AddressLimitsWork = false;
#else
inline constexpr bool AddressLimitsWork = true;
#endif

// The status of the program that would not start (the child could not run it).
inline constexpr int NotStarted = 127;

struct LimitedRun {
    int status = -1; // the exit status, or -1 when a signal ended it
    int signal = 0;  // the signal that ended it
    std::string out;
    std::string err;
};

// Runs program with arguments and the test's environment under an address-space limit of
// limitBytes (0: none), standard input from an empty file; waits for it.
inline LimitedRun RunWithAddressLimit(const std::string& program,
                                      const std::vector<std::string>& arguments,
                                      std::uint64_t limitBytes) {
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> pointers;
    pointers.reserve(words.size() + 1);
    for (std::string& word : words) {
        pointers.push_back(word.data());
    }
    pointers.push_back(nullptr);

    MemoryFile in;
    MemoryFile out;
    MemoryFile err;
    const pid_t child = ::fork();
    if (child < 0) {
        throw std::system_error(errno, std::generic_category(), "fork");
    }
    if (child == 0) {
        // Only calls that are safe between fork and exec.
        if (limitBytes > 0) {
            const rlimit limit{.rlim_cur = limitBytes, .rlim_max = limitBytes};
            if (::setrlimit(RLIMIT_AS, &limit) != 0) {
                ::_exit(NotStarted);
            }
        }
        if (::dup2(in.Fd(), STDIN_FILENO) < 0 || ::dup2(out.Fd(), STDOUT_FILENO) < 0 ||
            ::dup2(err.Fd(), STDERR_FILENO) < 0) {
            ::_exit(NotStarted);
        }
        ::execv(pointers.front(), pointers.data());
        ::_exit(NotStarted);
    }
    int waitStatus = 0;
    while (::waitpid(child, &waitStatus, 0) < 0 && errno == EINTR) {
    }
    LimitedRun run;
    run.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
    run.signal = WIFSIGNALED(waitStatus) ? WTERMSIG(waitStatus) : 0;
    run.out = out.Text();
    run.err = err.Text();
    return run;
}

// The least limit, to within step bytes, between low and high at which runs(limit) holds,
// where it holds at high and, above some limit, at every limit (as "the program writes its
// result" does); high when it holds nowhere lower.
inline std::uint64_t LeastLimit(std::uint64_t low, std::uint64_t high, std::uint64_t step,
                                const std::function<bool(std::uint64_t)>& holds) {
    while (high - low > step) {
        const std::uint64_t middle = low + (high - low) / 2;
        if (holds(middle)) {
            high = middle;
        } else {
            low = middle;
        }
    }
    return high;
}

} // namespace bottles
