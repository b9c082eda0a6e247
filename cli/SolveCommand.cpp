#include "SolveCommand.h"

#include "EInOutError.h"
#include "JsonReport.h"
#include "OrderSearch.h"
#include "TaskData.h"
#include "UCommon.h"
#include "ULoad.h"

#include <optional>

namespace {

constexpr std::string_view ProgramName = "bottles-solve";

// The window's search log, as lines on the output.
class TPlainLog : public TSearchLog {
public:
    explicit TPlainLog(TBufferedWriter& out) : out_(out) {}

    void AddLine(std::string_view text, const TBottleArray& /*order*/,
                 std::int32_t /*time*/) override {
        out_.Write(text);
        out_.Put('\n');
    }

private:
    TBufferedWriter& out_;
};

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
        TJsonReport report(out);
        report.BeginTask(loaded);
        std::optional<std::string> result;
        if (loaded) {
            result = RunSearch(report);
        }
        report.EndTask(result, loaded && BottleCount > 0);
    } else if (loaded) {
        TPlainLog log(out);
        const std::string result = RunSearch(log);
        out.Write(result);
        out.Put('\n');
    }
    return Finish(loaded ? ExitCode::Solved : ExitCode::NoTimeTable, out);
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
