// SettingsBench.cpp: how long reading settings.json takes as its members grow: the time should grow with them
// in step, up to the largest file the game reads (1 MB).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "desktop/Settings.h"

namespace {

// A settings file with the ads group and `members` unknown members after it.
std::string SettingsText(long members) {
    std::string text = R"({"ads": {"fillRate": 0.5})";
    for (long i = 0; i < members; ++i) text += ",\"m" + std::to_string(i) + "\":0";
    return text + "}";
}

void ParseManyMembers(benchmark::State& state) {
    const std::string text = SettingsText(state.range(0));
    for (auto _ : state) {
        desktop::Settings settings;
        std::string error;
        std::vector<std::string> notes;
        benchmark::DoNotOptimize(desktop::ParseSettings(text, settings, error, notes));
    }
    state.SetComplexityN(state.range(0));
    state.counters["bytes"] = double(text.size());
}
BENCHMARK(ParseManyMembers)->RangeMultiplier(4)->Range(1250, 80000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
