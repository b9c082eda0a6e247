#include "SolveCommand.h"

#include "BestOrderWalk.h"
#include "BestSearch.h"
#include "CommandLine.h"
#include "CountText.h"
#include "EInOutError.h"
#include "Explain.h"
#include "ExplainText.h"
#include "GanttChart.h"
#include "JohnsonText.h"
#include "JsonReport.h"
#include "Landscape.h"
#include "LandscapeText.h"
#include "MemoryReserve.h"
#include "NoTimeTable.h"
#include "OrderEvaluation.h"
#include "OrderOption.h"
#include "OrderSearch.h"
#include "OrderText.h"
#include "ProgramMessage.h"
#include "ReadErrorText.h"
#include "ReplaceFile.h"
#include "Schedule.h"
#include "ScheduleTable.h"
#include "Sensitivity.h"
#include "SensitivityText.h"
#include "SizeGuard.h"
#include "TerminalText.h"
#include "ULoad.h"
#include "Warnings.h"
#include "WrapNotice.h"

#include <new>
#include <optional>
#include <unistd.h>

namespace bottles {

namespace {

constexpr std::string_view ProgramName = "bottles-solve";
constexpr std::string_view StandardInputSubject = "стандартный ввод";
// The task file as the picture's writer must recognise it when it comes from standard input.
constexpr std::string_view StandardInputFile = "/proc/self/fd/0";
constexpr std::string_view NoTimeTableText = NoTimeTableMessage;

void WriteMessage(TBufferedWriter& err, std::string_view subject, std::string_view message) {
    WriteProgramMessage(err, ProgramName, subject, message);
}

void WriteWarnings(TBufferedWriter& err, std::string_view subject,
                   const std::vector<TWarning>& warnings) {
    for (const TWarning& warning : warnings) {
        WriteMessage(err, subject, "предупреждение: " + warning.message);
    }
}

// The lines of --count.
std::string CountReport(const TSearchSize& size) {
    return "Порядков в полном переборе: " + CountText(size.orders.produced, size.orders.exact) +
           "\nРазличных порядков: " + GroupedDigits(size.orders.distinct) +
           "\nРазмер журнала: " + ByteSizeText(size.logBytes, size.logBytesExact) + "\n";
}

int Finish(int status, TBufferedWriter& out) {
    return out.Flush() ? status : ExitCode::OutputFailed;
}

// One run over a loaded task.
class TSolveRun {
public:
    TSolveRun(const TSolveOptions& options, TBufferedWriter& out, TBufferedWriter& err)
        : options_(options), out_(out), err_(err),
          subject_(options.ReadsStandardInput() ? StandardInputSubject : options.fileName),
          subjectPrefix_(std::string(ProgramName) + ": " + EscapedForTerminal(subject_) + ": ") {}

    // Run, ended where memory runs out.
    int Answer() {
        try {
            return Run();
        } catch (const std::bad_alloc&) {
            return EndOutOfMemory();
        }
    }

    int Run() {
        bool loaded = false;
        try {
            loaded = Load();
        } catch (const EInOutError& error) {
            warnings_ = FormatTrapWarnings(traps_);
            WriteWarnings(err_, subject_, warnings_);
            if (options_.json) {
                TJsonReport::WriteError(out_, error.Code(), error.what(), warnings_, error.Place());
            } else {
                WriteMessage(err_, {}, ReadErrorText(subject_, error));
            }
            return Finish(ExitCode::ReadError, out_);
        }
        warnings_ = FormatTrapWarnings(traps_);
        WriteWarnings(err_, subject_, warnings_);
        err_.Flush(); // before a search that may take long

        if (!loaded) {
            WriteMessage(err_, subject_, NoTimeTableText);
            if (options_.json) {
                json_.BeginTask(task_, false, std::string(NoTimeTableText));
                json_.NoResult();
                json_.End(warnings_);
            }
            return Finish(ExitCode::NoTimeTable, out_);
        }
        if (options_.order) {
            if (const auto mismatch = OrderMismatch(task_, *options_.order)) {
                // A usage error, though it shows only once the task is read; a JSON caller
                // gets it as a file that cannot be read.
                if (options_.json) {
                    TJsonReport::WriteError(out_, ExitCode::Usage, *mismatch, warnings_);
                } else {
                    WriteMessage(err_, {}, *mismatch);
                    err_.Write(UsageHint);
                    err_.Put('\n');
                }
                return Finish(ExitCode::Usage, out_);
            }
        }
        if (options_.count) {
            return Count();
        }
        return Solve();
    }

private:
    // What has been written stays, so the answer ends after the last part that was whole; the
    // message is made without allocating.
    int EndOutOfMemory() {
        if (options_.json) {
            try {
                json_.EndWithError(ExitCode::OutOfMemory, std::string(OutOfMemoryMessage),
                                   warnings_);
            } catch (const std::bad_alloc&) {
                // The object stays open: the status and the message say why.
            }
        }
        const int status = Finish(ExitCode::OutOfMemory, out_);
        err_.Write(subjectPrefix_);
        err_.Write(OutOfMemoryMessage);
        err_.Put('\n');
        err_.Flush();
        return status;
    }

