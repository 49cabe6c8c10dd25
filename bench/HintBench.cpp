// HintBench.cpp: the row hint's cost: solving a random 11 x 11 board by repeated hints, and one frame of
// the frame loop with a hint routine resuming and tapping in it.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "hints/HintRow.h"
#include "tests/hints/support/HintHarness.h"

namespace {

constexpr int size = 11;

// Slides end at once, so that every frame resumes the routine; the trace and the history, which the game
// does not keep for the hint, are off.
std::unique_ptr<TestBoard> RandomBoard(HintHarness& harness, std::mt19937& rng) {
    const auto values = RandomSolvableValues(size, size, std::vector<int>(size * size, 0), rng);
    auto board = std::make_unique<TestBoard>(harness.world, size, size, values, false);
    board->keepTrace = false;
    board->allowAddPathMove = false;
    return board;
}

void SolveElevenByElevenByHints(benchmark::State& state) {
    HintHarness harness;
    std::mt19937 rng(7);
    long moves = 0, hints = 0, boards = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto board = RandomBoard(harness, rng);
        state.ResumeTiming();
        while (!board->IsSolved()) {
            harness.RunHintRow(*board);
            ++hints;
        }
        moves += board->moveCount;
        ++boards;
    }
    state.counters["moves/board"] = benchmark::Counter(static_cast<double>(moves) / boards);
    state.counters["hints/board"] = benchmark::Counter(static_cast<double>(hints) / boards);
}
BENCHMARK(SolveElevenByElevenByHints)->Unit(benchmark::kMillisecond);

// One frame in which the hint resumes, evaluates its rule and taps (the busiest kind of hint frame).
void FrameWithRowHint(benchmark::State& state) {
    HintHarness harness;
    std::mt19937 rng(11);
    auto board = RandomBoard(harness, rng);
    eng::RoutineHandle hint;
    for (auto _ : state) {
        if (!hint.IsRunning()) {
            state.PauseTiming();
            if (board->IsSolved()) board = RandomBoard(harness, rng);
            board->SetRunHint(true);
            hint = harness.host.StartRoutine(HintRow(*board));
            state.ResumeTiming();
        }
        harness.world.Tick(1.0 / 60.0);
    }
}
BENCHMARK(FrameWithRowHint);

// The same world's frame with no routine: what the hint adds is the difference.
void FrameWithoutHint(benchmark::State& state) {
    HintHarness harness;
    std::mt19937 rng(11);
    auto board = RandomBoard(harness, rng);
    for (auto _ : state) harness.world.Tick(1.0 / 60.0);
}
BENCHMARK(FrameWithoutHint);

}  // namespace
