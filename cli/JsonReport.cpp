/*
 * Writes the report as one JSON object, piece by piece, so that a long log of orders never has to
 * be held as a JSON tree. BeginTask has to come first, as it writes the opening brace; every later
 * member brings its own leading comma, and End adds the warnings and the closing brace. The flags
 * begun_ and inLog_ record how much is open, which lets EndWithError finish a valid object from
 * either state. The functions after the class's methods only build values and write nothing
 * themselves.
 */
#include "JsonReport.h"

#include "DecimalText.h"
#include "LandscapeFigures.h"

#include <string>
#include <string_view>

namespace bottles {

namespace {

using Json = nlohmann::ordered_json;

// Text that is no valid UTF-8 (a split token of odd bytes in a warning) is written with
// replacement characters instead of failing the whole report.
std::string Dump(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json BottleList(const TBottleArray& bottles, int count) {
    auto list = Json::array();
    // Bottles are counted from slot 1, so slot 0 is left out, and count tells how much of the
    // array is in use.
    for (int slot = 1; slot <= count; ++slot) {
        list.push_back(bottles[slot]);
    }
    return list;
}

Json TimeTable(const TTimeTable& times) {
    auto table = Json::array();
    for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
        table.push_back(times[conveyor].items);
    }
    return table;
}

// Ordered, so that a row reads in the table's order.
Json ConveyorLoad(const TConveyorLoad& load) {
    // The library turns a braced list into an object when each item is a pair that starts with a
    // string. Utilisation is held in tenths of a percent: 873 is written as 87.3, and a missing
    // value as null.
    return {{"busy", load.busy},
            {"idle", load.idle},
            {"utilisation_percent", load.utilisationTenths
                                        ? Json(static_cast<double>(*load.utilisationTenths) / 10)
                                        : Json()}};
}

Json WarningList(const std::vector<TWarning>& warnings) {
    auto list = Json::array();
    for (const TWarning& warning : warnings) {
        list.push_back({{"code", warning.code}, {"message", warning.message}});
    }
    return list;
}

// {"first_group", "last_group", "free_pairs", "order", "time", "same_as_best_order"}.
Json JohnsonJson(const TTask& task, const TJohnsonRule& rule, int departure) {
    return {{"first_group", rule.firstGroup},
            {"last_group", rule.lastGroup},
            {"free_pairs", rule.freePairs},
            {"order", BottleList(rule.order, task.Count())},
            {"time", rule.time},
            {"same_as_best_order", departure == 0}};
}

// "KEY":VALUE after the separator, made whole before any of it is written: a member that runs
// out of memory on the way is left out, not cut short.
void WriteMember(TBufferedWriter& out, std::string_view separator, const char* key,
                 const Json& value) {
    const std::string member = std::string(separator) + Dump(Json(key)) + ':' + Dump(value);
    out.Write(member);
}

} // namespace

void TJsonReport::BeginTask(const TTask& task, bool loaded,
                            const std::optional<std::string>& message) {
    // Kept for AddLine and Result, which get arrays of bottles without their length.
    bottleCount_ = task.Count();
    WriteMember(out_, "{", "loaded", loaded);
    // Set only once the opening brace is out. If making the first member fails before anything is
    // written, begun_ is still false and EndWithError writes a complete object of its own.
    begun_ = true;
    Member("bottles", BottleList(task.bottles, bottleCount_));
    // The bottles are listed whether or not the times were loaded; without a time table this
    // member is null, not absent.
    Member("times", loaded ? TimeTable(task.times) : Json());
    Member("message", message ? Json(*message) : Json());
}

void TJsonReport::BeginLog() {
    // The array is opened by hand because its entries are streamed one at a time. EndLog has to
    // close it before another member is written.
    out_.Write(",\"log\":[");
    firstLine_ = true;
    inLog_ = true;
}

void TJsonReport::AddLine(std::string_view /*text*/, const TBottleArray& order, std::int32_t time) {
    char number[MaxDecimalLength];
    // Written straight into the buffer without building a Json value for each order. Order 3 1 2
    // with time 17 becomes {"order":[3,1,2],"time":17}, with a comma in front unless it is the
    // first entry.
    out_.Write(firstLine_ ? "{\"order\":[" : ",{\"order\":[");
    firstLine_ = false;
    for (int slot = 1; slot <= bottleCount_; ++slot) {
        if (slot > 1) {
            out_.Put(',');
        }
        // One small array serves for all the numbers, as Write has copied or written out the
        // digits before it returns.
        out_.Write({number, WriteDecimal(number, order[slot])});
    }
    out_.Write("],\"time\":");
    out_.Write({number, WriteDecimal(number, time)});
    out_.Put('}');
}

void TJsonReport::EndLog() {
    out_.Put(']');
    inLog_ = false;
}

void TJsonReport::Result(const TSearchResult& result) {
    // When nothing was found the time and the order are null, but the result text is still
    // written; NoResult makes all three null.
    Member("best_time", result.found ? Json(result.bestTime) : Json());
    Member("best_order", result.found ? BottleList(result.bestOrder, bottleCount_) : Json());
    Member("result", result.text);
}

void TJsonReport::NoResult() {
    Member("best_time", Json());
    Member("best_order", Json());
    Member("result", Json());
}

void TJsonReport::Member(const char* key, const Json& value) {
    WriteMember(out_, ",", key, value);
}

void TJsonReport::End(const std::vector<TWarning>& warnings) {
    Member("warnings", WarningList(warnings));
    out_.Write("}\n");
}

void TJsonReport::EndWithError(int code, const std::string& message,
                               const std::vector<TWarning>& warnings) {
    // Nothing has been written yet, so the error gets an object of its own. Otherwise an object is
    // already open and the error has to become one of its members.
    if (!begun_) {
        WriteError(out_, code, message, warnings);
        return;
    }
    // Without this the error member would land inside the log array and the output would not be
    // JSON.
    if (inLog_) {
        EndLog();
    }
    Member("error", {{"code", code}, {"message", message}});
    End(warnings);
}

void TJsonReport::WriteError(TBufferedWriter& out, int code, const std::string& message,
                             const std::vector<TWarning>& warnings,
                             const std::optional<TReadPlace>& place) {
    Json error = {{"code", code}, {"message", message}};
    if (place) {
        // The line is given whenever a place is known, the word only when there is one, so a
        // reader has to expect either key to be absent.
        error["line"] = place->Line();
        if (!place->Word().empty()) {
            error["word"] = place->Word();
        }
    }
    const Json answer = {{"error", error}, {"warnings", WarningList(warnings)}};
    out.Write(Dump(answer));
    out.Put('\n');
}

Json ExplanationJson(const TTask& task, const std::optional<TExplanation>& explanation) {
    // An empty return is JSON null, so the member can still be written when there is nothing to
    // explain.
    if (!explanation || explanation->optimalExamples.empty()) {
        return {};
    }
    const int n = task.Count();
    auto examples = Json::array();
    for (const TBottleArray& order : explanation->optimalExamples) {
        examples.push_back(BottleList(order, n));
    }
    // Numbers of orders are written as strings here and in the functions below: they can outgrow
    // the integers that many JSON readers hold exactly, which end at 2 to the power of 53.
    return {{"critical_position", explanation->criticalPosition},
            {"lower_bound", explanation->lowerBound},
            {"bound_met", explanation->boundMet},
            {"worst_time", explanation->worstTime},
            {"worst_order", BottleList(explanation->worstOrder, n)},
            {"optimal_orders", explanation->optimalOrders.str()},
            {"optimal_examples", examples},
            {"johnson", JohnsonJson(task, explanation->johnson, explanation->johnsonDeparture)}};
}

Json OrderEvaluationJson(const TTask& task, const TBottleArray& order,
                         const std::optional<TOrderEvaluation>& evaluation) {
    if (!evaluation) {
        return {};
    }
    // Position 0 stands for no costly choice and is written as null.
    return {{"order", BottleList(order, task.Count())},
            {"time", evaluation->time},
            {"best_time", evaluation->bestTime},
            {"gap", evaluation->gap},
            {"regret", evaluation->reachable},
            {"first_costly_position",
             evaluation->firstCostlyPosition == 0 ? Json() : Json(evaluation->firstCostlyPosition)},
            {"better_types", evaluation->betterTypes},
            {"faster_orders", evaluation->rank.faster.str()},
            {"tied_orders", evaluation->rank.tied.str()},
            {"slower_orders", evaluation->rank.slower.str()}};
}

Json LandscapeJson(const TTask& task, const std::optional<TLandscape>& landscape) {
    if (!landscape || task.Count() == 0) {
        return {};
    }
    // Without counts the object holds nothing but the message, so a reader has to check for it
    // before using the other keys.
    if (!landscape->counted) {
        return {{"message", LandscapeNotCountedText}};
    }
    auto times = Json::array();
    for (const TTimeOrders& row : landscape->times) {
        times.push_back({{"time", row.time},
                         {"to", row.to},
                         {"orders", row.orders.str()},
                         {"share", row.share}});
    }
    Json json = {{"exact", true},
                 {"interval", landscape->interval},
                 {"orders", landscape->orders.str()},
                 {"times", times}};
    // An exact mean is a single number. Otherwise mean is null and mean_from and mean_to give its
    // bounds; those two keys are absent in the exact case.
    if (landscape->MeanExact()) {
        json["mean"] = landscape->meanFrom;
    } else {
        json["mean"] = nullptr;
        json["mean_from"] = landscape->meanFrom;
        json["mean_to"] = landscape->meanTo;
    }
    if (landscape->outOfMemory) {
        json["out_of_memory"] = true;
    }
    return json;
}

Json SensitivityJson(const TTask& task, const std::optional<TSensitivity>& sensitivity) {
    if (!sensitivity || task.Count() == 0) {
        return {};
    }
    // A bound without a value becomes null: a range with only a lower bound of 4 reads
    // {"from":4,"to":null}.
    const auto bound = [](const std::optional<std::int32_t>& value) {
        return value ? Json(*value) : Json();
    };
    const auto range = [&bound](const TTimeRange& of) {
        return Json{{"from", bound(of.from)}, {"to", bound(of.to)}};
    };
    auto times = Json::array();
    for (const TTimeSensitivity& time : sensitivity->times) {
        times.push_back({{"conveyor", time.conveyor},
                         {"type", time.type},
                         {"time", time.time},
                         {"in_task", time.inTask},
                         {"order_stays", range(time.orderStays)},
                         {"best_time_stays", range(time.bestTimeStays)}});
    }
    return times;
}

Json ScheduleJson(const std::optional<TSchedule>& schedule) {
    if (!schedule) {
        return {};
    }
    auto bottles = Json::array();
    int position = 0;
    for (const TScheduledBottle& bottle : schedule->bottles) {
        // Positions count from 1, in the order of the schedule's bottles.
        bottles.push_back({{"position", ++position},
                           {"type", bottle.type},
                           {"start1", bottle.start1},
                           {"finish1", bottle.finish1},
                           {"start2", bottle.start2},
                           {"finish2", bottle.finish2},
                           {"wait2", bottle.wait2}});
    }
    // The two loads form an array, conveyor 1 first: they are objects, not pairs that start with a
    // string, so the braces around them do not make an object.
    return {{"bottles", bottles},
            {"completion_time", schedule->completionTime},
            {"conveyors", {ConveyorLoad(schedule->conveyor1), ConveyorLoad(schedule->conveyor2)}}};
}

Json CountJson(const TSearchSize& size) {
    // Each of the two exact flags speaks for its own figure: the number of orders may be exact
    // while the size of the log is not, so they are passed on separately.
    return {{"orders", size.orders.produced.str()},
            {"orders_exact", size.orders.exact},
            {"distinct_orders", size.orders.distinct.str()},
            {"log_bytes", size.logBytes.str()},
            {"log_bytes_exact", size.logBytesExact}};
}

} // namespace bottles
