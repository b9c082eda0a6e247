// LoadTask on a task file whose first line holds 50 MB of values that are no bottle types, so
// that every value is read, converted and dropped. bench/run sets this against `wc -w`.
#include "Task.h"
#include "ULoad.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace bottles {

namespace {

std::string LongLineFile() {
    const char* fromRun = std::getenv("BOTTLES_BENCH_LONG_LINE");
    if (fromRun != nullptr) {
        return fromRun;
    }
    static const std::string made = [] {
        const auto path = std::filesystem::temp_directory_path() / "bottles-bench-long-line.txt";
        constexpr std::size_t Size = std::size_t{50} << 20;
        if (!std::filesystem::exists(path) || std::filesystem::file_size(path) < Size) {
            std::ofstream file(path, std::ios::binary);
            const std::string block = [] {
                std::string values;
                for (int i = 0; i < 4096; ++i) {
                    values += std::to_string(4 + i % 996) + ' ';
                }
                return values;
            }();
            for (std::size_t written = 0; written < Size; written += block.size()) {
                file << block;
            }
            file << "1\r\n3 5 2\r\n4 1 6\r\n";
        }
        return path.string();
    }();
    return made;
}

void LoadLongLine(benchmark::State& state) {
    const std::string file = LongLineFile();
    const auto size = static_cast<std::int64_t>(std::filesystem::file_size(file));
    for (auto _ : state) {
        TTask task;
        benchmark::DoNotOptimize(LoadTask(file, task));
    }
    state.SetBytesProcessed(state.iterations() * size);
}

BENCHMARK(LoadLongLine)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace bottles

BENCHMARK_MAIN();
