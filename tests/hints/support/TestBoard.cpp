// TestBoard.cpp: the move rules of a tap (row before column), the busy slide, the history and the win.
#include "tests/hints/support/TestBoard.h"

#include <algorithm>
#include <cassert>
#include <iomanip>
#include <numeric>

TestBoard::TestBoard(eng::World& w, int c, int r, const std::vector<int>& values, bool timedSlides)
    : world(w), cols(c), rows(r), timed(timedSlides), tiles(values.size()) {
    assert(static_cast<int>(values.size()) == c * r && "one value per cell");
    for (std::size_t k = 0; k < values.size(); ++k) tiles[k] = values[k] == 0 ? EmptyTile() : values[k] - 1;
    cellOf.assign(tiles.size(), -1);
    for (std::size_t k = 0; k < tiles.size(); ++k) cellOf[tiles[k]] = static_cast<int>(k);
    assert(std::find(cellOf.begin(), cellOf.end(), -1) == cellOf.end() && "every value once");
    SetPosEmpty();
}

TestBoard::~TestBoard() { world.tweens.Kill(this); }


ColRow TestBoard::GetIndexColRow(int valueJigsaw) const {
    const int k = CellOfTile(valueJigsaw - 1);
    return {k % cols, k / cols};
}

void TestBoard::SetPosEmpty() {
    const int k = CellOfTile(EmptyTile());
    posEmpty = {k % cols, k / cols};
}

void TestBoard::GetTimeStepHint(const std::function<void(double)>& callBack) {
    if (qcStepTime && callBack) callBack(*qcStepTime);
}

void TestBoard::Tap(int cell) {
    if (complete) return;
    const int empty = CellOfTile(EmptyTile());
    // The row is examined before the column; the tapped cell and the empty cell are both included.
    int step = 0;
    if (cell / cols == empty / cols)
        step = 1;
    else if (cell % cols == empty % cols)
        step = cols;
    else
        return;
    if (busy) {
        ++refusedWhileBusy;
        return;
    }
    ++moveCount;
    slideDurations.push_back(durationMove);
    // Each tile from the one next to the empty cell back to the tapped one moves one cell toward it.
    const int toward = cell < empty ? -step : step;
    for (int k = empty; k != cell; k += toward) {
        tiles[k] = tiles[k + toward];
        cellOf[tiles[k]] = k;
    }
    tiles[cell] = EmptyTile();
    cellOf[EmptyTile()] = cell;
    if (timed) {
        busy = true;
        world.tweens.Delay(this, nullptr, durationMove).OnComplete([this] {
            busy = false;
            SetPosEmpty();
        });
    } else {
        SetPosEmpty();
    }
    if (allowAddPathMove) AddPathMove(empty);
    if (keepBoards) boards.push_back(Values());
    if (IsSolved()) complete = true;
}

// A move that returns to a layout already in the history cuts the loop out of it.
void TestBoard::AddPathMove(int beforeEmpty) {
    auto found = std::find_if(pathMoves.begin(), pathMoves.end(), [&](const Entry& e) { return e.layout == tiles; });
    if (found == pathMoves.end())
        pathMoves.push_back({beforeEmpty, tiles});
    else
        pathMoves.erase(found + 1, pathMoves.end());
}

std::vector<int> TestBoard::Values() const {
    std::vector<int> values(tiles.size());
    for (std::size_t k = 0; k < tiles.size(); ++k) values[k] = tiles[k] == EmptyTile() ? 0 : tiles[k] + 1;
    return values;
}

bool TestBoard::IsSolved() const {
    for (std::size_t k = 0; k < tiles.size(); ++k)
        if (tiles[k] != static_cast<int>(k)) return false;
    return true;
}

bool TestBoard::IsRowComplete(int r) const {
    for (int c = 0; c < cols; ++c)
        if (tiles[r * cols + c] != r * cols + c) return false;
    return true;
}

int TestBoard::FirstUnfinishedRow() const {
    int r = 0;
    while (r < rows && IsRowComplete(r)) ++r;
    return r;
}

std::ostream& operator<<(std::ostream& out, const TestBoard& board) {
    const auto values = board.Values();
    out << board.Cols() << " x " << board.Rows() << " board:\n";
    for (int r = 0; r < board.Rows(); ++r) {
        for (int c = 0; c < board.Cols(); ++c) {
            const int v = values[r * board.Cols() + c];
            if (v == 0)
                out << std::setw(4) << '.';
            else
                out << std::setw(4) << v;
        }
        out << '\n';
    }
    return out;
}
