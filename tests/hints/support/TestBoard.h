// TestBoard.h: the board model seen by the hints, for their tests and benchmarks: a tap is the model's move,
// recorded in the model's history; each slide keeps the board busy for durationMove seconds on the frame clock
// (or ends at once), and the controller's hint fields are plain members.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "board/model/Board.h"
#include "board/model/PathMove.h"
#include "engine/World.h"
#include "hints/HintBoard.h"

class TestBoard : public HintBoard {
public:
    // values: the tile value on each cell in reading order, 0 for the empty cell (std::invalid_argument unless
    // each value of the board stands once). With timedSlides false a slide ends at once, so a step costs one frame.
    TestBoard(eng::World& world, int cols, int rows, const std::vector<int>& values, bool timedSlides = true);
    TestBoard(const TestBoard&) = delete;
    TestBoard& operator=(const TestBoard&) = delete;
    ~TestBoard() override;

    int Cols() const override { return board.Col(); }
    int Rows() const override { return board.Row(); }
    ColRow GetIndexColRow(int valueJigsaw) const override;
    ColRow GetIndexColRowEmpty() const override { return posEmpty; }
    bool isBusyMove() const override { return busy; }
    bool isComplete() const override { return complete; }
    void Tap(int cell) override;
    bool IsCellNodeActive(int cell) const override { return board.TileAt(cell) != board.EmptyTile(); }
    void DebugRed(const std::string& label) override {
        if (keepTrace) trace.push_back(label);
    }
    int PathMoveCount() const override { return static_cast<int>(pathMoves.size()); }
    int BeforeEmpty(int index) const override { return pathMoves[index].beforeEmpty; }
    void ClearPathMoves() override { pathMoves.clear(); }
    void SetAllowAddPathMove(bool allow) override { allowAddPathMove = allow; }
    void SetDurationMove(double seconds) override { durationMove = seconds; }
    bool IsBoxHintShown() const override { return boxHint; }
    void ShowBoxHint(bool shown) override { boxHint = shown; }
    bool isRunHint() const override { return runHint; }
    void SetRunHint(bool running) override { runHint = running; }
    void GetTimeStepHint(const std::function<void(double)>& callBack) override;

    std::vector<int> Values() const;  // by cell, 0 for the empty cell
    bool IsSolved() const { return board.IsSolved(); }
    bool IsRowComplete(int r) const;
    int FirstUnfinishedRow() const;  // rows when solved

    int moveCount = 0;
    int refusedWhileBusy = 0;  // taps that met the empty cell's lines during a slide
    double durationMove = durationMoveNormal;
    std::vector<double> slideDurations;  // durationMove of every slide made
    bool boxHint = false;
    bool runHint = false;
    bool allowAddPathMove = true;
    std::vector<PathMove> pathMoves;
    bool keepTrace = true;
    std::vector<std::string> trace;
    std::optional<double> qcStepTime;  // the QA tool and its step-time field, when present
    bool keepBoards = false;
    std::vector<std::vector<int>> boards;  // the values after every move, when keepBoards

private:
    void SetPosEmpty();

    eng::World& world;
    bool timed;
    Board board;
    ColRow posEmpty;
    bool busy = false;
    bool complete = false;
};

// A failing test prints the board.
std::ostream& operator<<(std::ostream& out, const TestBoard& board);
