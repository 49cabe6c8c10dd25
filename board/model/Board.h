// Board.h: the board in play as plain data: which tile stands on each cell, where the empty cell is, what a tap
// asks and what a move does, and whether the board is solved. The scene graph and the tests follow it.
#pragma once

#include <optional>
#include <vector>

#include "board/model/BoardPos.h"
#include "board/model/MoveRequest.h"

// Tile k bears the value k + 1 and belongs on cell k; the tile of index col × row − 1 is the empty cell.
class Board {
public:
    Board() = default;  // no board: 0 × 0
    // The solved board of that size (col, row >= 1).
    Board(int col, int row);
    // The board of a layout; nothing when the layout is not one of col × row cells.
    static std::optional<Board> FromPuzzleMap(int col, int row, std::vector<int> puzzleMap);

    int Col() const { return col; }
    int Row() const { return row; }
    int Count() const { return col * row; }
    int EmptyTile() const { return Count() - 1; }

    // For each cell in cell order, the index of the tile standing there.
    const std::vector<int>& PuzzleMap() const { return puzzleMap; }
    int TileAt(int cell) const { return puzzleMap[cell]; }
    int CellOfTile(int tile) const { return cellOfTile[tile]; }
    // Where the tile stands now; (-1, -1) for an index beyond the board.
    BoardPos PosOfTile(int tile) const;
    BoardCell EmptyCell() const;

    bool IsSolved() const;
    // The first cell whose own tile stands elsewhere; -1 when the board is solved.
    int FirstMisplacedCell() const;

    // A tap on `cell` (BoardMoves.cpp): the empty cell is looked for in the cell's row first, then in its column.
    MoveRequest isAllowMove(int cell) const;
    // The empty tile takes the tapped cell and each tile between shifts one cell toward the old empty cell.
    // A request that this layout would not make (refused, or made before another move) changes nothing: false.
    bool Apply(const MoveRequest& request);

private:
    int col = 0;
    int row = 0;
    std::vector<int> puzzleMap;   // tile by cell
    std::vector<int> cellOfTile;  // cell by tile
};
