// The user's units file is read at every start: a long one must stay quick.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

#include "catalogue/user_units.hpp"
#include "engine/quantity_input/quantity_input.hpp"
#include "engine/request/request.hpp"
#include "catalogue/catalogue.hpp"

using namespace tanikon;

namespace {

// Lines of every form a file holds, in several quantities, each name new.
std::string UnitsFile(int lines) {
    static const char* const kForms[] = {
        "面積: 畳%d = 1.445 m2\n",      "長さ: 歩%d = 2尺5寸\n",          "動力: 馬%d = 745.7 W\n",
        "長さ: 棒%d = 10 ft 6 in\n",    "時間: 間%d = 1h30min\n",        "圧力: 圧%d = 3.5 kgf/cm2 + 1 atm\n",
        "質量: 俵%d = 60 kg\n",         "長さ: 歩幅%d = 75 cm\n",
    };
    std::string text;
    char line[128];
    for (int i = 0; i < lines; ++i) {
        std::snprintf(line, sizeof line, kForms[i % std::size(kForms)], i);
        text += line;
    }
    return text;
}

// Beyond the units a quantity takes, the rest of a long file is skipped
// and counted: 10^6 lines must still load well under a second.
void BM_LoadUserUnits(benchmark::State& state) {
    const std::string path = "/tmp/tanikon_bench_" + std::to_string(getpid()) + ".units";
    const std::string text = UnitsFile(static_cast<int>(state.range(0)));
    std::ofstream(path) << text;
    const PhysicalConstants constants = PhysicalConstants::BuiltIn();
    catalogue::UserUnitsReport report;
    for (auto _ : state) {
        report = catalogue::LoadUserUnits(path, constants);
        if (report.loaded == 0) state.SkipWithError("no unit loaded");
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["loaded"] = report.loaded;
    state.counters["skipped"] = report.skipped;
    state.SetItemsProcessed(state.iterations() * state.range(0));
    catalogue::ClearUserUnits();
    std::remove(path.c_str());
}
BENCHMARK(BM_LoadUserUnits)->Arg(100)->Arg(5000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// Reading a typed value with units, as the window and convert do.
void BM_ReadValueWithUnits(benchmark::State& state) {
    ConversionRequest request;
    request.quantities = &catalogue::Directory();
    request.item = 0;
    request.from = 0;
    request.to = 3;
    request.collectNotes = false;
    request.input = state.range(0) ? "5尺3寸2分" : "5.32";
    state.SetLabel(request.input);
    for (auto _ : state) benchmark::DoNotOptimize(RunConversion(request));
}
BENCHMARK(BM_ReadValueWithUnits)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
