// The search with its log written into memory, against the floor: copying the same log lines,
// already made, into the same kind of buffer.
#include "OrderSearch.h"
#include "SearchLog.h"
#include "TaskSetup.h"
#include "TextBuffer.h"

#include <array>
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace bottles {

namespace {

// The log of one search, made once: its lines and their total size.
struct ReadyLog {
    std::string text;
    std::vector<std::string_view> lines;
};

const ReadyLog& ReadyLogFor(int bottles) {
    static std::vector<std::pair<int, ReadyLog>> made;
    for (auto& [count, log] : made) {
        if (count == bottles) {
            return log;
        }
    }
    TTextBuffer log;
    RunSearch(BenchTask(MixedBottles(bottles)), log);
    auto& ready = made.emplace_back(bottles, ReadyLog{std::string(log.View()), {}}).second;
    std::string_view rest = ready.text;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        ready.lines.push_back(rest.substr(0, end + 1)); // with its line break
        rest.remove_prefix(end + 1);
    }
    return ready;
}

void SearchWithLog(benchmark::State& state) {
    const int bottles = static_cast<int>(state.range(0));
    const ReadyLog& ready = ReadyLogFor(bottles);
    const TTask task = BenchTask(MixedBottles(bottles));
    TTextBuffer log;
    log.Reserve(ready.text.size());
    RunSearch(task, log); // touches the buffer's pages once, outside the timing
    for (auto _ : state) {
        log.Clear();
        benchmark::DoNotOptimize(RunSearch(task, log));
        benchmark::ClobberMemory();
    }
    state.counters["orders"] = static_cast<double>(ready.lines.size());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(ready.text.size()));
}

// Text into the log as the search puts a line there: into the room it hands out.
void CopyInto(TTextLog& log, std::string_view text) {
    text.copy(log.Space(text.size()).data(), text.size());
    log.Commit(text.size());
}

void CopyReadyLines(benchmark::State& state) {
    const ReadyLog& ready = ReadyLogFor(static_cast<int>(state.range(0)));
    TTextBuffer buffer;
    buffer.Reserve(ready.text.size());
    CopyInto(buffer, ready.text); // touches the buffer's pages once, outside the timing
    for (auto _ : state) {
        buffer.Clear();
        for (const std::string_view line : ready.lines) {
            CopyInto(buffer, line);
        }
        benchmark::DoNotOptimize(buffer.View().data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(ready.text.size()));
}

// The search alone: its log goes round one small buffer that stays in the cache, which shows
// how much of SearchWithLog is the search and how much is writing memory.
class CacheLog : public TTextLog {
public:
    std::span<char> Space(std::size_t /*minimum*/) override { return buffer_; }
    void Commit(std::size_t /*size*/) override {}

private:
    std::array<char, std::size_t{1} << 16> buffer_{};
};

void SearchIntoCache(benchmark::State& state) {
    const TTask task = BenchTask(MixedBottles(static_cast<int>(state.range(0))));
    CacheLog log;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RunSearch(task, log));
    }
}

BENCHMARK(SearchWithLog)->Arg(10)->Arg(11)->Unit(benchmark::kMillisecond);
BENCHMARK(CopyReadyLines)->Arg(10)->Arg(11)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchIntoCache)->Arg(10)->Arg(11)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace bottles

BENCHMARK_MAIN();
