#pragma once

#include "JohnsonRule.h"
#include "Task.h"
#include "TaskTypes.h"
#include "WrapPremise.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace bottles {

// The figures that explain a task's answer: why the best time cannot be beaten, how bad an order
// can get, and how many orders tie with the best one. All of them are exact and found without
// producing the orders: about a millisecond for 99 bottles (bench/ExplainBench.cpp).
//
// Everything here rests on one identity of the line. With A(k) the conveyor-1 times of bottles 1
// to k and B(k..n) the conveyor-2 times of bottles k to n, an order of n bottles finishes at
//
//     max over k of A(k) + B(k..n),
//
// for times of any sign: unrolling C[i][2] = max(C[i-1][2], C[i][1]) + b(i) down to
// C[1][2] = C[1][1] + b(1) leaves exactly these n terms.

// Explain answers the tasks on which no order's sums wrap at 32 bits (SumsCannotWrap,
// WrapPremise.h): then every time the search computes is the true one, and the 64-bit figures
// below are the program's own.

struct TExplanation {
    // The least completion time over all orders; the search reports it (under SumsCannotWrap).
    std::int64_t bestTime = 0;

    // The k (1-based) of the search's result order (optimalExamples.front()) whose term
    // A(k) + B(k..n) is its completion time; on ties the largest such k. Equivalently, the last
    // bottle that finds conveyor 2 free when it leaves conveyor 1 (the first bottle always does):
    // every later bottle waits for conveyor 2, which runs without a break from bottle k to the
    // end.
    int criticalPosition = 0;

    // max(sum of a + least b, least a + sum of b) over the task's bottles, a and b being a
    // bottle's conveyor-1 and conveyor-2 times (the least over the bottles present). The terms
    // k = n and k = 1 of every order reach it, so no order beats it.
    std::int64_t lowerBound = 0;
    bool boundMet = false; // bestTime == lowerBound

    // When the bound is met, the conveyor the best orders are held up by alone:
    // 1 when bestTime = sum of a + least b: conveyor 1 works without a break to its end and
    //   then only the last bottle, one of the least b, is left on conveyor 2 (conveyor 2 is
    //   done with every earlier bottle by then);
    // 2 when bestTime = least a + sum of b: conveyor 2 works without a break from the moment the
    //   first bottle, one of the least a, reaches it to the end;
    // 1 when both hold, 0 when the bound is not met. Every best order then has that shape.
    int idleFreeConveyor = 0;

    // The greatest completion time over all orders, and one order reaching it.
    std::int64_t worstTime = 0;
    TBottleArray worstOrder{};

    // How many distinct orders (as type sequences) reach bestTime: at most 3^99, so exact in a
    // big integer.
    boost::multiprecision::cpp_int optimalOrders = 0;

    // The first min(10, optimalOrders) distinct orders reaching bestTime, in the order the search
    // first produces them; the first is the order the search's result names.
    std::vector<TBottleArray> optimalExamples;

    // Johnson's rule applied to the task (JohnsonRule.h): its order's time is bestTime.
    TJohnsonRule johnson;
    // The first position (1-based) where optimalExamples.front() differs from johnson.order, 0
    // when it is that order; and whether it too is an order the rule allows, one that only puts
    // the types of a free pair the other way round.
    int johnsonDeparture = 0;
    bool firstOptimumFollowsRule = false;
};

inline constexpr std::size_t MaxOptimalExamples = 10;

// The figures of the task, or nothing when !SumsCannotWrap(task). Slots of the orders above the
// task's count keep the task's own, as the search's orders do. With no bottles every figure is 0
// and there are no orders.
std::optional<TExplanation> Explain(const TTask& task);

} // namespace bottles
