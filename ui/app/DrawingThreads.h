#pragma once

namespace bottles {

// Qt draws a large fill, and scales or converts a large picture, in pieces on the threads of
// QThreadPool::globalInstance(), and waits for every piece. A pool thread that cannot be started
// (the address space is short) leaves its piece undone, and the window waits for ever. So the
// pool's threads are started once, as the window starts, and kept: no drawing needs a new one.
// Their stacks are small, so that they take little of a limited address space.
//
// Call it once the application is made and before any window is drawn.
void StartDrawingThreads();

} // namespace bottles
