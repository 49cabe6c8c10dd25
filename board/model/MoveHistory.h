// MoveHistory.h: recording a move in a board's history, cutting out the loop when a layout comes back.
#pragma once

#include <vector>

#include "board/model/PathMove.h"

// Appends (beforeEmpty, puzzleMap) unless the layout is already in the history; then every entry after the
// first equal one is removed and nothing is appended, so undoing walks back along the shortest way recorded.
void AddPathMove(std::vector<PathMove>& pathMoves, int beforeEmpty, std::vector<int> puzzleMap);
