#pragma once

#include <exception>
#include <stop_token>

namespace bottles {

// A count of all orders that is no longer wanted, such as the window's for a Solve it no longer
// shows, ends at once: both of the landscape's counts look at their stop token as they go (a
// load of one flag) and throw ELandscapeStopped when it was asked to stop.
class ELandscapeStopped : public std::exception {
public:
    [[nodiscard]] const char* what() const noexcept override {
        return "the count of all orders was stopped";
    }
};

inline void ThrowIfStopped(const std::stop_token& stop) {
    if (stop.stop_requested()) {
        throw ELandscapeStopped();
    }
}

} // namespace bottles
