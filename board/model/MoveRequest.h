// MoveRequest.h: what a tap on a cell asks of the board: whether it may move, along which line, and the cells.
#pragma once

#include <vector>

struct MoveRequest {
    bool isAllow = false;
    bool isRow = false;
    bool isCol = false;
    bool isRowMoveRight = false;  // along the row: the tapped cell lies left of the empty cell
    bool isColMoveUp = false;     // along the column: the empty cell lies above the tapped cell
    int beforeEmpty = -1;         // the empty cell before the move
    std::vector<int> cells;       // tapped cell to empty cell, both included, ascending; empty when refused

    bool operator==(const MoveRequest&) const = default;
};
