#pragma once

#include <array>
#include <csignal>
#include <string>

namespace bottles {

// While it lives, a SIGINT, SIGTERM or SIGHUP that would end the program removes the file name in
// the open folder first, and the program then ends by that signal all the same: a temporary file
// does not outlive a Ctrl-C. A signal that the program ignores or handles itself is left alone.
// One at a time: the program writes one file at a time.
class TRemoveOnSignal {
public:
    TRemoveOnSignal(int folder, const std::string& name);
    ~TRemoveOnSignal();
    TRemoveOnSignal(const TRemoveOnSignal&) = delete;
    TRemoveOnSignal& operator=(const TRemoveOnSignal&) = delete;
    TRemoveOnSignal(TRemoveOnSignal&&) = delete;
    TRemoveOnSignal& operator=(TRemoveOnSignal&&) = delete;

    static constexpr std::array<int, 3> Signals{SIGINT, SIGTERM, SIGHUP};

private:
    std::array<bool, Signals.size()> installed_{};
};

} // namespace bottles
