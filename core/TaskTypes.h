// Data flow of the program:
//
//   task file --LoadTask (input/)--> TTask (core/Task.h)
//             --RunSearch (core/OrderSearch)--> search log lines + TSearchResult
//             --> window (ui/, which keeps its current task in the program-wide variables of
//                 current/) or bottles-solve (cli/)
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace bottles {

// A fixed-size array indexed from First to Last, as the task's tables are numbered (slot 1 is the
// first bottle, row 1 the first conveyor). It is a plain value: copying one copies every slot.
template <typename T, int First, int Last> struct OneBasedArray {
    static constexpr int first = First;
    static constexpr int last = Last;

    std::array<T, static_cast<std::size_t>(Last - First + 1)> items{};

    constexpr T& operator[](int index) { return items[static_cast<std::size_t>(index - First)]; }
    constexpr const T& operator[](int index) const {
        return items[static_cast<std::size_t>(index - First)];
    }
    friend constexpr bool operator==(const OneBasedArray&, const OneBasedArray&) = default;
};

inline constexpr int ConveyorCount = 2;
inline constexpr int BottleTypeCount = 3;
inline constexpr int BottleSlots = 100;
// The most bottles a task holds, read from a task file or typed in the editor (99).
inline constexpr std::int32_t MaxBottles = BottleSlots - 1;

// Times[conveyor][bottle type]: how long a conveyor takes for one bottle of that type.
using TTimeRow = OneBasedArray<std::int32_t, 1, BottleTypeCount>;
using TTimeTable = OneBasedArray<TTimeRow, 1, ConveyorCount>;

// Bottle types in line order, front of the line in slot 1. Only the first BottleCount slots are
// bottles; the others keep whatever was last written there.
using TBottleArray = OneBasedArray<std::int32_t, 1, BottleSlots>;

} // namespace bottles
