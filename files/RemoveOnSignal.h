#pragma once

#include <array>
#include <cerrno>
#include <csignal>
#include <string>

namespace bottles {

// While it lives, every signal whose default action would end the program (all of them but the
// ones that stop it, continue it or are ignored, and SIGKILL, which cannot be caught) removes
// the file that Create made, and the program then ends by that signal all the same, with its
// exit status: a temporary file outlives no Ctrl-C, kill, closed pipe, timer or crash. A signal
// that the program ignores or handles itself is left alone. One at a time: the program writes
// one file at a time.
class TRemoveOnSignal {
public:
    // Puts the handlers in place; there is nothing to remove yet.
    explicit TRemoveOnSignal(int folder);
    ~TRemoveOnSignal();
    TRemoveOnSignal(const TRemoveOnSignal&) = delete;
    TRemoveOnSignal& operator=(const TRemoveOnSignal&) = delete;
    TRemoveOnSignal(TRemoveOnSignal&&) = delete;
    TRemoveOnSignal& operator=(TRemoveOnSignal&&) = delete;

    // Makes the file called name in the folder by make(), which returns its descriptor or -1
    // with errno set, and has the name removed by a signal from the moment the file exists.
    // The signals are blocked in this thread meanwhile; one that comes then, here or on another
    // thread, takes effect once the file is guarded (or was not made). Returns what make()
    // returned, errno as it left it.
    template <typename Make> int Create(const std::string& name, const Make& make) {
        static_assert(noexcept(make()), "the signals stay blocked until it returns");
        BeginCreating(name);
        const int made = make();
        const int madeError = errno;
        EndCreating(made >= 0);
        errno = madeError;
        return made;
    }

private:
    void BeginCreating(const std::string& name);
    void EndCreating(bool made);

    std::array<bool, NSIG> installed_{};
    sigset_t unblocked_{};
};

} // namespace bottles
