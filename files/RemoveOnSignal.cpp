#include "RemoveOnSignal.h"

#include <atomic>
#include <climits>
#include <fcntl.h>
#include <unistd.h>

namespace bottles {
namespace {

// What the handler removes, prepared before it is armed: in the handler only async-signal-safe
// calls may run, so it touches nothing but these.
std::atomic<bool> armed{false};
int pendingFolder = -1;
std::array<char, NAME_MAX + 1> pendingName{};

static_assert(std::atomic<bool>::is_always_lock_free, "the handler reads it");

extern "C" void RemoveThenEnd(int signalNumber) {
    if (armed.load()) {
        ::unlinkat(pendingFolder, pendingName.data(), 0);
    }
    // The default action once more, raised again: it ends the program as the signal would
    // have, with the signal's exit status, once this handler returns and unblocks it.
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    ::sigemptyset(&standard.sa_mask);
    ::sigaction(signalNumber, &standard, nullptr);
    ::raise(signalNumber);
}

} // namespace

TRemoveOnSignal::TRemoveOnSignal(int folder, const std::string& name) {
    pendingFolder = folder;
    const std::size_t length = name.copy(pendingName.data(), pendingName.size() - 1);
    pendingName[length] = '\0';
    armed.store(true);

    struct sigaction handler {};
    handler.sa_handler = RemoveThenEnd;
    ::sigemptyset(&handler.sa_mask);
    for (const int signalNumber : Signals) {
        ::sigaddset(&handler.sa_mask, signalNumber);
    }
    for (std::size_t at = 0; at < Signals.size(); ++at) {
        struct sigaction previous {};
        ::sigaction(Signals[at], nullptr, &previous);
        if (previous.sa_handler == SIG_DFL && (previous.sa_flags & SA_SIGINFO) == 0) {
            installed_[at] = ::sigaction(Signals[at], &handler, nullptr) == 0;
        }
    }
}

TRemoveOnSignal::~TRemoveOnSignal() {
    armed.store(false);
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    ::sigemptyset(&standard.sa_mask);
    for (std::size_t at = 0; at < Signals.size(); ++at) {
        if (installed_[at]) {
            ::sigaction(Signals[at], &standard, nullptr);
        }
    }
}

} // namespace bottles