    bool Load() {
        if (options_.ReadsStandardInput()) {
            return LoadTaskFromDescriptor(STDIN_FILENO, task_, traps_);
        }
        return LoadTask(options_.fileName, task_, traps_);
    }

    int Count() {
        const TSearchSize size = SearchSizeOf(task_, MaxExactCountBottles);
        if (options_.json) {
            json_.BeginTask(task_, true, std::nullopt);
            json_.Member("count", CountJson(size));
            json_.End(warnings_);
        } else {
            out_.Write(CountReport(size));
        }
        return Finish(ExitCode::Solved, out_);
    }

    int Solve() {
        const TWrapPremise premise = CheckWrapPremise(task_);
        const bool walk = options_.best && premise == TWrapPremise::Holds;
        if (!walk && task_.Count() > 0) {
            const TGuardVerdict verdict = GuardSearch(task_, options_.maxOrders);
            if (!verdict.allowed) {
                return Refuse(verdict.size, premise);
            }
        }
        if (options_.best && !walk) {
            WriteMessage(err_, subject_,
                         std::string(WrapNotice(premise)) +
                             ": быстрый точный расчёт неприменим, идёт полный перебор порядков");
            err_.Flush(); // the full search may take long: say why before it starts
        }

        TSearchResult result;
        if (options_.json) {
            json_.BeginTask(task_, true, std::nullopt);
            if (!options_.best) {
                json_.BeginLog();
                result = RunSearch(task_, static_cast<TSearchLog&>(json_));
                json_.EndLog();
            } else {
                result = walk ? RunBestOrderWalk(task_) : RunUnloggedSearch(task_);
            }
        } else if (!options_.best) {
            // The log lines go straight into the output buffer.
            result = RunSearch(task_, static_cast<TTextLog&>(out_));
        } else {
            result = walk ? RunBestOrderWalk(task_) : RunUnloggedSearch(task_);
        }

        const std::vector<TWarning> wrapWarnings = WrapWarnings(
            task_, premise, result, {.log = !options_.best, .schedule = options_.schedule});
        WriteResult(result, premise);
        WriteWarnings(err_, subject_, wrapWarnings);
        if (options_.json) {
            warnings_.insert(warnings_.end(), wrapWarnings.begin(), wrapWarnings.end());
            json_.End(warnings_);
        }

        int status = ExitCode::Solved;
        if (options_.ganttFile) {
            // A run whose output failed stops before the picture: with its result lost, the
            // picture would be all that is left of it.
            out_.Flush();
            if (!DrawGantt(ScheduleOf(task_, result.bestOrder), premise)) {
                status = ExitCode::PictureNotWritten;
            }
        }
        return Finish(status, out_);
    }

    // Part by part, each worked out and then written whole: where memory runs out on the way,
    // the parts before it are the answer so far. Before each, the memory reserve is held again
    // where an earlier part found another way past a failure (the landscape's estimate).
    void WriteResult(const TSearchResult& result, TWrapPremise premise) {
        if (options_.json) {
            WriteJsonResult(result);
            return;
        }
        out_.Write(result.text);
        out_.Put('\n');
        if (options_.explain) {
            TMemoryReserve::Refill();
            const std::optional<TExplanation> explanation = Explain(task_);
            WritePart(ExplanationText(task_, explanation, premise));
            const std::string johnson = JohnsonText(task_, explanation);
            if (!johnson.empty()) {
                WritePart(johnson);
            }
        }
        if (options_.schedule) {
            TMemoryReserve::Refill();
            WritePart(result.found ? ScheduleTableText(ScheduleOf(task_, result.bestOrder))
                                   : std::string(NoScheduleText) + '\n');
        }
        if (options_.order) {
            TMemoryReserve::Refill();
            const TBottleArray order = OrderArray(task_, *options_.order);
            WritePart(OrderEvaluationText(task_, order, EvaluateOrder(task_, order), premise));
        }
        if (options_.landscape) {
            const std::optional<TLandscape> landscape = Landscape();
            WritePart(LandscapeText(task_, landscape, premise));
        }
        if (options_.sensitivity) {
            TMemoryReserve::Refill();
            WritePart(SensitivityText(task_, SensitivityOf(task_), premise));
        }
    }

    // A part of the plain answer after an empty line.
    void WritePart(const std::string& text) {
        out_.Put('\n');
        out_.Write(text);
    }

