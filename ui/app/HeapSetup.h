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

// Lets every thread share the main thread's heap. The C library gives each thread that allocates
// a heap of its own, up to eight per core, and each reserves 64 MiB of address space, 128 MiB
// while it is being made: with Qt's drawing threads, the search's and the counts', the window
// would reserve half a gigabyte it never uses, and under an address-space limit (ulimit -v) run
// out of it long before it runs out of memory, a thread that starts while another makes its
// heap finding no room for its stack. The threads allocate little besides the log, whose blocks
// have pages of their own (above), and the small blocks come from each thread's own cache, so
// they hardly wait for each other.
void SetUpHeapForThreads();

} // namespace bottles
