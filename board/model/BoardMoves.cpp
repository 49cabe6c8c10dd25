// BoardMoves.cpp: the move rules: which cells a tap moves, and the move itself.
#include <algorithm>

#include "board/model/Board.h"

MoveRequest Board::isAllowMove(int cell) const {
    MoveRequest request;
    if (cell < 0 || cell >= Count()) return request;
    const BoardCell empty = EmptyCell();
    const BoardPos tapped = PosOfCell(cell, col);
    // Cells of one line, from the lower of the two cells to the higher, `step` apart.
    auto cellsBetween = [&](int step) {
        std::vector<int> cells;
        for (int k = std::min(cell, empty.cell); k <= std::max(cell, empty.cell); k += step) cells.push_back(k);
        return cells;
    };
    // The row is always examined first: the empty cell's own tap is a row move of one cell.
    if (tapped.row == empty.row) {
        request.isAllow = request.isRow = true;
        request.beforeEmpty = empty.cell;
        request.isRowMoveRight = cell < empty.cell;
        request.cells = cellsBetween(1);
    } else if (tapped.col == empty.col) {
        request.isAllow = request.isCol = true;
        request.beforeEmpty = empty.cell;
        request.isColMoveUp = empty.cell < cell;
        request.cells = cellsBetween(col);
    }
    return request;
}

bool Board::Apply(const MoveRequest& request) {
    if (!request.isAllow || request.cells.empty()) return false;
    const std::vector<int>& cells = request.cells;
    const bool isEmptyLast = cells.back() == request.beforeEmpty;
    // Only the request this layout makes for the tapped cell may move it.
    if (request != isAllowMove(isEmptyLast ? cells.front() : cells.back())) return false;
    // The empty tile goes to the other end of the line; the tiles between move up one place toward its old cell.
    const int n = static_cast<int>(cells.size());
    if (isEmptyLast) {
        for (int j = n - 1; j > 0; --j) puzzleMap[cells[j]] = puzzleMap[cells[j - 1]];
        puzzleMap[cells.front()] = EmptyTile();
    } else {
        for (int j = 0; j + 1 < n; ++j) puzzleMap[cells[j]] = puzzleMap[cells[j + 1]];
        puzzleMap[cells.back()] = EmptyTile();
    }
    for (int cell : cells) cellOfTile[puzzleMap[cell]] = cell;
    return true;
}
