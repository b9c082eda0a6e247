#pragma once

#include <ctime>
#include <sys/resource.h>

namespace bottles {

// The CPU time the calling thread has used, in ms: a figure that other processes on the machine
// do not move.
inline double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The peak resident size of the process so far, in MB.
inline double PeakRssMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

} // namespace bottles
