// PuzzleMap.h: whether an array is a layout (for each cell, the index of the tile standing there) of a board.
#pragma once

#include <vector>

// Whether a stored layout can be laid out on a board of `count` cells: each tile index exactly once.
bool IsPuzzleMapOf(const std::vector<int>& puzzleMap, int count);
