// PenultimateRowRules.cpp: the row hint's rules P1-P16 for the last row but one, with the lift, the
// corner lift and the even- and odd-distance column procedures.
#include "hints/HintRowRun.h"

namespace {

const char* const labelH = "vị trí hàng của target trùng với vị trí hàng của Goal";
const char* const labelK = "vị trí hàng của Empty khác với vị trí hàng của Target";
const char* const labelJ = "vị trí hàng của target khác với vị trí hàng của Goal";
const char* const labelM = "vị trí cột của Target trùng với vị trí cột của Goal";

// P8: the target stands below G; the empty cell has just risen into cachePos, dropping a placed tile. The
// row is shifted left to let the target up, then shifted back and the dropped tile lifted home.
eng::Routine Lift(HintRowRun& run) {
    const ColRow G = run.posGoal;
    co_await run.Tap(G);
    co_await run.Push();
    co_await run.TapRightOfEmpty();
    co_await run.TapAboveEmpty();
    co_await run.Tap(run.cachePos);
    co_await run.TapBelowEmpty();
    co_await run.Tap(ColRow{G.col, run.LiveEmpty().row});
    co_await run.Tap(G);
    co_await run.Push();
}

// P10: the row's last tile stands below G = (C - 1, R - 2); the empty cell has just risen into cachePos.
eng::Routine CornerLift(HintRowRun& run) {
    co_await run.Tap(run.posGoal);
    co_await run.Push();
    co_await run.TapLeftOfEmpty();
    co_await run.TapAboveEmpty();
    co_await run.Tap(run.cachePos);
    co_await run.TapBelowEmpty();
}

// P16, even distance: shift passes turn the two rows until the target stands below posLeftGoal, which is
// lifted in; the settle loop then turns the penultimate row right until the target reaches G.
eng::Routine EvenDistance(HintRowRun& run) {
    const ColRow G = run.posGoal;
    while (run.posTarget.col != run.posLeftGoal.col) {
        run.Trace("cột Target khác cột LeftTarget");
        run.Trace("posTarget: " + HintRowRun::Text(run.posTarget));
        run.Trace("posLeftGoal: " + HintRowRun::Text(run.posLeftGoal));
        co_await run.Tap(ColRow{0, run.posEmpty.row - 1});
        co_await run.Tap(G);
        co_await run.Tap(ColRow{G.col, G.row + 1});
        co_await run.Tap(ColRow{0, run.posTarget.row});
        run.ReadPositions();
        run.posLeftGoal.col -= 1;
    }
    co_await run.Tap(ColRow{0, run.posEmpty.row - 1});
    co_await run.Tap(run.posLeftGoal);
    co_await run.Push();
    // The first test uses P from before the push, which is never G.
    while (run.posTarget != G) {
        co_await run.Tap(ColRow{G.col, G.row + 1});
        co_await run.Tap(G);
        co_await run.Tap(ColRow{0, G.row});
        co_await run.TapBelowEmpty();
        run.posTarget = run.board.GetIndexColRow(run.valueJigsaw);
    }
    run.Trace("DONE");
}

void ReadTargetAndFirst(HintRowRun& run) {
    run.posTarget = run.board.GetIndexColRow(run.valueJigsaw);
    run.posFirstJigsaw = run.board.GetIndexColRow(run.valueJigsaw - 1);
}

// P16, odd distance: the rows turn until the target stands below F, the row's previous tile; it is lifted
// in beside F and the rows turn back until the placed tiles and the target stand on their cells.
eng::Routine OddDistance(HintRowRun& run) {
    const ColRow G = run.posGoal;
    run.cachePos = run.Cell(ColRow{run.posEmpty.col, run.posEmpty.row - 1});
    run.posFirstJigsaw = run.board.GetIndexColRow(run.valueJigsaw - 1);
    if (run.posTarget.col != run.posFirstJigsaw.col) {
        run.Trace("cột của Target khác với cột của FirstJigsaw");
        co_await run.Tap(run.cachePos);
        co_await run.Tap(run.posFirstJigsaw);
        ReadTargetAndFirst(run);
        while (run.posTarget.col != run.posFirstJigsaw.col) {
            run.Trace("cột của Target vẫn khác với cột của FirstJigsaw");
            co_await run.TapBelowEmpty();
            co_await run.Tap(ColRow{0, run.posTarget.row});
            co_await run.Tap(run.cachePos);
            co_await run.Tap(run.posFirstJigsaw);
            ReadTargetAndFirst(run);
        }
    }
    run.Trace("cột của Target trùng với cột của FirstJigsaw");
    const ColRow F = run.posFirstJigsaw;
    co_await run.TapBelowEmpty();
    co_await run.Tap(ColRow{0, run.posTarget.row});
    co_await run.Tap(run.cachePos);
    co_await run.Tap(ColRow{F.col + 1, F.row});
    co_await run.Push();
    co_await run.Tap(ColRow{G.col, G.row + 1});
    co_await run.Tap(G);
    co_await run.Tap(run.cachePos);
    co_await run.TapBelowEmpty();
    co_await run.Tap(ColRow{F.col + 1, F.row + 1});
    co_await run.TapAboveEmpty();
    co_await run.Tap(run.cachePos);
    co_await run.TapBelowEmpty();
    while (true) {
        run.posTarget = run.board.GetIndexColRow(run.valueJigsaw);
        if (run.posTarget == G) break;
        co_await run.Tap(ColRow{G.col, G.row + 1});
        co_await run.Tap(G);
        co_await run.Tap(run.cachePos);
        co_await run.TapBelowEmpty();
    }
    run.posFirstJigsaw = ColRow{0, 0};
    run.posLeftGoal = ColRow{0, 0};
    co_await HintRowRun::Frame();
}

// P5-P10: the target stands in the bottom row directly below its goal.
eng::Routine TargetBelowGoal(HintRowRun& run) {
    const ColRow P = run.posTarget, G = run.posGoal, E = run.posEmpty;
    run.Trace(labelM);
    if (E == G) {
        run.Trace("vị trí của Empty trùng với vị trí của Goal");
        co_await run.Push();  // P5
        co_return;
    }
    run.Trace("vị trí của Empty khác với vị trí của Goal");
    if (E.row == G.row) {
        run.Trace("vị trí hàng của Empty trùng với vị trí của Goal");
        co_await run.Tap(G);  // P6
        co_return;
    }
    run.Trace("vị trí hàng của Empty khác với vị trí của Goal");
    if (E.col > P.col) {
        run.Trace("Empty nằm bên phải Target");
        co_await run.Tap(ColRow{E.col, G.row});  // P7
        co_return;
    }
    run.Trace("Empty nằm bên trái Target");
    run.cachePos = run.LiveEmptyCell() - run.Cols;
    if (!run.IsLastTileOfRow()) {
        run.Trace("Target không phải jigsaw cuối cùng của hàng");
        co_await run.Tap(run.cachePos);  // P8
        co_await Lift(run);
    } else if (P.col == run.LiveEmpty().col + 1) {
        run.Trace("Target là jigsaw cuối cùng của hàng");
        run.Trace("Empty nằm liền kề và bên trái Target");
        co_await run.Tap(ColRow{0, run.LiveEmpty().row});  // P9: away from the target, so that P10 applies
        co_await HintRowRun::Frame();
    } else {
        run.Trace("Target là jigsaw cuối cùng của hàng");
        run.Trace("Empty nằm bên trái và không liền kề Target");
        co_await run.Tap(run.cachePos);  // P10
        co_await CornerLift(run);
    }
}

}  // namespace