    void WriteJsonResult(const TSearchResult& result) {
        json_.Result(result);
        if (options_.explain) {
            TMemoryReserve::Refill();
            json_.Member("explain", ExplanationJson(task_, Explain(task_)));
        }
        if (options_.schedule) {
            TMemoryReserve::Refill();
            std::optional<TSchedule> schedule;
            if (result.found) {
                schedule = ScheduleOf(task_, result.bestOrder);
            }
            json_.Member("schedule", ScheduleJson(schedule));
        }
        if (options_.order) {
            TMemoryReserve::Refill();
            const TBottleArray order = OrderArray(task_, *options_.order);
            json_.Member("order", OrderEvaluationJson(task_, order, EvaluateOrder(task_, order)));
        }
        if (options_.landscape) {
            const std::optional<TLandscape> landscape = Landscape();
            json_.Member("landscape", LandscapeJson(task_, landscape));
        }
        if (options_.sensitivity) {
            TMemoryReserve::Refill();
            json_.Member("sensitivity", SensitivityJson(task_, SensitivityOf(task_)));
        }
    }

    // The landscape, and the reserve again after an exact count that ran out of memory.
    std::optional<TLandscape> Landscape() {
        TMemoryReserve::Refill();
        std::optional<TLandscape> landscape = LandscapeOf(task_);
        TMemoryReserve::Refill();
        return landscape;
    }

    int Refuse(const TSearchSize& size, TWrapPremise premise) {
        const std::string text = RefusalText(size, *options_.maxOrders, premise, options_.best);
        WriteMessage(err_, subject_, text);
        if (options_.json) {
            json_.BeginTask(task_, true, text);
            json_.NoResult();
            json_.Member("count", CountJson(size));
            json_.End(warnings_);
        }
        return Finish(ExitCode::SearchRefused, out_);
    }

    // A picture only makes sense for times that run forward and do not wrap around; for other
    // tasks nothing is written.
    bool DrawGantt(const TSchedule& schedule, TWrapPremise premise) {
        const std::string& picture = *options_.ganttFile;
        if (premise != TWrapPremise::Holds) {
            WriteMessage(err_, picture, "рисунок не записан: " + std::string(WrapNotice(premise)));
            return false;
        }
        if (HasNegativeTime(task_)) {
            WriteMessage(err_, picture, "рисунок не записан: в таблице есть отрицательное время");
            return false;
        }
        // Never over the task file itself, whatever name or link leads to it.
        const std::string taskFile =
            options_.ReadsStandardInput() ? std::string(StandardInputFile) : options_.fileName;
        const TOpenOutputs outputs{.standardOutput = out_.Descriptor(),
                                   .standardError = err_.Descriptor()};
        if (const auto failure =
                ReplaceFile(picture, GanttChartSvg(schedule), {taskFile}, outputs)) {
            WriteMessage(err_, picture, "рисунок не записан: " + *failure);
            return false;
        }
        return true;
    }

    const TSolveOptions& options_;
    TBufferedWriter& out_;
    TBufferedWriter& err_;
    std::string subject_;
    // "bottles-solve: SUBJECT: ", made beforehand for the message that memory ran out.
    std::string subjectPrefix_;
    TTask task_;
    TFormatTraps traps_;
    std::vector<TWarning> warnings_;
    TJsonReport json_{out_};
};

} // namespace

int RunSolveCommand(const TSolveOptions& options, TBufferedWriter& out, TBufferedWriter& err) {
    return TSolveRun(options, out, err).Answer();
}

int RunBottlesSolve(const std::vector<std::string_view>& arguments, TBufferedWriter& out,
                    TBufferedWriter& err) {
    try {
        const TCommandLine command = ParseCommandLine(arguments);
        if (std::holds_alternative<TShowHelp>(command)) {
            out.Write(UsageText());
            return Finish(ExitCode::Solved, out);
        }
        if (std::holds_alternative<TShowVersion>(command)) {
            out.Write(VersionText());
            out.Put('\n');
            return Finish(ExitCode::Solved, out);
        }
        if (const auto* usageError = std::get_if<TUsageError>(&command)) {
            WriteMessage(err, {}, usageError->message);
            err.Write(UsageHint);
            err.Put('\n');
            return ExitCode::Usage;
        }
        return RunSolveCommand(std::get<TSolveOptions>(command), out, err);
    } catch (const std::bad_alloc&) {
        // Before the run had its own answer to end (the options, the run's parts): the message
        // alone, made without allocating.
        err.Write(ProgramName);
        err.Write(": ");
        err.Write(OutOfMemoryMessage);
        err.Put('\n');
        err.Flush();
        return ExitCode::OutOfMemory;
    } catch (const EOutputFailed& failure) {
        ReportOutputFailure(err, ProgramName, failure);
        return ExitCode::OutputFailed;
    }
}

} // namespace bottles
