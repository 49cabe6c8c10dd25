// HintBoard.h: what the hints need of the play controller: the board, a tap on a cell, the trace hook,
// the move history, and the controller's hint fields (overlay, slide duration, isRunHint).
#pragma once

#include <functional>
#include <string>

// A board position: column and row, row 0 at the top.
struct ColRow {
    int col = -1;
    int row = -1;
    friend bool operator==(ColRow, ColRow) = default;
};

// Slide durations: a player's slide, a row hint's and an undo hint's.
inline constexpr double durationMoveNormal = 0.18;
inline constexpr double durationMoveHintRow = 0.068;
inline constexpr double durationMoveUndoHint = 0.08;

class HintBoard {
public:
    virtual ~HintBoard() = default;

    virtual int Cols() const = 0;
    virtual int Rows() const = 0;
    // Where the tile bearing valueJigsaw (tile index valueJigsaw - 1) stands now.
    virtual ColRow GetIndexColRow(int valueJigsaw) const = 0;
    // The empty cell as the controller last set it: during a slide it still gives the old cell.
    virtual ColRow GetIndexColRowEmpty() const = 0;
    virtual bool isBusyMove() const = 0;
    virtual bool isComplete() const = 0;

    // A press on the tile node standing on cell (0 <= cell < Cols() * Rows()): the node's onMouseDown,
    // that is Click_Jigsaw, exactly as if the player pressed it.
    virtual void Tap(int cell) = 0;
    // Whether the node on cell is active: the empty cell's own node is not.
    virtual bool IsCellNodeActive(int cell) const = 0;
    // The trace hook: every decision of the row hint passes its label here.
    virtual void DebugRed(const std::string& label) = 0;

    // The move history, read backward by the undo hint.
    virtual int PathMoveCount() const = 0;
    virtual int BeforeEmpty(int index) const = 0;
    virtual void ClearPathMoves() = 0;
    virtual void SetAllowAddPathMove(bool allow) = 0;

    // The controller's hint fields.
    virtual void SetDurationMove(double seconds) = 0;
    virtual bool IsBoxHintShown() const = 0;
    virtual void ShowBoxHint(bool shown) = 0;
    virtual bool isRunHint() const = 0;
    virtual void SetRunHint(bool running) = 0;
    // Asks the QA tool for its step time; it calls back only when it exists and its field holds a number.
    virtual void GetTimeStepHint(const std::function<void(double)>& callBack) = 0;
};
