#pragma once

#include <cstddef>
#include <sys/types.h>

namespace bottles {

// Writes as SystemCalls().Write(...) does, except that a file-size limit (ulimit -f,
// RLIMIT_FSIZE) that the write runs into only fails it with EFBIG, to be reported as any failed
// write is: the SIGXFSZ that the kernel sends with that failure, whose default action would end
// the program on the spot, is blocked in this thread meanwhile and then taken away. A SIGXFSZ
// sent by anyone else takes effect when the write is done.
ssize_t WriteWithinFileSizeLimit(int file, const void* data, std::size_t size);

} // namespace bottles
