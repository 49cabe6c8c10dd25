// HintRow.cpp: the row hint's flow: start, select, evaluate, placed, end, and the row-finish sequence.
#include "hints/HintRow.h"

#include <functional>

#include "hints/HintRowRun.h"

namespace {

// The smallest tile index not standing on its own cell, or C × R when the board is solved.
int FirstMisplacedTile(const HintRowRun& run) {
    const int count = run.Cols * run.Rows();
    int k = 0;
    while (k < count && run.Cell(run.board.GetIndexColRow(k + 1)) == k) ++k;
    return k;
}

// The row's last tile is parked on G = (C - 1, r + 1), below its goal. The row's first tile steps down
// out of the way, the row shifts left, the last tile rises into its goal, the tile that stood there drops
// below, and the row shifts back and its first tile returns.
eng::Routine RowFinish(HintRowRun& run) {
    const ColRow P = run.posTarget, G = run.posGoal;
    const ColRow E = run.LiveEmpty();
    // The sequence's first tap reaches only an empty cell in G's row or in the edge columns. Anywhere else
    // (below row r + 1, in an inner column) it first rises in its own column into row r + 1; that leaves
    // row r and the parked tile alone.
    if (E.row != G.row && E.col != 0 && E.col != run.Cols - 1) co_await run.Tap(ColRow{E.col, G.row});
    if (run.LiveEmpty().col == G.col)
        co_await run.Tap(ColRow{0, run.LiveEmpty().row});
    else
        co_await run.Tap(ColRow{0, G.row});
    co_await run.Tap(ColRow{0, P.row - 1});
    co_await run.Tap(ColRow{G.col, G.row - 1});
    co_await run.Push();
    co_await run.Tap(ColRow{G.col - 1, G.row});
    co_await run.Tap(ColRow{G.col - 1, G.row - 1});
    co_await run.Tap(ColRow{0, P.row - 1});
    co_await run.Tap(ColRow{0, G.row});
}

eng::Routine Rules(HintRowRun& run) {
    const int R = run.Rows();
    if (run.row < R - 2) return UpperRowRules(run);
    if (run.row == R - 2) return PenultimateRowRules(run);
    return LastRowRules(run);
}

void End(HintBoard& board) {
    board.ShowBoxHint(false);
    board.SetDurationMove(durationMoveNormal);
}

}  // namespace

eng::Routine HintRow(HintBoard& board) {
    HintRowRun run(board);
    run.Cols = board.Cols();
    const int first = FirstMisplacedTile(run);
    if (first == run.Cols * run.Rows()) {
        End(board);
        co_return;
    }
    run.row = first / run.Cols;
    board.SetDurationMove(durationMoveHintRow);
    const std::function<void(double)> setDuration = [&board](double seconds) { board.SetDurationMove(seconds); };
    board.GetTimeStepHint(setDuration);
    board.ShowBoxHint(true);

    // Started during a slide (a reward that arrives while one runs), the first tap would be refused and a
    // fixed sequence begun with it would go astray: the run begins once the slide is over.
    while (board.isBusyMove()) co_await HintRowRun::Frame();

    run.isLastJigsawInRow = false;
    run.valueJigsaw = run.row * run.Cols + 1;
    while (true) {
        run.target = run.valueJigsaw - 1;
        run.posGoal = run.GoalOf(run.valueJigsaw);
        run.ReadPositions();
        while (run.posTarget != run.posGoal && board.isRunHint()) {
            co_await Rules(run);
            run.ReadPositions();
            if (run.isLastJigsawInRow) run.posGoal = ColRow{run.posGoal.col, run.GoalOf(run.valueJigsaw).row + 1};
        }
        if (run.valueJigsaw / run.Cols != run.row) {
            board.DebugRed(std::string("isLastJigsawInRow: ") + (run.isLastJigsawInRow ? "True" : "False"));
            if (run.isLastJigsawInRow) co_await RowFinish(run);
            break;
        }
        ++run.valueJigsaw;
    }
    End(board);
}
