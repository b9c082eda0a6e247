#include "JsonReport.h"

#include "DecimalText.h"

#include <nlohmann/json.hpp>

namespace {

nlohmann::json BottleList(const TBottleArray& bottles, int count) {
    auto list = nlohmann::json::array();
    for (int slot = 1; slot <= count; ++slot) {
        list.push_back(bottles[slot]);
    }
    return list;
}

nlohmann::json TimeTable(const TTimeTable& times) {
    auto table = nlohmann::json::array();
    for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
        table.push_back(times[conveyor].items);
    }
    return table;
}

// Ordered, so that a row reads in the table's order.
nlohmann::ordered_json ConveyorLoad(const TConveyorLoad& load) {
    return {{"busy", load.busy},
            {"idle", load.idle},
            {"utilisation_percent",
             load.utilisationTenths
                 ? nlohmann::ordered_json(static_cast<double>(*load.utilisationTenths) / 10)
                 : nlohmann::ordered_json()}};
}

nlohmann::ordered_json ScheduleObject(const TSchedule& schedule) {
    auto bottles = nlohmann::ordered_json::array();
    int position = 0;
    for (const TScheduledBottle& bottle : schedule.bottles) {
        bottles.push_back({{"position", ++position},
                           {"type", bottle.type},
                           {"start1", bottle.start1},
                           {"finish1", bottle.finish1},
                           {"start2", bottle.start2},
                           {"finish2", bottle.finish2},
                           {"wait2", bottle.wait2}});
    }
    return {{"bottles", bottles},
            {"completion_time", schedule.completionTime},
            {"conveyors", {ConveyorLoad(schedule.conveyor1), ConveyorLoad(schedule.conveyor2)}}};
}

void WriteMember(TBufferedWriter& out, const char* key, const nlohmann::json& value) {
    out.Write(nlohmann::json(key).dump());
    out.Put(':');
    out.Write(value.dump());
}

} // namespace

void TJsonReport::BeginTask(const TTask& task, bool loaded) {
    bottleCount_ = task.Count();
    out_.Put('{');
    WriteMember(out_, "loaded", loaded);
    out_.Put(',');
    WriteMember(out_, "bottles", BottleList(task.bottles, bottleCount_));
    out_.Put(',');
    WriteMember(out_, "times", TimeTable(task.times));
    if (parts_.log) {
        out_.Write(",\"log\":[");
    }
    firstLine_ = true;
}

void TJsonReport::AddLine(std::string_view /*text*/, const TBottleArray& order, std::int32_t time) {
    char number[MaxDecimalLength];
    out_.Write(firstLine_ ? "{\"order\":[" : ",{\"order\":[");
    firstLine_ = false;
    for (int slot = 1; slot <= bottleCount_; ++slot) {
        if (slot > 1) {
            out_.Put(',');
        }
        out_.Write({number, WriteDecimal(number, order[slot])});
    }
    out_.Write("],\"time\":");
    out_.Write({number, WriteDecimal(number, time)});
    out_.Put('}');
}

void TJsonReport::EndTask(const std::optional<TSearchResult>& result,
                          const std::optional<TSchedule>& schedule) {
    const bool found = result && result->found;
    out_.Write(parts_.log ? "]," : ",");
    WriteMember(out_, "best_time", found ? nlohmann::json(result->bestTime) : nlohmann::json());
    out_.Put(',');
    WriteMember(out_, "best_order",
                found ? BottleList(result->bestOrder, bottleCount_) : nlohmann::json());
    out_.Put(',');
    WriteMember(out_, "result", result ? nlohmann::json(result->text) : nlohmann::json());
    if (parts_.schedule) {
        out_.Put(',');
        out_.Write("\"schedule\":");
        out_.Write(schedule ? ScheduleObject(*schedule).dump() : "null");
    }
    out_.Write("}\n");
}

void TJsonReport::WriteError(TBufferedWriter& out, int code, const std::string& message) {
    const nlohmann::json error = {{"error", {{"code", code}, {"message", message}}}};
    out.Write(error.dump());
    out.Put('\n');
}
