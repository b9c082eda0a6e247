#pragma once

#include "SearchLog.h"

#include <string>
#include <vector>

namespace bottles {

// Keeps every search log line for the test to look at.
class RecordingLog : public TSearchLog {
public:
    void AddLine(std::string_view text, const TBottleArray& /*order*/,
                 std::int32_t /*time*/) override {
        lines.emplace_back(text);
    }

    std::vector<std::string> lines;
};

} // namespace bottles
