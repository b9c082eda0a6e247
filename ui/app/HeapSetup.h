#pragma once

namespace bottles {

// Gives every block of memory of 1 MiB or more pages of its own, for the life of the program.
//
// The log box's document keeps its text in one block that grows by doubling, to gigabytes. A
// block with pages of its own grows by moving pages; a block inside the heap grows by copying.
// The C library raises its own limit between the two to the size of the largest such block
// freed so far, up to 32 MiB, so after an earlier log the document would be copied at 8, 16
// and 32 MiB: 16 MiB into fresh memory holds the window for about 75 ms on a small virtual
// machine (bench/README.md). A fixed limit keeps that rule from coming into play.
void SetUpHeapForLargeLogs();

} // namespace bottles
