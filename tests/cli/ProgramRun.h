#pragma once

// bottles-solve run as a program of its own, with its standard streams where the test says.

#include "MemoryFile.h"

#include <csignal>
#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace bottles {

// Where the program's streams go: descriptors of the test (-1: standard input from an empty
// file, standard output and error into files the result holds).
struct ProgramStreams {
    int in = -1;
    int out = -1;
    bool ignoreBrokenPipe = false; // start it with SIGPIPE ignored, as some shells do
};

struct ProgramResult {
    int status = -1; // the exit status, or -1 when a signal ended it
    int signal = 0;  // the signal that ended it
    std::string out; // when it went to the result's own file
    std::string err;
};

// Starts bottles-solve with arguments and the test's environment, but LC_ALL=C; waits for it.
inline ProgramResult RunProgram(const std::vector<std::string>& arguments,
                                ProgramStreams streams = {}) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (!std::string_view(*entry).starts_with("LC_ALL=")) {
            environment.emplace_back(*entry);
        }
    }
    environment.emplace_back("LC_ALL=C");
    std::vector<char*> environmentPointers;
    environmentPointers.reserve(environment.size() + 1);
    for (std::string& entry : environment) {
        environmentPointers.push_back(entry.data());
    }
    environmentPointers.push_back(nullptr);

    std::vector<std::string> words{BOTTLES_SOLVE};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argumentPointers;
    argumentPointers.reserve(words.size() + 1);
    for (std::string& word : words) {
        argumentPointers.push_back(word.data());
    }
    argumentPointers.push_back(nullptr);

    MemoryFile emptyIn;
    MemoryFile out;
    MemoryFile err;
    posix_spawn_file_actions_t actions{};
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, streams.in >= 0 ? streams.in : emptyIn.Fd(),
                                       STDIN_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, streams.out >= 0 ? streams.out : out.Fd(),
                                       STDOUT_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, err.Fd(), STDERR_FILENO);
    // A signal ignored at exec stays ignored in the new program; the test's own disposition is
    // put back right after.
    struct sigaction previous {};
    if (streams.ignoreBrokenPipe) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGPIPE, &ignore, &previous);
    }
    pid_t child = 0;
    const int spawnError = ::posix_spawn(&child, words.front().c_str(), &actions, nullptr,
                                         argumentPointers.data(), environmentPointers.data());
    if (streams.ignoreBrokenPipe) {
        ::sigaction(SIGPIPE, &previous, nullptr);
    }
    ::posix_spawn_file_actions_destroy(&actions);
    if (spawnError != 0) {
        throw std::system_error(spawnError, std::generic_category(),
                                "cannot start " + words.front());
    }
    ProgramResult result;
    int waitStatus = 0;
    ::waitpid(child, &waitStatus, 0);
    result.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
    result.signal = WIFSIGNALED(waitStatus) ? WTERMSIG(waitStatus) : 0;
    result.out = out.Text();
    result.err = err.Text();
    return result;
}

} // namespace bottles
