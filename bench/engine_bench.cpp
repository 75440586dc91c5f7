/*
 * Times the engine's stages with Google Benchmark, from single steps to a whole request. It covers
 * rendering one value in the general style, noting values of an ordinary and of a far magnitude,
 * parsing one number string, one converter's Convert call with notes off and on, and RunConversion
 * over a complete request. Each case feeds a fixed input, so runs stay comparable.
 */
#include <benchmark/benchmark.h>

#include "catalogue/catalogue.hpp"
#include "engine/render/render.hpp"
#include "engine/request/request.hpp"

using namespace tanikon;

static void BM_RenderNumberGeneral(benchmark::State& state) {
    Extended v(3.28083989501312335958L);
    for (auto _ : state) benchmark::DoNotOptimize(RenderNumber(v, NumberStyle::General, 3, 3));
}
BENCHMARK(BM_RenderNumberGeneral);

static void BM_NoteNumber(benchmark::State& state) {
    Extended v(133.32236842105263157894L);
    for (auto _ : state) benchmark::DoNotOptimize(NoteNumber(v));
}
BENCHMARK(BM_NoteNumber);

// Beyond the magnitudes whose digits are computed in integers: the C
// library's printing, for comparison.
static void BM_NoteNumberFarMagnitude(benchmark::State& state) {
    Extended v(1.3332236842105263157894E300L);
    for (auto _ : state) benchmark::DoNotOptimize(NoteNumber(v));
}
BENCHMARK(BM_NoteNumberFarMagnitude);

static void BM_ParseNumber(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ParseNumber("12345.6789e-3"));
}
BENCHMARK(BM_ParseNumber);

static void BM_LengthConversion(benchmark::State& state) {
    const UnitConverter* length = catalogue::FindConverter(0, 0);
    PhysicalConstants c = PhysicalConstants::BuiltIn();
    // A nonzero argument turns the sink on, so the two registered cases differ only in whether
    // notes are collected.
    NoteSink notes(state.range(0) != 0);
    Extended v(1.5L);
    for (auto _ : state) {
        // The context is built inside the timed loop, so its construction is part of each measured
        // conversion.
        ConversionContext ctx{0, 9, c, notes, std::nullopt};
        benchmark::DoNotOptimize(length->Convert(v, ctx));
    }
}
BENCHMARK(BM_LengthConversion)->Arg(0)->Arg(1)->ArgName("notes");

static void BM_WholeRequest(benchmark::State& state) {
    ConversionRequest request;
    request.quantities = &catalogue::Directory();
    request.page = 0;
    request.item = 0;
    request.from = 0;
    request.to = 9;
    request.input = "1.5";
    request.historyLimit = 0;
    // The request is built once and reused unchanged, so each iteration repeats the same
    // conversion of "1.5".
    for (auto _ : state) benchmark::DoNotOptimize(RunConversion(request));
}
BENCHMARK(BM_WholeRequest);

BENCHMARK_MAIN();
