// UpperRowRules.cpp: the row hint's rules U1-U25 for every row above the last two, with last-tile mode
// and the go-around.
#include "hints/HintRowRun.h"

namespace {

const char* const labelA = "vị trí hàng của target khác với vị trí hàng Goal";
const char* const labelB = "vị trí cột của target khác với vị trí cột của Goal";
const char* const labelD = "vị trí cột của target trùng với vị trí cột của Goal";
const char* const sameCol = "Empty cùng cột target";
const char* const above = "Empty nằm trên target";
const char* const below = "Empty nằm dưới target";
const char* const rightCol = "Empty nằm ở cột bên phải target";
const char* const leftCol = "Empty nằm ở cột bên trái target";
const char* const sameRow = "Empty cùng hàng với target";
const char* const otherRow = "Empty khác hàng với target";

// From U18: the target stands below G = (C - 1, row + 1) and the empty cell has just stepped left of the
// column; it rises beside G, enters G, and the target is pushed up into it.
eng::Routine GoAround(HintRowRun& run) {
    const ColRow G = run.posGoal;
    co_await run.Tap(ColRow{G.col - 1, G.row});
    co_await run.Tap(G);
    co_await run.Push();
    co_await HintRowRun::Frame();
}

// Target right of its goal column (U5-U11): pushed up from above or left from its left.
eng::Routine TargetRightOfGoal(HintRowRun& run) {
    const ColRow P = run.posTarget, G = run.posGoal, E = run.posEmpty;
    run.Trace("vị trí cột của target nằm bên phải Goal");
    if (E.col == P.col) {
        run.Trace(sameCol);
        if (E.row < P.row) {
            run.Trace(above);
            co_await run.Push();  // U5
        } else {
            run.Trace(below);
            co_await run.Tap(ColRow{G.col, E.row});  // U6
        }
    } else if (E.col > P.col) {
        run.Trace(rightCol);
        if (E.row == P.row) {
            run.Trace(sameRow);
            co_await run.TapAboveEmpty();  // U7
        } else {
            run.Trace(otherRow);
            co_await run.Tap(ColRow{P.col, E.row});  // U8
        }
    } else {
        run.Trace(leftCol);
        if (E.row == P.row) {
            run.Trace(sameRow);
            co_await run.Push();  // U9
        } else if (E.row > P.row) {
            run.Trace(below);
            co_await run.Tap(ColRow{E.col, P.row});  // U10
        } else {
            run.Trace(above);
            co_await run.Tap(ColRow{P.col, E.row});  // U11
        }
    }
}

// Target left of its goal column (U12-U16): pushed right from its right.
eng::Routine TargetLeftOfGoal(HintRowRun& run) {
    const ColRow P = run.posTarget, G = run.posGoal, E = run.posEmpty;
    run.Trace("vị trí cột của target nằm bên trái Goal");
    if (E.col == P.col) {
        run.Trace(sameCol);
        co_await run.Tap(ColRow{G.col, E.row});  // U12
    } else if (E.col > P.col) {
        run.Trace(rightCol);
        if (E.row == P.row) {
            run.Trace(sameRow);
            co_await run.Push();  // U13
        } else {
            run.Trace(otherRow);
            co_await run.Tap(ColRow{E.col, P.row});  // U14
        }
    } else {
        run.Trace(leftCol);
        if (E.row == P.row) {
            run.Trace(sameRow);
            const int downward = run.LiveEmptyCell() + run.Cols;  // U15, upward from the bottom row
            co_await run.Tap(downward < run.Cols * run.Rows() ? downward : run.LiveEmptyCell() - run.Cols);
        } else {
            run.Trace(otherRow);
            co_await run.Tap(ColRow{G.col, E.row});  // U16
        }
    }
}

// Target in its goal column (U17-U25): pushed up from above; from below the empty cell goes round.
eng::Routine TargetInGoalColumn(HintRowRun& run) {
    const ColRow P = run.posTarget, G = run.posGoal, E = run.posEmpty;
    if (E.col == P.col) {
        run.Trace(sameCol);
        if (E.row < P.row) {
            run.Trace(above);
            co_await run.Push();  // U17
        } else {
            run.Trace(below);
            if (run.isLastJigsawInRow) {
                co_await run.TapLeftOfEmpty();  // U18
                co_await GoAround(run);
            } else {
                co_await run.TapRightOfEmpty();  // U19
            }
        }
    } else if (E.col > P.col) {
        run.Trace(rightCol);
        if (E.row > P.row) {
            run.Trace(below);
            co_await run.Tap(ColRow{E.col, G.row});  // U20
        } else if (E.row < P.row) {
            run.Trace(above);
            co_await run.Tap(ColRow{G.col, E.row});  // U21
        } else {
            run.Trace(sameRow);
            co_await run.TapAboveEmpty();  // U22
        }
    } else {
        run.Trace(leftCol);
        if (E.row != P.row) {
            run.Trace(E.row > P.row ? below : above);
            co_await run.Tap(ColRow{P.col, E.row});  // U23
        } else {
            run.Trace(sameRow);
            if (P.row == run.Rows() - 1) {
                run.Trace("hàng target là hàng cuối cùng và lớn hơn hàng Goal từ 2 đơn vị trở lên");
                co_await run.TapAboveEmpty();  // U24
            } else {
                run.Trace("không phải hàng cuối cùng");
                if (run.isLastJigsawInRow)
                    co_await run.TapAboveEmpty();  // U25
                else
                    co_await run.TapBelowEmpty();
            }
        }
    }
}

}  // namespace

eng::Routine UpperRowRules(HintRowRun& run) {
    run.Trace("hàng cần hoàn thành không phải là 2 hàng cuối cùng");
    const ColRow P = run.posTarget, G = run.posGoal, E = run.posEmpty;

    // The last two tiles of a row cannot be placed one by one: the last one is parked below its goal and
    // lifted in by the row-finish sequence, unless a single push up puts it in place.
    const bool pushesStraightIn = E == G && P == ColRow{G.col, G.row + 1};
    if (run.IsLastTileOfRow() && !run.isLastJigsawInRow && !pushesStraightIn) {
        run.isLastJigsawInRow = true;
        co_await HintRowRun::Frame();
        co_return;
    }

    if (P.row == G.row) {
        if (E == G)
            co_await run.Push();  // U1
        else if (E.row == P.row)
            co_await run.TapBelowEmpty();  // U2
        else if (E.col != G.col)
            co_await run.Tap(ColRow{G.col, E.row});  // U3
        else
            co_await run.Tap(G);  // U4
        co_return;
    }
    run.Trace(labelA);
    if (P.col != G.col) {
        run.Trace(labelB);
        if (P.col > G.col)
            co_await TargetRightOfGoal(run);
        else
            co_await TargetLeftOfGoal(run);
    } else {
        run.Trace(labelD);
        co_await TargetInGoalColumn(run);
    }
}
