#pragma once

#include "BufferedWriter.h"
#include "EInOutError.h"
#include "Explain.h"
#include "Landscape.h"
#include "OrderEvaluation.h"
#include "Schedule.h"
#include "SearchLog.h"
#include "SearchResult.h"
#include "SearchSize.h"
#include "Sensitivity.h"
#include "Task.h"
#include "Warnings.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace bottles {

// Writes the --json answer of bottles-solve as one JSON object, its members in this order:
//   {"loaded": ..., "bottles": [...], "times": [[...], [...]] or null, "message": ... or null,
//    "log": [...], "best_time": ..., "best_order": [...], "result": "...", "explain": {...},
//    "schedule": {...}, "order": {...}, "landscape": {...}, "sensitivity": [...], "count": {...},
//    "warnings": [...]}
// Which of log to count are there depends on the run (bottles-solve --help lists them); the
// result's three members are null when no search ran. The log
// can hold millions of orders, so its entries are streamed as the search produces them instead
// of being collected into one document first.
class TJsonReport : public TSearchLog {
public:
    explicit TJsonReport(TBufferedWriter& out) : out_(out) {}

    // Opens the object with the task as it was read; times are null when none were read, and
    // message says why there is no result (null when there is one).
    void BeginTask(const TTask& task, bool loaded, const std::optional<std::string>& message);
    void BeginLog();
    void AddLine(std::string_view text, const TBottleArray& order, std::int32_t time) override;
    void EndLog();
    // best_time, best_order and result; the first two are null when the list is empty.
    void Result(const TSearchResult& result);
    // The same three members, all null: no search ran.
    void NoResult();
    void Member(const char* key, const nlohmann::ordered_json& value);
    // Closes the object with the warnings.
    void End(const std::vector<TWarning>& warnings);
    // Ends the answer where it could not be finished: an object begun gets, after the members
    // written so far, "error": {"code": ..., "message": ...} and the warnings; before that the
    // answer is the object of WriteError.
    void EndWithError(int code, const std::string& message, const std::vector<TWarning>& warnings);

    // {"error": {"code": ..., "message": ...}, "warnings": [...]}; an error at a place in the
    // file adds "line" (from 1) and, for a word that is no number, "word" to the error object
    // after the message.
    static void WriteError(TBufferedWriter& out, int code, const std::string& message,
                           const std::vector<TWarning>& warnings,
                           const std::optional<TReadPlace>& place = std::nullopt);

private:
    TBufferedWriter& out_;
    int bottleCount_ = 0;
    bool firstLine_ = true;
    bool begun_ = false; // the object is open
    bool inLog_ = false; // and its log too
};

// The "explain" member: critical_position, lower_bound, bound_met, worst_time, worst_order,
// optimal_orders (a decimal string: it may pass 64 bits), optimal_examples and johnson
// (first_group, last_group, free_pairs, order, time, same_as_best_order); null when there is no
// explanation (sums that wrap, an empty list).
nlohmann::ordered_json ExplanationJson(const TTask& task,
                                       const std::optional<TExplanation>& explanation);
// The "order" member: order, time, best_time, gap, regret (the best time still within reach
// after each position), first_costly_position (1-based, null for an order that reaches the best
// time), better_types, and faster_orders, tied_orders and slower_orders as decimal strings; null
// when there is no evaluation (sums that wrap).
nlohmann::ordered_json OrderEvaluationJson(const TTask& task, const TBottleArray& order,
                                           const std::optional<TOrderEvaluation>& evaluation);
// The "landscape" member: exact (always true), interval (the rows' width, 1 for one row per
// time), orders (a decimal string), times (rising, each with time, to (the last time of its
// interval), orders as a decimal string and share), mean, null when the intervals only bound it
// by mean_from and mean_to; out_of_memory (true) where the per-time count ran out of memory and
// the rows are intervals instead; {"message": ...} where memory ran out for the counts; null when
// there is none (sums that wrap, an empty list).
nlohmann::ordered_json LandscapeJson(const TTask& task, const std::optional<TLandscape>& landscape);
// The "sensitivity" member: per time, conveyor 1's by type and then conveyor 2's, its conveyor,
// type and current time, in_task (whether the task has bottles of the type: only then does the
// time matter), and order_stays and best_time_stays, each {"from", "to"} with null where there
// is no bound within the values allowed; null when there is none (sums that wrap, an empty
// list).
nlohmann::ordered_json SensitivityJson(const TTask& task,
                                       const std::optional<TSensitivity>& sensitivity);
nlohmann::ordered_json ScheduleJson(const std::optional<TSchedule>& schedule);
nlohmann::ordered_json CountJson(const TSearchSize& size);

} // namespace bottles
