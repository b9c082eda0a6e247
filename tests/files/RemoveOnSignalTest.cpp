// A file guarded by TRemoveOnSignal is removed by any signal that ends the program, from the
// moment it exists, also when another thread takes the signal; the program then ends by that
// signal. Each case runs in a child process of its own, in the test's own folder.
#include "RemoveOnSignal.h"

#include "ChildSignals.h"
#include "TempTaskFile.h"
#include "TestName.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <tuple>
#include <unistd.h>

namespace bottles {

namespace {

namespace fs = std::filesystem;

// When the signal is sent to the whole process: the moment the file exists, before Create has
// returned; after it, while the guard lives; or once the guard has ended.
enum class SignalTime { AtCreation, WhileGuarded, AfterGuard };

struct SignalCase {
    const char* name;
    const char* rule;
    int signalNumber;
    SignalTime time;
    bool otherThread = false; // a second thread waits for signals meanwhile
    bool ignored = false;     // the program ignores the signal
    // How it ends: by the signal, with the file removed, or else at exit 0 with the file kept.
    bool removed = true;
};

void PrintTo(const SignalCase& testCase, std::ostream* out) {
    *out << testCase.rule;
}

// What the child does: guards the file "guarded" in folder and sends itself the signal at the
// time the case says; exits 0 if it lives on.
[[noreturn]] void GuardAndSignal(const SignalCase& testCase, int folder) {
    NoCoreDump();
    if (testCase.ignored) {
        ::signal(testCase.signalNumber, SIG_IGN);
    }
    int handled[2];
    if (::pipe(handled) != 0) {
        ::_exit(125);
    }
    if (testCase.otherThread) {
        // Takes the signal that the making thread blocks, and says when its handler is done. It
        // blocks every signal until it waits, so that none comes before.
        sigset_t all;
        ::sigfillset(&all);
        sigset_t none;
        ::sigemptyset(&none);
        sigset_t previous;
        ::pthread_sigmask(SIG_BLOCK, &all, &previous);
        std::thread([&handled, none] {
            ::sigsuspend(&none);
            const char byte = 1;
            std::ignore = ::write(handled[1], &byte, 1); // a fortified build wants it looked at
        }).detach();
        ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    }
    {
        TRemoveOnSignal guard(folder);
        static_cast<void>(guard.Create("guarded", [&]() noexcept {
            const int file = ::openat(folder, "guarded", O_WRONLY | O_CREAT | O_EXCL, 0600);
            if (testCase.time == SignalTime::AtCreation) {
                ::kill(::getpid(), testCase.signalNumber);
                char byte = 0;
                if (testCase.otherThread && ::read(handled[0], &byte, 1) != 1) {
                    ::_exit(126);
                }
            }
            return file;
        }));
        if (testCase.time == SignalTime::WhileGuarded) {
            ::kill(::getpid(), testCase.signalNumber);
        }
    }
    if (testCase.time == SignalTime::AfterGuard) {
        ::kill(::getpid(), testCase.signalNumber);
    }
    ::_exit(0);
}

class RemoveOnSignalTest : public ::testing::TestWithParam<SignalCase> {};

TEST_P(RemoveOnSignalTest, RemovesThenEndsBySignal) {
    const SignalCase& testCase = GetParam();
    if (!testCase.ignored && !HasDefaultAction(testCase.signalNumber)) {
        GTEST_SKIP() << "signal " << testCase.signalNumber
                     << " is handled in this process already (a sanitizer)";
    }
    const TempTaskFile task("");
    const int folder = ::open(task.Folder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    const pid_t child = ::fork();
    if (child == 0) {
        GuardAndSignal(testCase, folder);
    }
    ::close(folder);
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    if (testCase.removed || testCase.time == SignalTime::AfterGuard) {
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
        EXPECT_EQ(WTERMSIG(status), testCase.signalNumber);
    } else {
        ASSERT_TRUE(WIFEXITED(status)) << "signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    EXPECT_EQ(fs::exists(task.Folder() / "guarded"), !testCase.removed);
}

const SignalCase signalCases[] = {
    {"AtCreation", "a signal the moment the file exists", SIGTERM, SignalTime::AtCreation},
    {"OtherThreadAtCreation", "another thread takes a signal the moment the file exists", SIGTERM,
     SignalTime::AtCreation, true},
    {"OtherThreadQuitAtCreation", "another thread takes SIGQUIT the moment the file exists",
     SIGQUIT, SignalTime::AtCreation, true},
    {"AlarmWhileGuarded", "SIGALRM while the file is guarded", SIGALRM, SignalTime::WhileGuarded},
    {"RealTimeWhileGuarded", "a real-time signal while the file is guarded", SIGRTMIN + 1,
     SignalTime::WhileGuarded},
    {"AfterGuardDefault", "after the guard the default action is back and the file stays", SIGTERM,
     SignalTime::AfterGuard, false, false, false},
    {"IgnoredLeftAlone", "an ignored signal is left alone", SIGUSR2, SignalTime::WhileGuarded,
     false, true, false},
};

INSTANTIATE_TEST_SUITE_P(Table, RemoveOnSignalTest, ::testing::ValuesIn(signalCases), RowName());

} // namespace

} // namespace bottles
