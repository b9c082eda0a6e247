#pragma once

#include "LogBlocks.h"
#include "LogBox.h"
#include "SolvePlan.h"

#include <bit>
#include <cstdint>

namespace bottles {

// Log the search may have queued for the window: 8 blocks. The search writes them in a few
// milliseconds and the box takes them in a few slices, so the search is never far ahead of the
// box and the log is never held twice in full.
inline constexpr std::uint64_t SearchQueueBytes = std::uint64_t{8} << 20;

// Memory a fill of the log box takes besides its lines: the slices' buffers and the document's
// growth (below the C library's threshold for mapping memory of its own it grows by copying),
// about 10 MiB at 10 bottles.
inline constexpr std::uint64_t LogBoxGrowthBytes = std::uint64_t{16} << 20;

// What a full search costs the window, the one place Solve's plan and the run take it from.
//
// The log box takes per log line of n UTF-16 characters, its line break included, 2 * n + 12
// bytes: 2 bytes a character for the document's text, and the blocks' share. Measured as the
// peak resident size a whole fill adds, over its line count (bench/LogBoxCompare.cpp):
// 2 * n + 3 to 6 at 11 and 12 bottles, and 5 more once a change of width has laid out every
// block. The window's lines ("Для перестановки 1 2 3 время = 16") have 20 Cyrillic letters, so
// their length is their UTF-8 size less 20: 52 at 12 bottles. Copying the whole log takes as
// much again while the copy lives. The time is Solve's in the window (bench/WindowBench.cpp,
// bench/README.md).
inline constexpr TWindowCosts WindowCosts{
    .bytesPerCharacter = 2, // the box's UTF-16 text
    .bytesPerLine = 12,     // its blocks' share of a line
    // The box's growth, the block queue and a block in hand, rounded up to 32 MiB.
    .fixedBytes = std::bit_ceil(LogBoxGrowthBytes + SearchQueueBytes + LogBlockSize),
    .maxCharacters = static_cast<std::uint64_t>(TLogBox::MaxLength),
    .secondsPerLine = 1e-6, // 12 bottles: 25.9 s for 27 884 865 lines (0.93 us), rounded up
    .longestWait = 10 * 60, // ten minutes
};

} // namespace bottles
