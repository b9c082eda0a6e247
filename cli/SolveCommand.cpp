#include "SolveCommand.h"

#include "AtomicFile.h"
#include "BestSearch.h"
#include "EInOutError.h"
#include "GanttChart.h"
#include "JsonReport.h"
#include "OrderSearch.h"
#include "Schedule.h"
#include "ScheduleTable.h"
#include "TaskData.h"
#include "UCommon.h"
#include "ULoad.h"

#include <optional>

namespace {

constexpr std::string_view ProgramName = "bottles-solve";

void WriteMessage(TBufferedWriter& err, std::string_view fileName, std::string_view message) {
    err.Write(ProgramName);
    err.Write(": ");
    err.Write(fileName);
    err.Write(": ");
    err.Write(message);
    err.Put('\n');
}

int Finish(int status, TBufferedWriter& out) {
    return out.Flush() ? status : ExitCode::OutputFailed;
}

// The search's result text: the full search with its orders on log, or with --best the same
// result found directly (or, for a task the walk cannot answer, by the full search unlogged).
// Log is a TSearchLog (one call per order) or a TTextLog (the lines as text).
template <typename Log>
std::string Solve(const TSolveOptions& options, Log& log, TBufferedWriter& err) {
    if (!options.best) {
        return RunSearch(log);
    }
    const std::string_view notice = WalkFallbackNotice(CheckWalkPremise());
    if (!notice.empty()) {
        WriteMessage(err, options.fileName, notice);
        err.Flush(); // the full search may take long: say why before it starts
    }
    return RunBestSearch();
}

// A picture only makes sense for times that run forward and do not wrap around; for other tasks
// nothing is written.
bool DrawGantt(const TSolveOptions& options, const TSchedule& schedule, TBufferedWriter& err) {
    const std::string& picture = *options.ganttFile;
    switch (CheckWalkPremise()) {
    case TWalkPremise::Holds:
        break;
    case TWalkPremise::NegativeTime:
        WriteMessage(err, picture, "рисунок не записан: в таблице есть отрицательное время");
        return false;
    case TWalkPremise::SumsMayWrap:
        WriteMessage(err, picture,
                     "рисунок не записан: сумма времён всех бутылок больше 2147483647");
        return false;
    }
    TAtomicFile file(picture);
    if (file.IsOpen()) {
        WriteGanttChart(file.Writer(), schedule);
        if (file.Commit()) {
            return true;
        }
    }
    err.Write(ProgramName);
    err.Write(": ");
    err.Write(file.Error());
    err.Put('\n');
    return false;
}

} // namespace

int RunSolveCommand(const TSolveOptions& options, TBufferedWriter& out, TBufferedWriter& err) {
    bool loaded = false;
    try {
        loaded = LoadTask(options.fileName, Times, Bottles);
    } catch (const EInOutError& error) {
        if (options.json) {
            TJsonReport::WriteError(out, error.Code(), error.what());
        } else {
            WriteMessage(err, options.fileName, error.what());
        }
        return Finish(ExitCode::ReadError, out);
    }

    if (!loaded) {
        WriteMessage(err, options.fileName,
                     "файл кончается после списка бутылок: нет таблицы времён");
    }
    if (options.json) {
        TJsonReport report(out, {.log = !options.best, .schedule = options.schedule});
        report.BeginTask(loaded);
        std::optional<std::string> result;
        std::optional<TSchedule> schedule;
        if (loaded) {
            result = Solve(options, report, err);
            if (BottleCount > 0) {
                schedule = ScheduleOf(BestOrder, BottleCount);
            }
        }
        report.EndTask(result, loaded && BottleCount > 0, schedule);
    } else if (loaded) {
        // The log lines go straight into the output buffer.
        const std::string result = Solve(options, static_cast<TTextLog&>(out), err);
        out.Write(result);
        out.Put('\n');
        if (options.schedule) {
            out.Put('\n');
            WriteScheduleTable(out, ScheduleOf(BestOrder, BottleCount));
        }
    }

    int status = loaded ? ExitCode::Solved : ExitCode::NoTimeTable;
    if (loaded && options.ganttFile &&
        !DrawGantt(options, ScheduleOf(BestOrder, BottleCount), err)) {
        status = ExitCode::PictureNotWritten;
    }
    return Finish(status, out);
}

int RunBottlesSolve(const std::vector<std::string_view>& arguments, TBufferedWriter& out,
                    TBufferedWriter& err) {
    const TCommandLine command = ParseCommandLine(arguments);
    if (std::holds_alternative<TShowHelp>(command)) {
        out.Write(UsageText());
        return Finish(ExitCode::Solved, out);
    }
    if (const auto* usageError = std::get_if<TUsageError>(&command)) {
        err.Write(ProgramName);
        err.Write(": ");
        err.Write(usageError->message);
        err.Put('\n');
        err.Write(UsageText());
        return ExitCode::Usage;
    }
    return RunSolveCommand(std::get<TSolveOptions>(command), out, err);
}
