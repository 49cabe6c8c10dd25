// LastRowRules.cpp: the row hint's rules L1-L3 for the bottom row: the empty cell is parked in the last
// cell, then each target is carried left round a loop of the two bottom rows by a fixed sequence.
#include "engine/Log.h"
#include "hints/HintRowRun.h"

namespace {

// Z is the last cell, Z↑ the cell above it, g the target's goal cell, g↑ the cell above g.
struct LoopCells {
    int Z, Zup, g, gup;
};

LoopCells CellsOf(const HintRowRun& run) {
    return {run.cachePos, run.cachePos - run.Cols, run.cachePosGoal, run.cachePosGoal - run.Cols};
}

// d even: d / 2 turns carry the target halfway; it is lifted, carried the rest of the way in the
// penultimate row, and the loop turns back, dropping it into g.
eng::Routine EvenSequence(HintRowRun& run) {
    const LoopCells c = CellsOf(run);
    const int half = run.distanceCol / 2;
    for (run.i1 = 0; run.i1 < half; ++run.i1) {
        co_await run.Tap(c.Zup);
        co_await run.Tap(c.gup);
        co_await run.Tap(c.g);
        co_await run.Tap(c.Z);
    }
    co_await run.Tap(c.Zup);
    co_await run.Tap(c.gup + half);
    co_await run.Push();
    co_await run.Tap(c.g);
    for (run.i1 = 0; run.i1 < half; ++run.i1) {
        co_await run.Tap(c.gup);
        co_await run.Tap(c.Zup);
        co_await run.Tap(c.Z);
        co_await run.Tap(c.g);
    }
    co_await run.Push();
    co_await run.Tap(c.Zup);
    co_await run.Tap(c.Z);
}

eng::Routine OneColumnSequence(HintRowRun& run) {
    const LoopCells c = CellsOf(run);
    co_await run.Tap(c.Zup);
    co_await run.Tap(c.gup);
    run.distanceCol = 0;
    co_await run.Tap(c.g);
    co_await run.Tap(c.Z);
    co_await run.Tap(c.Zup);
    co_await run.Tap(c.gup);
    co_await run.Push();
    co_await run.Tap(c.g + 1);
    co_await run.Tap(c.gup + 1);
    co_await run.Tap(c.Zup);
    co_await run.Tap(c.Z);
    co_await run.Tap(c.g);
    co_await run.Push();
    co_await run.Tap(c.Zup);
    co_await run.Tap(c.Z);
}

// d odd, 3 or more.
eng::Routine OddSequence(HintRowRun& run) {
    const LoopCells c = CellsOf(run);
    const int h = (run.distanceCol - 1) / 2;
    const int targetCol = run.posTarget.col;
    co_await run.Tap(c.Zup);
    co_await run.Tap(c.gup);
    co_await run.Tap(c.g);
    run.distanceCol -= 1;
    co_await run.Tap(c.Z);
    for (run.i2 = 0; run.i2 < h; ++run.i2) {
        co_await run.Tap(c.Zup);
        co_await run.Tap(c.gup);
        co_await run.Tap(c.g);
        co_await run.Tap(c.Z);
    }
    co_await run.Tap(c.Zup);
    co_await run.Tap(c.gup + h);
    co_await run.Push();
    run.i1 = 0;
    if (targetCol == run.Cols - 2) {
        run.Trace("cột target ở vị trí Cols - 2");
        co_await run.Tap(c.g);
        co_await run.Tap(c.gup);
        co_await run.Tap(c.Zup);
        co_await run.Tap(c.Z);
        co_await run.Tap(c.g + h);
        co_await run.TapAboveEmpty();
        run.i1 = h;
    } else {
        co_await run.TapRightOfEmpty();
        co_await run.TapAboveEmpty();
        run.i1 = h + 1;
    }
    co_await run.Tap(c.Zup);
    for (run.i2 = 0; run.i2 < run.i1; ++run.i2) {
        co_await run.Tap(c.Z);
        co_await run.Tap(c.g);
        co_await run.Tap(c.gup);
        co_await run.Tap(c.Zup);
    }
    co_await run.Tap(c.Z);
}

}  // namespace

eng::Routine LastRowRules(HintRowRun& run) {
    run.Trace("hàng cần hoàn thành là hàng cuối cùng");
    const int lastCell = run.Cols * run.Rows() - 1;
    if (run.Cols == 3) {
        // With the rows above complete, the two tiles of a solvable bottom row already stand in order.
        run.Trace("map này có 3 cột");
        co_await run.Tap(lastCell);  // L1
        co_return;
    }
    run.Trace("map này có nhiều hơn 3 cột");
    run.cachePos = run.LiveEmptyCell();
    run.cachePosGoal = run.valueJigsaw - 1;
    if (run.cachePos != lastCell) {
        run.Trace("Empty không phải ô cuối cùng");
        co_await run.Tap(lastCell);  // L2
        co_return;
    }
    run.Trace("Empty là ô cuối cùng");
    run.distanceCol = run.posTarget.col - run.posGoal.col;  // L3
    const int d = run.distanceCol;
    run.Trace(
        (d % 2 != 0 ? "cột target cách cột đích 1 số lẻ và cách: " : "cột target cách cột đích 1 số chẵn và cách: ") +
        std::to_string(d));
    if (d % 2 == 0) {
        co_await EvenSequence(run);
    } else if (d == 1) {
        eng::Log::Info("distanceCol == 1");
        co_await OneColumnSequence(run);
    } else {
        eng::Log::Info("distanceCol > 1");
        co_await OddSequence(run);
    }
}
