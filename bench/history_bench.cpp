// The history model: an append must cost the same whatever the history
// already holds, and the log's read and write must stay near the plain cost
// of reading and writing the same bytes.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/history/history.hpp"
#include "engine/history/history_log.hpp"
#include "engine/settings/file_io.hpp"

using namespace tanikon;

namespace {

const std::string kLine = " 長さ：  1.5  m  =>  4.92  ft （フィート）";

// A temporary directory with a stored log of `lines` lines.
class StoredLog {
public:
    explicit StoredLog(std::size_t lines) {
        std::string pattern = (std::filesystem::temp_directory_path() / "tanikon-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        dir_ = pattern;
        History history(kHistoryUnlimited);
        for (std::size_t i = 0; i < lines; ++i) history.Append(kLine);
        WriteFileAtomically(path(), history.EncodedLog());
    }
    ~StoredLog() { std::filesystem::remove_all(dir_); }
    std::string path() const { return dir_ + "/user.log"; }

private:
    std::string dir_;
};

}  // namespace

// Appending to an unlimited history of 0, 1,000 and 1,000,000 lines. Each
// case starts from a heap handed back to the system, so that none reuses
// what the case before it freed: every case pays the first touch of each
// new line's memory alike.
static void BM_HistoryAppendUnlimited(benchmark::State& state) {
    malloc_trim(0);
    History history(kHistoryUnlimited);
    for (int64_t i = 0; i < state.range(0); ++i) history.Append(kLine);
    for (auto _ : state) history.Append(kLine);
    state.counters["lines"] = static_cast<double>(history.size());
}
// A fixed number of appends: the history grows with every one.
BENCHMARK(BM_HistoryAppendUnlimited)->Arg(0)->Arg(1000)->Arg(1000000)->Iterations(1000000);

// Appending to a full history of N lines: each append drops the oldest.
static void BM_HistoryAppendAtTheLimit(benchmark::State& state) {
    History history(static_cast<int>(state.range(0)));
    for (int64_t i = 0; i < state.range(0); ++i) history.Append(kLine);
    for (auto _ : state) history.Append(kLine);
}
BENCHMARK(BM_HistoryAppendAtTheLimit)->Arg(1000)->Arg(1000000)->Iterations(1000000);

// The yardstick for the two below: reading the log's bytes and writing
// them back, nothing else.
static void BM_LogPlainReadAndWrite(benchmark::State& state) {
    StoredLog log(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::optional<std::string> bytes = ReadFileBytes(log.path());
        WriteFileAtomically(log.path(), *bytes);
    }
}
BENCHMARK(BM_LogPlainReadAndWrite)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The first showing's merge of a stored log of N lines.
static void BM_HistoryMergeStoredLog(benchmark::State& state) {
    StoredLog log(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        History history(kHistoryUnlimited);
        history.Append(kLine);
        benchmark::DoNotOptimize(HistoryLog(log.path()).Merge(history));
    }
}
BENCHMARK(BM_HistoryMergeStoredLog)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The close of a run that converted once, with a stored log of N lines:
// read under the lock, merge, write.
static void BM_HistoryWriteLogAtClose(benchmark::State& state) {
    StoredLog log(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        History history(kHistoryUnlimited);
        HistoryLog store(log.path());
        history.Append(kLine);
        state.ResumeTiming();
        store.Write(history);
    }
}
BENCHMARK(BM_HistoryWriteLogAtClose)->Arg(1000000)->Unit(benchmark::kMillisecond);
