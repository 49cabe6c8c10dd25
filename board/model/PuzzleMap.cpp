// PuzzleMap.cpp: checking that a layout names each tile of the board once.
#include "board/model/PuzzleMap.h"

bool IsPuzzleMapOf(const std::vector<int>& puzzleMap, int count) {
    if (static_cast<int>(puzzleMap.size()) != count) return false;
    std::vector<bool> seen(count, false);
    for (int value : puzzleMap) {
        if (value < 0 || value >= count || seen[value]) return false;
        seen[value] = true;
    }
    return true;
}
