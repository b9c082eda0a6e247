#include "SolveCommand.h"

#include "BestSearch.h"
#include "EInOutError.h"
#include "GanttChart.h"
#include "JsonReport.h"
#include "OrderSearch.h"
#include "ReplaceFile.h"
#include "Schedule.h"
#include "ScheduleTable.h"
#include "ULoad.h"

#include <optional>

namespace {

constexpr std::string_view ProgramName = "bottles-solve";

// Every message of the program: "bottles-solve: [SUBJECT: ]MESSAGE", one line on err.
void WriteMessage(TBufferedWriter& err, std::string_view subject, std::string_view message) {
    err.Write(ProgramName);
    err.Write(": ");
    if (!subject.empty()) {
        err.Write(subject);
        err.Write(": ");
    }
    err.Write(message);
    err.Put('\n');
}

int Finish(int status, TBufferedWriter& out) {
    return out.Flush() ? status : ExitCode::OutputFailed;
}

// The search's result: the full search with its orders on log, or with --best the same result
// found directly (or, for a task the walk cannot answer, by the full search unlogged). Log is a
// TSearchLog (one call per order) or a TTextLog (the lines as text).
template <typename Log>
TSearchResult Solve(const TSolveOptions& options, const TTask& task, Log& log,
                    TBufferedWriter& err) {
    if (!options.best) {
        return RunSearch(task, log);
    }
    const TWrapPremise premise = CheckWrapPremise(task);
    if (premise == TWrapPremise::Holds) {
        return RunBestSearch(task);
    }
    WriteMessage(err, options.fileName,
                 std::string(WrapNotice(premise)) +
                     ": быстрый точный расчёт неприменим, идёт полный перебор порядков");
    err.Flush(); // the full search may take long: say why before it starts
    return RunUnloggedSearch(task);
}

// A picture only makes sense for times that run forward and do not wrap around; for other tasks
// nothing is written.
bool DrawGantt(const TSolveOptions& options, const TTask& task, const TSchedule& schedule,
               TBufferedWriter& err) {
    const std::string& picture = *options.ganttFile;
    if (const TWrapPremise premise = CheckWrapPremise(task); premise != TWrapPremise::Holds) {
        WriteMessage(err, picture, "рисунок не записан: " + std::string(WrapNotice(premise)));
        return false;
    }
    if (HasNegativeTime(task)) {
        WriteMessage(err, picture, "рисунок не записан: в таблице есть отрицательное время");
        return false;
    }
    // Never over the task file itself, whatever name or link leads to it.
    if (const auto failure = ReplaceFile(picture, GanttChartSvg(schedule), {options.fileName})) {
        WriteMessage(err, picture, "рисунок не записан: " + *failure);
        return false;
    }
    return true;
}

} // namespace

int RunSolveCommand(const TSolveOptions& options, TBufferedWriter& out, TBufferedWriter& err) {
    TTask task;
    bool loaded = false;
    try {
        loaded = LoadTask(options.fileName, task);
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
    std::optional<TSearchResult> result;
    if (options.json) {
        TJsonReport report(out, {.log = !options.best, .schedule = options.schedule});
        report.BeginTask(task, loaded);
        std::optional<TSchedule> schedule;
        if (loaded) {
            result = Solve(options, task, report, err);
            if (result->found) {
                schedule = ScheduleOf(task, result->bestOrder);
            }
        }
        report.EndTask(result, schedule);
    } else if (loaded) {
        // The log lines go straight into the output buffer.
        result = Solve(options, task, static_cast<TTextLog&>(out), err);
        out.Write(result->text);
        out.Put('\n');
        if (options.schedule) {
            out.Put('\n');
            WriteScheduleTable(out, ScheduleOf(task, result->bestOrder));
        }
    }

    int status = loaded ? ExitCode::Solved : ExitCode::NoTimeTable;
    if (result && options.ganttFile &&
        !DrawGantt(options, task, ScheduleOf(task, result->bestOrder), err)) {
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
        WriteMessage(err, {}, usageError->message);
        err.Write(UsageText());
        return ExitCode::Usage;
    }
    return RunSolveCommand(std::get<TSolveOptions>(command), out, err);
}
