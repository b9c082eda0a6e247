#pragma once

#include "BufferedWriter.h"
#include "Schedule.h"
#include "SearchLog.h"
#include "SearchResult.h"
#include "Task.h"

#include <optional>
#include <string>

// Which optional members the --json object has.
struct TJsonParts {
    bool log = true;       // the orders as they were produced (not with --best)
    bool schedule = false; // the best order's schedule (--schedule)
};

// Writes the --json answer of bottles-solve as one JSON object:
//   {"loaded": ..., "bottles": [...], "times": [[...], [...]], "log": [...],
//    "best_time": ..., "best_order": [...], "result": "...", "schedule": {...}}
// The log can hold millions of orders, so its entries are streamed as the search produces them
// instead of being collected into one document first.
class TJsonReport : public TSearchLog {
public:
    explicit TJsonReport(TBufferedWriter& out, TJsonParts parts = {}) : out_(out), parts_(parts) {}

    // Opens the object with the task as it was read.
    void BeginTask(const TTask& task, bool loaded);
    void AddLine(std::string_view text, const TBottleArray& order, std::int32_t time) override;
    // Closes the object; without a result, or one that found no order, the best order and time
    // are null, and so is the schedule when there is none.
    void EndTask(const std::optional<TSearchResult>& result,
                 const std::optional<TSchedule>& schedule = std::nullopt);

    static void WriteError(TBufferedWriter& out, int code, const std::string& message);

private:
    TBufferedWriter& out_;
    TJsonParts parts_;
    int bottleCount_ = 0;
    bool firstLine_ = true;
};
