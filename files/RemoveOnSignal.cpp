#include "RemoveOnSignal.h"

#include <atomic>
#include <climits>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace bottles {
namespace {

// Where the file is: not made yet (or gone), being made with the signals blocked in the thread
// that makes it, or made and to be removed.
enum class TState : int { Idle, Creating, Armed };

// What the handler removes, prepared before the file is armed: in the handler only
// async-signal-safe calls may run, so it touches nothing but these.
std::atomic<TState> state{TState::Idle};
// A signal that another thread took while the file was being made: the making thread raises it
// again once it knows whether the file exists.
std::atomic<int> deferred{0};
int pendingFolder = -1;
std::array<char, NAME_MAX + 1> pendingName{};

static_assert(std::atomic<TState>::is_always_lock_free, "the handler reads it");
static_assert(std::atomic<int>::is_always_lock_free, "the handler writes it");

// The signals whose default action ends the process (signal(7)), and the real-time ones, whose
// default action does too. SIGKILL cannot be caught.
constexpr std::array StandardEndingSignals{SIGHUP,  SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT,
                                           SIGBUS,  SIGFPE,  SIGUSR1,   SIGSEGV, SIGUSR2, SIGPIPE,
                                           SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU, SIGXFSZ, SIGVTALRM,
                                           SIGPROF, SIGIO,   SIGPWR,    SIGSYS};

template <typename Action> void ForEachEndingSignal(Action action) {
    for (const int signalNumber : StandardEndingSignals) {
        action(signalNumber);
    }
    for (int signalNumber = SIGRTMIN; signalNumber <= SIGRTMAX; ++signalNumber) {
        action(signalNumber);
    }
}

extern "C" void RemoveThenEnd(int signalNumber) {
    if (state.load() == TState::Creating) {
        // The making thread blocks the signals, so this is another one: the making thread
        // raises the signal again as soon as the file is either armed or not made. Unless it
        // has just done so and looked for a deferred signal before this one was left: then
        // this thread ends the program itself.
        deferred.store(signalNumber);
        if (state.load() == TState::Creating) {
            return;
        }
    }
    if (state.load() == TState::Armed) {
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

TRemoveOnSignal::TRemoveOnSignal(int folder) {
    state.store(TState::Idle);
    deferred.store(0);
    pendingFolder = folder;

    struct sigaction handler {};
    handler.sa_handler = RemoveThenEnd;
    // A thread that only passes a signal on goes on with what it was doing.
    handler.sa_flags = SA_RESTART;
    ::sigemptyset(&handler.sa_mask);
    ForEachEndingSignal([&](int signalNumber) { ::sigaddset(&handler.sa_mask, signalNumber); });
    ForEachEndingSignal([&](int signalNumber) {
        struct sigaction previous {};
        if (::sigaction(signalNumber, nullptr, &previous) == 0 && previous.sa_handler == SIG_DFL &&
            (previous.sa_flags & SA_SIGINFO) == 0) {
            installed_.at(static_cast<std::size_t>(signalNumber)) =
                ::sigaction(signalNumber, &handler, nullptr) == 0;
        }
    });
}

TRemoveOnSignal::~TRemoveOnSignal() {
    state.store(TState::Idle);
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    ::sigemptyset(&standard.sa_mask);
    ForEachEndingSignal([&](int signalNumber) {
        if (installed_.at(static_cast<std::size_t>(signalNumber))) {
            ::sigaction(signalNumber, &standard, nullptr);
        }
    });
}

void TRemoveOnSignal::BeginCreating(const std::string& name) {
    sigset_t guarded;
    ::sigemptyset(&guarded);
    ForEachEndingSignal([&](int signalNumber) {
        if (installed_.at(static_cast<std::size_t>(signalNumber))) {
            ::sigaddset(&guarded, signalNumber);
        }
    });
    ::pthread_sigmask(SIG_BLOCK, &guarded, &unblocked_);

    const std::size_t length = name.copy(pendingName.data(), pendingName.size() - 1);
    pendingName[length] = '\0';
    state.store(TState::Creating);
}

void TRemoveOnSignal::EndCreating(bool made) {
    state.store(made ? TState::Armed : TState::Idle);
    // A signal that came meanwhile, to this thread or to another, ends the program now, and
    // removes the file if it was made.
    ::pthread_sigmask(SIG_SETMASK, &unblocked_, nullptr);
    if (const int signalNumber = deferred.exchange(0); signalNumber != 0) {
        ::raise(signalNumber);
    }
}

} // namespace bottles
