// BoardPos.h: positions on a board (column, row; row 0 at the top) and the cell numbers they stand for.
#pragma once

// A position on the board: column and row, row 0 at the top.
struct BoardPos {
    int col = -1;
    int row = -1;
    friend bool operator==(BoardPos, BoardPos) = default;
};

// A position with its cell number (col + row × columns).
struct BoardCell {
    int col = -1;
    int row = -1;
    int cell = -1;
    friend bool operator==(BoardCell, BoardCell) = default;
};

// Cells are numbered in reading order: cell k stands in column k mod col and row k div col.
inline BoardPos PosOfCell(int cell, int col) { return {cell % col, cell / col}; }
inline BoardCell CellWithPos(int cell, int col) { return {cell % col, cell / col, cell}; }
