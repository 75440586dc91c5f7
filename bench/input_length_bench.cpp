// Time against the length of what is typed, pasted or read, for every way
// text arrives: each should grow in a straight line (the reported BigO is
// N, and the time per byte stays flat from the shortest to the longest).
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "catalogue/catalogue.hpp"
#include "catalogue/unit_expression_names.hpp"
#include "catalogue/user_units.hpp"
#include "cli/batch.hpp"
#include "engine/render/render.hpp"
#include "engine/request/request.hpp"
#include "engine/table/conversion_table.hpp"
#include "engine/text/ascii_numbers.hpp"

using namespace tanikon;

namespace {

// A whole number of repeats of unit, n bytes or just under.
std::string Repeated(std::string_view unit, int64_t n) {
    std::string out;
    out.reserve(static_cast<size_t>(n));
    while (out.size() + unit.size() <= static_cast<size_t>(n)) out += unit;
    return out;
}

ConversionRequest LengthRequest(std::string input) {
    ConversionRequest request;
    request.quantities = &catalogue::Directory();
    request.item = 0;
    request.from = 0;
    request.to = 3;
    request.input = std::move(input);
    return request;
}

void Linear(benchmark::State& state, int64_t bytes) {
    state.SetBytesProcessed(state.iterations() * bytes);
    state.SetComplexityN(bytes);
}

// The window's input box: a paste of full-width text made ASCII, then the
// value with units read and converted, up to the most the window reads.
void BM_InputBox(benchmark::State& state) {
    const std::string text = Repeated("１尺２寸 ", state.range(0));
    const std::u32string pasted(text.begin(), text.end());  // its bytes stand in for characters
    ConversionRequest request = LengthRequest(AsciiNumberText(text));
    request.inputLimit = kWindowInputLimit;
    for (auto _ : state) {
        benchmark::DoNotOptimize(AsciiNumberText(pasted));
        benchmark::DoNotOptimize(RunConversion(request));
    }
    Linear(state, static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_InputBox)->RangeMultiplier(4)->Range(1 << 10, kWindowInputLimit)->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// A value with units as arithmetic: each name looked up once, every byte
// read once, up to a megabyte.
void BM_UnitExpression(benchmark::State& state) {
    const std::string text = Repeated("2 kN/mm2 * 3 m^2 + ", state.range(0)) + "0 N";
    const PhysicalConstants constants = PhysicalConstants::BuiltIn();
    for (auto _ : state) benchmark::DoNotOptimize(catalogue::EvaluateCatalogueExpression(text, constants));
    Linear(state, static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_UnitExpression)->RangeMultiplier(4)->Range(1 << 10, 1 << 20)->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// A number the history window sends: checked as a number, then converted.
void BM_HistorySentNumber(benchmark::State& state) {
    const std::string number = std::string(static_cast<size_t>(state.range(0)) - 1, '0') + "1";
    const ConversionRequest request = LengthRequest(number);
    for (auto _ : state) {
        Extended value;
        benchmark::DoNotOptimize(TryParseNumber(number, value));
        benchmark::DoNotOptimize(RunConversion(request));
    }
    Linear(state, state.range(0));
}
BENCHMARK(BM_HistorySentNumber)->RangeMultiplier(4)->Range(1 << 10, 1 << 20)->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// One batch request line holding a long sum.
void BM_BatchLine(benchmark::State& state) {
    static const cli::Environment env;
    const std::string sum = Repeated("1 m + ", state.range(0) - 64) + "1 m";
    const std::string line = R"({"page":0,"item":0,"from":0,"to":3,"input":")" + sum + "\"}\n";
    for (auto _ : state) {
        std::istringstream in(line);
        std::ostringstream out;
        cli::RunBatch(env, in, out);
        benchmark::DoNotOptimize(out.str());
    }
    Linear(state, static_cast<int64_t>(line.size()));
}
BENCHMARK(BM_BatchLine)->RangeMultiplier(4)->Range(1 << 10, 1 << 20)->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// The units file: one unit whose size is a long run of mixed units.
void BM_UnitsFileLine(benchmark::State& state) {
    const std::string text = "長さ: 長い = " + Repeated("1尺2寸 ", state.range(0)) + "\n";
    const PhysicalConstants constants = PhysicalConstants::BuiltIn();
    for (auto _ : state) {
        const catalogue::UserUnitsReport report = catalogue::CheckUserUnits(text, constants);
        if (report.loaded != 1) state.SkipWithError("the line was not read");
    }
    Linear(state, static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_UnitsFileLine)->RangeMultiplier(4)->Range(1 << 10, 1 << 20)->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// The conversion table of a long sum, every length unit and chain.
void BM_Table(benchmark::State& state) {
    ConversionRequest request = LengthRequest(Repeated("1 m + ", state.range(0)) + "1 m");
    request.collectNotes = false;
    for (auto _ : state) benchmark::DoNotOptimize(BuildConversionTable(request));
    Linear(state, static_cast<int64_t>(request.input.size()));
}
BENCHMARK(BM_Table)->RangeMultiplier(4)->Range(1 << 10, 1 << 20)->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
