#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>

namespace bottles {

// How far a load has come: the bytes read so far, of the file's size when it was opened (both
// from the open file, so they compare).
struct TLoadProgress {
    std::uint64_t bytesRead = 0;
    std::uint64_t fileSize = 0;
};

// What a load that runs on a thread of its own reports, and how it is stopped. Both are looked
// at after each read of the file (a few kilobytes), on the loading thread: progress is called
// with what was read so far, and once stop is requested (before the load, or since, also from
// progress itself) the load ends without reading on.
struct TLoadControl {
    std::function<void(const TLoadProgress&)> progress{};
    std::stop_token stop{};
};

// How a load ended that did not fail.
enum class TLoadOutcome {
    Loaded,      // a task with its time table
    NoTimeTable, // the file ends right after the bottle list (LoadTask's false)
    Stopped,     // stop was requested: nothing was changed
};

} // namespace bottles
