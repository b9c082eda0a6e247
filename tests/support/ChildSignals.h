#pragma once

#include <csignal>
#include <sys/resource.h>

namespace bottles {

// For a child process that a test lets a signal end: it dumps no core, in the build folder or
// anywhere.
inline void NoCoreDump() {
    const rlimit none{.rlim_cur = 0, .rlim_max = 0};
    ::setrlimit(RLIMIT_CORE, &none);
}

// Whether a signal's action in this process, and so in a child it forks, is the default one:
// not so for the signals that a sanitizer handles itself, which the program then leaves alone.
inline bool HasDefaultAction(int signalNumber) {
    struct sigaction action {};
    return ::sigaction(signalNumber, nullptr, &action) == 0 && action.sa_handler == SIG_DFL &&
           (action.sa_flags & SA_SIGINFO) == 0;
}

} // namespace bottles
