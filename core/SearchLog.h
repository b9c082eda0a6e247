#pragma once

#include "TaskTypes.h"

#include <cstdint>
#include <string_view>

namespace bottles {

// Where the order search writes its log: one call per evaluated order, in production order.
// The window, the command-line front end and the tests each provide one.
class TSearchLog {
public:
    virtual ~TSearchLog() = default;

    // text is the whole log line without a line break ("Для перестановки 1 2 3 время = 16");
    // order and time are what it shows (the first BottleCount slots of order are the bottles).
    // text is only valid during the call.
    virtual void AddLine(std::string_view text, const TBottleArray& order, std::int32_t time) = 0;

protected:
    TSearchLog() = default;
    TSearchLog(const TSearchLog&) = default;
    TSearchLog& operator=(const TSearchLog&) = default;
};

// A log that keeps nothing, for a search whose result alone is wanted.
class TDiscardedLog final : public TSearchLog {
public:
    void AddLine(std::string_view /*text*/, const TBottleArray& /*order*/,
                 std::int32_t /*time*/) override {}
};

} // namespace bottles
