#pragma once

#include "SearchSize.h"
#include "Task.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <cstdint>

namespace bottles {

// Up to this many bottles a count that came out as a lower bound is redone exactly: the exact
// count takes at most about 10 ms there (bench/README.md, order count), a pause the window's
// thread can take before a search, and a bound may be far below the true count (3 to 150 times
// at 14 to 20 bottles), enough to take a log that cannot fit for one that does.
inline constexpr int ExactRecountBottles = 18;

// The size of the task's full search as the window plans with it (SearchSize.h), counted
// exactly up to ExactRecountBottles bottles.
TSearchSize WindowSearchSizeOf(const TTask& task);

// What a full search costs the window, per character and per line of its log and in all. The
// window measures its own figures and hands them in; the plan only counts with them.
struct TWindowCosts {
    std::uint64_t bytesPerCharacter = 0; // memory the log box takes per UTF-16 character
    std::uint64_t bytesPerLine = 0;      // and per line besides
    std::uint64_t fixedBytes = 0;        // memory the run takes whatever the log's length
    std::uint64_t maxCharacters = 0;     // the most characters the log box takes
    double secondsPerLine = 0;           // time per line, search and log box together
    double longestWait = 0;              // seconds a user is asked to wait at most
};

// UTF-8 bytes a log line takes beyond its UTF-16 characters: the Cyrillic letters of its fixed
// words take two bytes each.
std::uint64_t ExtraUtf8BytesPerLogLine();

// UTF-16 characters of a log of logBytes UTF-8 bytes in lines lines.
boost::multiprecision::cpp_int LogCharacters(const boost::multiprecision::cpp_int& logBytes,
                                             const boost::multiprecision::cpp_int& lines);

// Memory the window takes for such a log, the run's fixed part included: for the plan before a
// search and for the log the window holds already alike.
boost::multiprecision::cpp_int WindowBytes(const boost::multiprecision::cpp_int& logBytes,
                                           const boost::multiprecision::cpp_int& lines,
                                           const TWindowCosts& costs);

// The share of the available memory that a full search may take: the rest is left to the
// window, the toolkit and to what other programs take meanwhile.
inline constexpr std::uint64_t MemoryShareNumerator = 3;
inline constexpr std::uint64_t MemoryShareDenominator = 4;

// How Solve goes about a task.
struct TSolvePlan {
    bool ask = false;        // the question box comes first
    bool fits = false;       // the log fits the memory budget and the box, as far as known
    bool fitsMemory = false; // the log fits the memory budget
    bool fitsBox = false;    // the log box can take that many characters
    bool tooLong = false;    // the search would run longer than the longest wait
    bool atOnce = false;     // the best-order walk can give the answer
    boost::multiprecision::cpp_int windowBytes; // memory the window would take for the log
    double seconds = 0;                         // time the window would take
    std::uint64_t memoryAvailable = 0;
    std::uint64_t memoryBudget = 0;  // what a full search may take at most
    std::uint64_t maxCharacters = 0; // what the log box takes at most
};

// The plan for a search of that size. A search runs straight away when its size is known, its
// log fits the budget and it ends within the longest wait; else the user is asked. Where the
// size is only a lower bound, what it needs is too (windowBytes, seconds).
TSolvePlan PlanSolve(const TSearchSize& size, bool walkAnswers, std::uint64_t memoryAvailable,
                     const TWindowCosts& costs);

} // namespace bottles
