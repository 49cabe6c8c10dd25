// Solvable.h: whether a layout can be brought into order by sliding tiles.
#pragma once

#include <algorithm>
#include <vector>

// `puzzleMap` holds, for each cell, the index of the tile standing there (the empty cell as col × row − 1), and
// is a permutation of the cells. Each slide is a run of swaps of the empty tile with a neighbour: every swap flips
// the parity of the permutation and moves the empty cell one step, so a layout reaches the solved one exactly when
// the parity of its permutation equals that of the empty cell's distance from the last cell.
inline bool IsSolvable(const std::vector<int>& puzzleMap, int col, int row) {
    const int count = col * row;
    if (static_cast<int>(puzzleMap.size()) != count) return false;
    std::vector<bool> seen(count, false);
    int parity = 0;
    for (int k = 0; k < count; ++k) {  // a cycle of n cells is n - 1 swaps
        int length = 0;
        for (int j = k; !seen[j]; j = puzzleMap[j]) seen[j] = true, ++length;
        if (length > 0) parity ^= (length - 1) & 1;
    }
    const int empty = static_cast<int>(std::find(puzzleMap.begin(), puzzleMap.end(), count - 1) - puzzleMap.begin());
    return parity == (((col - 1 - empty % col) + (row - 1 - empty / col)) & 1);
}