eng::Routine PenultimateRowRules(HintRowRun& run) {
    run.Trace("hàng cần hoàn thành là hàng áp chót");
    const ColRow P = run.posTarget, G = run.posGoal, E = run.posEmpty;

    if (P.row == G.row) {
        run.Trace(labelH);
        if (E.row == P.row) {
            run.Trace("vị trí hàng của Empty trùng với vị trí hàng của Target");
            if (E.col < P.col) {
                run.Trace("Empty nằm bên trái Target");
                co_await run.Push();  // P1
            } else {
                run.Trace("Empty nằm bên phải Target");
                co_await run.Tap(ColRow{E.col, P.row + 1});  // P2
            }
        } else {
            run.Trace(labelK);
            if (E.col == G.col) {
                run.Trace("vị trí cột của Empty trùng với vị trí cột của Goal");
                co_await run.Tap(G);  // P3
            } else {
                co_await run.Tap(ColRow{G.col, E.row});  // P4
            }
        }
        co_return;
    }

    run.Trace(labelJ);
    if (P.col == G.col) {
        co_await TargetBelowGoal(run);
    } else if (P.col > G.col) {
        run.Trace("Target nằm bên phải Goal");
        if (E.row == G.row) {
            run.Trace("Empty cùng hàng với Goal");
            co_await run.Tap(ColRow{P.col, E.row});  // P11
            co_await run.Push();
        } else {
            run.Trace("Empty khác hàng với Goal");
            if (E.col < P.col) {
                run.Trace("Empty nằm bên trái Target");
                co_await run.Tap(ColRow{G.col, E.row});  // P12
                co_await run.Tap(G);
            } else {
                run.Trace("Empty nằm bên phải Target");
                co_await run.Tap(ColRow{E.col, E.row - 1});  // P13
            }
        }
    } else {
        run.Trace("Target nằm bên trái Goal");
        if (E.row != P.row) {
            run.Trace("Empty khác hàng với Target");
            co_await run.Tap(ColRow{E.col, E.row + 1});  // P14
        } else {
            run.Trace("Empty cùng hàng với Target");
            if (E.col != 0) {
                run.Trace("Empty không phải cột đầu tiên");
                co_await run.Tap(ColRow{0, E.row});  // P15
            } else {
                run.Trace("Empty là cột đầu tiên");
                run.posLeftGoal = ColRow{G.col - 1, G.row};  // P16
                run.Trace("======posTarget: " + HintRowRun::Text(P));
                run.Trace("======posLeftGoal: " + HintRowRun::Text(run.posLeftGoal));
                if ((run.posLeftGoal.col - P.col) % 2 != 0)
                    co_await OddDistance(run);
                else
                    co_await EvenDistance(run);
            }
        }
    }
}
