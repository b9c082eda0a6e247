#pragma once

#include "Task.h"
#include "TaskTypes.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <cstddef>
#include <cstdint>
#include <span>

namespace bottles {

// Counts of orders run past 64 bits: 99 bottles may give up to 99! (about 10^156) orders.
using TBigCount = boost::multiprecision::cpp_int;

// How many orders the search of a bottle list produces, known before running it.
struct TOrderCount {
    // Orders (log lines) the search produces: exact when `exact`, otherwise a lower bound that
    // is never above the true count.
    TBigCount produced;
    bool exact = false;
    // Distinct orders of the bottles as type sequences (n! / (n1! n2! n3!)), always exact. The
    // search produces each of them at least once, repeated types make it produce some again.
    TBigCount distinct;

    friend bool operator==(const TOrderCount&, const TOrderCount&) = default;
};

// n! / (n1! n2! ...), n their sum: the distinct orders of items of these counts, as of bottles
// by type (1 for none).
TBigCount DistinctOrderCount(std::span<const std::int64_t> counts);

// The longest list whose count fits in 64 bits on the way (20! < 2^64 < 21!).
inline constexpr int MaxExactCountBottles = 20;
// Up to here the exact count takes at most about 2 ms and 0.5 MB; its cost doubles or more
// with every further bottle (bench/OrderCountBench.cpp).
inline constexpr int ExactCountBottles = 16;

// Longer lists are counted exactly too when their search meets at most this many different
// suffixes (many bottles of one type and a few others do); a count of one takes about a
// microsecond (bench/OrderCountBench.cpp).
inline constexpr std::size_t SuffixBudget = 4000;

// Counts the orders of the first n slots of bottles (types 1 to 3, as LoadTask leaves them;
// n is taken as 0 to BottleSlots). Lists of up to exactUpTo bottles (at most
// MaxExactCountBottles) are counted exactly; longer ones exactly when their search meets at
// most suffixBudget different suffixes, else they get a lower bound. Any list of up to 100
// bottles takes well under 10 ms. The search does not run on an empty list: both counts are 0.
TOrderCount CountOrders(const TBottleArray& bottles, std::int32_t n,
                        int exactUpTo = ExactCountBottles, std::size_t suffixBudget = SuffixBudget);

inline TOrderCount CountOrders(const TTask& task) {
    return CountOrders(task.bottles, task.Count());
}

// Bytes of a search log of `lines` lines for n bottles whose times each print with timeDigits
// characters ("Для перестановки 1 2 3 время = 16\n"; a bottle type is one digit).
TBigCount LogBytes(const TBigCount& lines, std::int32_t n, int timeDigits);

} // namespace bottles
