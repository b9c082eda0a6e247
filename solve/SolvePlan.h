#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <cstdint>

// What the window knows of a full search before it starts it.
struct TSearchSize {
    boost::multiprecision::cpp_int orders; // log lines: exact, or a lower bound
    bool exact = false;
    boost::multiprecision::cpp_int logBytes; // bytes of log text, exact or a lower bound
};

// What a full search costs the window, per log line and in all.
struct TWindowCosts {
    std::uint64_t bytesPerLogByte = 0; // memory the log box takes per byte of log text
    std::uint64_t bytesPerLine = 0;    // and per line besides
    std::uint64_t fixedBytes = 0;      // memory the run takes besides, whatever the log's length
    double secondsPerLine = 0;         // time per line, search and log box together
    double longestWait = 0;            // seconds a user is asked to wait at most
};

// The window's costs as measured on its log box (bench/WindowBench.cpp, bench/README.md).
inline constexpr TWindowCosts WindowCosts{
    .bytesPerLogByte = 2,      // today's box: UTF-16 text
    .bytesPerLine = 760,       // and its text blocks, about 900 bytes per line in all
    .fixedBytes = 96ULL << 20, // the block queue's 32 MiB and the toolkit's own use
    .secondsPerLine = 3.1e-6,  // 11 bottles: 9.4 s for 3 024 499 lines
    .longestWait = 10 * 60,    // ten minutes
};

// The share of the available memory that a full search may take: the rest is left to the
// window, the toolkit and to what other programs take meanwhile.
inline constexpr std::uint64_t MemoryShareNumerator = 3;
inline constexpr std::uint64_t MemoryShareDenominator = 4;

// How Solve goes about a task.
struct TSolvePlan {
    bool ask = false;     // the question box comes first
    bool fits = false;    // the log fits the memory budget, as far as the count tells
    bool tooLong = false; // the search would run longer than the longest wait
    bool atOnce = false;  // the best-order walk can give the answer
    boost::multiprecision::cpp_int windowBytes; // memory the window would take for the log
    double seconds = 0;                         // time the window would take
    std::uint64_t memoryAvailable = 0;
    std::uint64_t memoryBudget = 0; // what a full search may take at most
};

// The plan for a search of that size. A search runs straight away when its size is known, its
// log fits the budget and it ends within the longest wait; else the user is asked. Where the
// size is only a lower bound, what it needs is too (windowBytes, seconds).
TSolvePlan PlanSolve(const TSearchSize& size, bool walkAnswers, std::uint64_t memoryAvailable,
                     const TWindowCosts& costs = WindowCosts);
