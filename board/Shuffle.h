// Shuffle.h: a shuffled layout made by random legal moves of the empty cell, played from the solved board.
#pragma once

#include <vector>

#include "board/GenMap.h"

struct ShuffleResult {
    std::vector<int> puzzleMap;
    int steps = 0;  // moves of the empty cell played, over all passes
};

// Steps alternate row move, column move, col × row × a per pass (a = 2, or 5 to 10 drawn once on boards of 9
// columns or more); a pass that leaves the top row in order is followed by another. Needs col, row >= 2.
ShuffleResult ShuffleLayout(const GenMap& genMap, int col, int row);
