// ArtBench.cpp: how long the generated art takes: full-size pictures of several styles, thumbnails, wood, sounds.
#include <benchmark/benchmark.h>

#include "art/Pictures.h"
#include "art/Sounds.h"
#include "art/Wood.h"

namespace {

// The first picture of a theme, so that the benchmark follows the catalogue if it is reordered.
int FirstOf(const char* theme) {
    for (int i = 0; i < art::PictureCount(); ++i) {
        if (art::PictureTheme(i) == theme) return i;
    }
    return 0;
}

const char* const kThemes[] = {"landscape", "mountains",    "sea",     "night",   "fractal", "stained glass",
                               "mosaic",    "kaleidoscope", "mandala", "flowers", "city"};

// Args: theme index, width, height, threads. Real time, because pictures may be painted on several threads.
void BM_Picture(benchmark::State& state) {
    int index = FirstOf(kThemes[state.range(0)]);
    int width = int(state.range(1)), height = int(state.range(2)), threads = int(state.range(3));
    for (auto _ : state) benchmark::DoNotOptimize(art::GeneratePicture(index, width, height, threads));
    state.SetLabel(art::PictureName(index));
}
BENCHMARK(BM_Picture)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 10, 1), {1100}, {1200}, {1, 4}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_Picture)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 10, 1), {200}, {220}, {1, 4}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The slowest full picture of the whole catalogue sets what a player may wait for. Arg: threads.
void BM_AllPicturesFullSize(benchmark::State& state) {
    const int threads = int(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < art::PictureCount(); ++i)
            benchmark::DoNotOptimize(art::GeneratePicture(i, 1100, 1200, threads));
    }
    state.counters["pictures"] = art::PictureCount();
}
BENCHMARK(BM_AllPicturesFullSize)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_WoodTile(benchmark::State& state) {
    int size = int(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(art::GenerateWoodTile(size, 3, false));
}
BENCHMARK(BM_WoodTile)->Arg(128)->Arg(256)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WoodFrame(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(art::GenerateWoodFrame(1100, 1200, 60));
}
BENCHMARK(BM_WoodFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Effects(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& name : art::SoundEffectNames()) benchmark::DoNotOptimize(art::SoundEffect(name));
    }
}
BENCHMARK(BM_Effects)->Unit(benchmark::kMillisecond);

void BM_MusicLoop(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(art::SynthesiseMusicLoop(0));
}
BENCHMARK(BM_MusicLoop)->Unit(benchmark::kMillisecond);

}  // namespace
