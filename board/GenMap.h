// GenMap.h: the lines of a board as lists of cell numbers, their debug dumps, and the flattening of a list of rows.
#pragma once

#include <vector>

using Lines = std::vector<std::vector<int>>;

class GenMap {
public:
    // Rows top first, each left to right; columns left first, each top to bottom.
    void Init(int col, int row);
    // Deep copies the caller may change.
    Lines GetRows() const { return Rows; }
    Lines GetCols() const { return Cols; }
    // Debug dumps to the log: each cell of each row as "r: N" (of each column as "c: N"), a line of 30 hyphens
    // after each line.
    void ShowRows() const;
    void ShowCols() const;

    Lines Rows;
    Lines Cols;
};

// A list of rows of tile indices, flattened row by row into a puzzle map.
std::vector<int> PuzzleMapFromListRows(const Lines& rows);
