// HintPlayBench.cpp: the row hint played on the real board in the headless host: solving a random 11 x 11
// board by repeated hints, slides included and frames stepped as fast as they come, and the cost of one frame
// with the hint routine in it.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "board/GameCtrll.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "sim/HintCommands.h"
#include "sim/Script.h"
#include "sim/Session.h"
#include "tests/hints/support/HintHarness.h"

namespace {

constexpr int kSize = 11;

struct Host {
    eng::LogCapture log;  // a win outside the level list logs an error each time
    std::ostringstream out;
    Session session{std::make_unique<eng::MemoryStore>(), out};
    CommandRegistry registry = AllCommands();

    // A numbers level of kSize x kSize on a uniformly drawn solvable layout, its tiles grown in.
    void NewBoard(std::mt19937& rng) {
        const int count = kSize * kSize;
        std::string script = "classic " + std::to_string(kSize) + " " + std::to_string(kSize) + "\nrun 0.5\nlayout";
        for (int v : RandomSolvableValues(kSize, kSize, std::vector<int>(count, 0), rng))
            script += " " + std::to_string(v == 0 ? count : v);
        std::istringstream in(script + "\n");
        std::ostringstream errors;
        if (RunScript(session, registry, in, errors) != kExitOk) std::abort();
    }
    GameCtrll& Game() const { return *GameCtrll::instance; }
};

// Arg 1: the game as it plays, every move recorded in the history (with its search for an earlier equal
// layout); arg 0: the same with recording off, so that the difference is what the history costs.
void BM_SolveElevenByElevenByHintsInHost(benchmark::State& state) {
    eng::Random::Seed(3);
    Host host;
    std::mt19937 rng(7);
    long moves = 0, frames = 0, history = 0, boards = 0;
    for (auto _ : state) {
        state.PauseTiming();
        host.NewBoard(rng);
        host.Game().isAllowAddPathMove = state.range(0) == 1;
        const auto startFrame = host.session.world.time.frameCount;
        state.ResumeTiming();
        while (!host.Game().isComplete) {
            std::vector<int> taps;
            std::string error;
            if (!RunRowHint(host.session, taps, error)) {
                state.SkipWithError(error.c_str());
                return;
            }
        }
        state.PauseTiming();
        moves += host.Game().move_count;
        frames += host.session.world.time.frameCount - startFrame;
        history += static_cast<long>(host.Game().pathMoves.size());
        ++boards;
        state.ResumeTiming();
    }
    state.counters["moves/board"] = static_cast<double>(moves) / boards;
    state.counters["frames/board"] = static_cast<double>(frames) / boards;
    state.counters["history/board"] = static_cast<double>(history) / boards;
}
// The same three boards for both args.
BENCHMARK(BM_SolveElevenByElevenByHintsInHost)->Arg(1)->Arg(0)->Iterations(3)->Unit(benchmark::kMillisecond);

// One frame of the game scene while a row hint plays on 11 x 11: the routine's resumption, its rule and tap
// when the slide is over, the slide's tweens and the rest of the scene. A new hint starts when one ends.
void BM_FrameWithRowHint(benchmark::State& state) {
    eng::Random::Seed(3);
    Host host;
    std::mt19937 rng(11);
    host.NewBoard(rng);
    for (auto _ : state) {
        if (!host.Game().IsHintRowRunning()) {
            state.PauseTiming();
            if (host.Game().isComplete) host.NewBoard(rng);
            host.Game().ActiveHintRow();
            state.ResumeTiming();
        }
        host.session.Frames(1);
    }
}
BENCHMARK(BM_FrameWithRowHint);

// The same scene's frame on an 11 x 11 board with no hint: what the hint adds is the difference.
void BM_FrameWithoutHint(benchmark::State& state) {
    eng::Random::Seed(3);
    Host host;
    std::mt19937 rng(11);
    host.NewBoard(rng);
    for (auto _ : state) host.session.Frames(1);
}
BENCHMARK(BM_FrameWithoutHint);

}  // namespace

BENCHMARK_MAIN();
