// Board.cpp: a board's layout, its empty cell and its solved state.
#include "board/model/Board.h"

#include <numeric>
#include <utility>

#include "board/model/PuzzleMap.h"

// Keeps a layout in two tables that mirror each other, tile by cell and cell by tile, so a lookup
// either way needs no search; whatever changes one must update the other.
Board::Board(int col, int row) : col(col), row(row), puzzleMap(col * row), cellOfTile(col * row) {
    std::iota(puzzleMap.begin(), puzzleMap.end(), 0);
    std::iota(cellOfTile.begin(), cellOfTile.end(), 0);
}

std::optional<Board> Board::FromPuzzleMap(int col, int row, std::vector<int> puzzleMap) {
    // The sizes are tested apart from their product, as -2 x -2 would pass for a count of 4.
    if (col < 1 || row < 1 || !IsPuzzleMapOf(puzzleMap, col * row)) return std::nullopt;
    Board board(col, row);
    for (int cell = 0; cell < board.Count(); ++cell) board.cellOfTile[puzzleMap[cell]] = cell;
    board.puzzleMap = std::move(puzzleMap);
    return board;
}

BoardPos Board::PosOfTile(int tile) const {
    if (tile < 0 || tile >= Count()) return {};
    return PosOfCell(cellOfTile[tile], col);
}

BoardCell Board::EmptyCell() const {
    // On a 0 x 0 board EmptyTile() is -1, which is no index into cellOfTile.
    if (Count() == 0) return {};
    return CellWithPos(cellOfTile[EmptyTile()], col);
}

bool Board::IsSolved() const { return FirstMisplacedCell() < 0; }

int Board::FirstMisplacedCell() const {
    for (int cell = 0; cell < Count(); ++cell)
        if (puzzleMap[cell] != cell) return cell;
    return -1;
}
