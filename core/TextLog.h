#pragma once

#include <cstddef>
#include <span>

namespace bottles {

// A search log that takes the log as plain text, every line ended by '\n'. The search writes
// straight into the space the log hands out, so a produced order costs one copy of its line
// and no call per line. The window, bottles-solve and the benchmarks log this way.
class TTextLog {
public:
    virtual ~TTextLog() = default;

    // Writable space of at least minimum bytes after the log text so far.
    virtual std::span<char> Space(std::size_t minimum) = 0;
    // The first size bytes of the space last handed out now hold log text.
    virtual void Commit(std::size_t size) = 0;

protected:
    TTextLog() = default;
    TTextLog(const TTextLog&) = default;
    TTextLog& operator=(const TTextLog&) = default;
};

} // namespace bottles
