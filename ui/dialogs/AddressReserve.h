#pragma once

#include <cstddef>

namespace bottles {

// A block of address space kept aside while memory is there, and given back when a command runs
// out of it, so that the error box that tells so finds room to come up (a failed allocation deep
// inside Qt does not throw but reads through a null pointer). The block is mapped by itself and
// never touched: it holds address space, not memory.

// Takes the block, unless it is held already; best effort (it stays away when there is no room).
void KeepAddressReserve();

// Gives the block back, if it is held.
void ReleaseAddressReserve();

// Throws std::bad_alloc unless a block of bytes can be had now. A window that needs about that
// much to come up asks first: Qt, short of memory while it builds or draws one, does not throw
// but reads through a null pointer, so the shortage is told before the window is made.
void RequireRoom(std::size_t bytes);

} // namespace bottles
