// Unit search runs at each keystroke; the conversion table at each conversion.
#include <benchmark/benchmark.h>

#include "catalogue/catalogue.hpp"
#include "catalogue/unit_search.hpp"
#include "engine/table/conversion_table.hpp"

using namespace tanikon;

namespace {

// From a miss through a one-letter query that hits hundreds of units.
constexpr const char* kQueries[] = {"xyzzy", "坪", "tsubo", "ＫＧＦ／ｃｍ２", "ft", "m", "ン"};

void BM_SearchUnits(benchmark::State& state) {
    catalogue::PrepareUnitSearch();
    const char* query = kQueries[state.range(0)];
    state.SetLabel(query);
    for (auto _ : state) benchmark::DoNotOptimize(catalogue::SearchUnits(query));
}
BENCHMARK(BM_SearchUnits)->DenseRange(0, std::size(kQueries) - 1)->Unit(benchmark::kMicrosecond);

// The quantity with the most units, from its first unit, notes and all.
void BM_ConversionTableOfTheLargestQuantity(benchmark::State& state) {
    ConversionRequest request;
    request.quantities = &catalogue::Directory();
    size_t most = 0;
    for (const catalogue::Page& page : catalogue::Pages())
        for (size_t i = 0; i < page.items.size(); ++i)
            if (size_t n = catalogue::UnitLabels(page.index, static_cast<int>(i)).size(); n > most) {
                most = n;
                request.page = page.index;
                request.item = static_cast<int>(i);
            }
    request.from = 0;
    request.input = "1.5";
    state.SetLabel(std::to_string(most) + " units");
    for (auto _ : state) benchmark::DoNotOptimize(BuildConversionTable(request));
}
BENCHMARK(BM_ConversionTableOfTheLargestQuantity)->Unit(benchmark::kMicrosecond);

}  // namespace
