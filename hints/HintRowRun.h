// HintRowRun.h: the values one run of the row hint keeps across its waits, and its primitive steps.
#pragma once

#include <string>

#include "engine/Routine.h"
#include "hints/HintBoard.h"

// P, G and E of the rules are posTarget, posGoal and posEmpty: copies that change only where positions are
// read. "The empty cell" without a letter is the board's live empty cell at the moment of a tap.
struct HintRowRun {
    explicit HintRowRun(HintBoard& b) : board(b) {}

    HintBoard& board;
    int row = 0;
    int Cols = 0;
    int valueJigsaw = 0;
    bool isLastJigsawInRow = false;
    int target = -1;  // tile index of the current target, valueJigsaw - 1
    ColRow posGoal;
    ColRow posTarget;
    ColRow posEmpty;
    int cachePos = 0;
    ColRow posLeftGoal;
    ColRow posFirstJigsaw;
    int cachePosGoal = 0;
    int distanceCol = 0;
    int i1 = 0;
    int i2 = 0;

    int Rows() const { return board.Rows(); }
    int Cell(ColRow p) const { return p.col + p.row * Cols; }
    ColRow GoalOf(int value) const { return {(value - 1) % Cols, (value - 1) / Cols}; }
    ColRow LiveEmpty() const { return board.GetIndexColRowEmpty(); }
    int LiveEmptyCell() const { return Cell(LiveEmpty()); }
    bool IsLastTileOfRow() const { return valueJigsaw % Cols == 0; }

    void ReadPositions();
    void Trace(const std::string& label) { board.DebugRed(label); }
    static std::string Text(ColRow p);  // "(3, 2)"

    // Each step ends when the routine may act again: a tap or a push waits until isBusyMove is false,
    // tested once per frame, so a tap that moved nothing costs one frame. A cell off the board is not tapped.
    eng::Routine Tap(int cell);
    eng::Routine Tap(ColRow p) { return Tap(Cell(p)); }
    eng::Routine Push() { return Tap(Cell(board.GetIndexColRow(valueJigsaw))); }
    eng::Routine TapBelowEmpty() { return Tap(LiveEmptyCell() + Cols); }
    eng::Routine TapAboveEmpty() { return Tap(LiveEmptyCell() - Cols); }
    eng::Routine TapLeftOfEmpty() { return Tap(LiveEmptyCell() - 1); }
    eng::Routine TapRightOfEmpty() { return Tap(LiveEmptyCell() + 1); }
    static eng::Routine Frame();  // a step without a tap
};

// The rules of the three kinds of row; each makes one step (or a fixed sequence), then the run re-evaluates.
eng::Routine UpperRowRules(HintRowRun& run);
eng::Routine PenultimateRowRules(HintRowRun& run);
eng::Routine LastRowRules(HintRowRun& run);
