// Start-up reads of a 50 MB settings file: every key reread from the file
// (as the start-up did) against one snapshot of it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "engine/settings/window_settings.hpp"

using namespace tanikon;

namespace {

// 50 MB of key lines in a section the start-up does not read (0), or in
// the one it reads most (1), then the keys it does read.
const std::string& BigSettingsFile(int layout) {
    static std::string paths[2];
    std::string& path = paths[layout];
    if (!path.empty()) return path;
    path = "/tmp/tanikon-bench-" + std::to_string(::getpid()) + "-" + std::to_string(layout) + ".ini";
    std::string text = layout == 0 ? "[Junk]\r\n" : "[StartUp]\r\n";
    for (int i = 0; text.size() < 50'000'000; ++i) text += "Key" + std::to_string(i) + "=some value\r\n";
    text +=
        "[Form Size]\r\nWidth=500\r\nHeight=400\r\n[EditBox]\r\nFormat=1\r\nFloat=5\r\n"
        "[StartUp]\r\nTab=0\r\n[Const]\r\nGravity=9.8\r\n";
    std::ofstream(path, std::ios::binary) << text;
    std::atexit([] {
        for (const std::string& p : paths)
            if (!p.empty()) std::remove(p.c_str());
    });
    return path;
}

void BM_StartUpReadsEachKeyFromTheFile(benchmark::State& state) {
    ProfileFile profile(BigSettingsFile(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(ReadStartUpSettingsFrom(profile));
}
BENCHMARK(BM_StartUpReadsEachKeyFromTheFile)->Arg(0)->Arg(1)->ArgName("junkInStartUp")
    ->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_StartUpReadsOneSnapshot(benchmark::State& state) {
    ProfileFile profile(BigSettingsFile(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(ReadStartUpSettings(profile));
}
BENCHMARK(BM_StartUpReadsOneSnapshot)->Arg(0)->Arg(1)->ArgName("junkInStartUp")
    ->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
