// Solvable.h: whether a layout can be solved by sliding, told by the parity of its inversions.
#pragma once

#include <vector>

// A layout is solvable when the parity of its tile inversions, plus on boards of an even width the empty
// cell's row counted from the bottom, matches that of the solved board.
inline bool IsSolvable(const std::vector<int>& map, int col, int row) {
    const int empty = col * row - 1;
    int inversions = 0, emptyRow = 0;
    for (int i = 0; i < static_cast<int>(map.size()); ++i) {
        if (map[i] == empty) {
            emptyRow = i / col;
            continue;
        }
        for (int j = i + 1; j < static_cast<int>(map.size()); ++j)
            if (map[j] != empty && map[j] < map[i]) ++inversions;
    }
    if (col % 2 == 1) return inversions % 2 == 0;
    const int fromBottom = row - emptyRow;  // 1 on the bottom row, where the solved board has it
    return (inversions + fromBottom - 1) % 2 == 0;
}
