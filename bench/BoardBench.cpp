// BoardBench.cpp: the cost of one move in play (the board model's move, slide set-up, re-ordering of the nodes,
// history and win test), of the board model's move alone, and of one shuffle, all on the largest board.
#include <benchmark/benchmark.h>

#include <memory>

#include "board/GameCtrll.h"
#include "board/GenMap.h"
#include "board/Shuffle.h"
#include "board/TouchCtrll.h"
#include "board/model/Board.h"
#include "engine/KeyValueStore.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "scenes/GameApp.h"
#include "screens/TutorialCtrll.h"

namespace {

constexpr int kCol = 12, kRow = 12;

// A cell of the empty cell's row (or column) other than the empty cell itself.
int RandomNeighbourCell(int empty, bool isRow) {
    const int c = empty % kCol, r = empty / kCol;
    if (isRow) {
        int other = c;
        while (other == c) other = eng::Random::Range(0, kCol);
        return r * kCol + other;
    }
    int other = r;
    while (other == r) other = eng::Random::Range(0, kRow);
    return other * kCol + c;
}

struct Game {
    eng::MemoryStore store;
    eng::World world{store};
    GameApp app{world, GameServices{}};
    GameCtrll* game = nullptr;

    Game() {
        eng::Random::Seed(5);
        app.Start();
        world.Tick(1.0 / 60);
        TutorialCtrll::instance->isDoneTut = true;
        TouchCtrll::instance->SetUp(false, true);
        game = GameCtrll::instance;
        game->InitLevel({nullptr, kCol, kRow});
    }
    // A move of the tile at `cell`, and the end of its slides as the next frame would bring it.
    void Move(int cell) {
        const MoveRequest request = game->isAllowMove(cell);
        game->MoveJigsaw(request);
        for (int moved : request.cells) world.tweens.Kill(game->trsfParentCube->GetChild(moved), true);
        world.tweens.Update();  // drops the finished tweens
    }
};

// Each iteration is two moves: one away and the same line back, which cuts the history back to where it was.
void BM_MoveWithWinTestAndHistory(benchmark::State& state) {
    Game g;
    for (int i = 0; i < state.range(0); ++i) g.Move(RandomNeighbourCell(g.game->GetIndexEmpty(), i % 2 == 0));
    const int before = static_cast<int>(g.game->pathMoves.size());
    bool isRow = true;
    for (auto _ : state) {
        const int from = g.game->GetIndexEmpty();
        g.Move(RandomNeighbourCell(from, isRow));
        g.Move(from);
        isRow = !isRow;
    }
    state.counters["history"] = before;
    state.counters["moves"] = benchmark::Counter(2.0 * state.iterations(), benchmark::Counter::kIsRate);
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_MoveWithWinTestAndHistory)->Arg(0)->Arg(1000)->Arg(5000);

// The rules alone: the request of a tap and the move, on the same walk as above but with no scene and no history.
void BM_BoardModelMove(benchmark::State& state) {
    Board board(kCol, kRow);
    eng::Random::Seed(5);
    bool isRow = true;
    for (auto _ : state) {
        const int from = board.EmptyCell().cell;
        board.Apply(board.isAllowMove(RandomNeighbourCell(from, isRow)));
        board.Apply(board.isAllowMove(from));
        isRow = !isRow;
    }
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_BoardModelMove);

void BM_ShuffleLargestBoard(benchmark::State& state) {
    GenMap map;
    map.Init(kCol, kRow);
    eng::Random::Seed(9);
    for (auto _ : state) benchmark::DoNotOptimize(ShuffleLayout(map, kCol, kRow));
}
BENCHMARK(BM_ShuffleLargestBoard);

}  // namespace

BENCHMARK_MAIN();
