#include "TaskFileWriter.h"

#include "ReplaceFile.h"
#include "SequenceToText.h"

#include <string>
#include <string_view>

namespace bottles {

namespace {

// The line that ends every line of the file: the reader ends a line at CR only.
constexpr std::string_view LineEnd = "\r\n";

void AppendTimeRow(std::string& bytes, const TTimeRow& row) {
    bytes += NumbersToText(row.items);
    bytes += LineEnd;
}

} // namespace

std::string TaskFileBytes(const TTask& task) {
    std::string bytes = SequenceToText(task.bottles, task.Count());
    bytes += LineEnd;
    for (int conveyor = 1; conveyor <= ConveyorCount; ++conveyor) {
        AppendTimeRow(bytes, task.times[conveyor]);
    }
    return bytes;
}

std::optional<std::string> SaveTaskFile(const std::string& path, const TTask& task,
                                        const std::vector<std::string>& taskFiles) {
    return ReplaceFile(path, TaskFileBytes(task), taskFiles);
}

} // namespace bottles
