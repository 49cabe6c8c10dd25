// ArtBench.cpp: how long the generated art takes: full-size pictures of several styles, thumbnails, wood.
#include <benchmark/benchmark.h>

#include "art/Pictures.h"

namespace {

void BM_Picture(benchmark::State& state) {
    int index = int(state.range(0)), width = int(state.range(1)), height = int(state.range(2));
    for (auto _ : state) benchmark::DoNotOptimize(art::GeneratePicture(index, width, height));
    state.SetLabel(art::PictureName(index));
}
BENCHMARK(BM_Picture)->Args({0, 1100, 1200})->Args({23, 1100, 1200})->Args({24, 1100, 1200})->Args({28, 1100, 1200})->Unit(benchmark::kMillisecond);

}  // namespace
