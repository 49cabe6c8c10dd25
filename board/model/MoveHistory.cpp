// MoveHistory.cpp: the history's loop cut.
#include "board/model/MoveHistory.h"

#include <algorithm>
#include <utility>

// Searches from the oldest entry on: with layouts A, B, C recorded, adding B leaves A, B, and the
// beforeEmpty passed in is dropped for B's own.
void AddPathMove(std::vector<PathMove>& pathMoves, int beforeEmpty, std::vector<int> puzzleMap) {
    auto found = std::find_if(pathMoves.begin(), pathMoves.end(),
                              [&](const PathMove& move) { return move.puzzleMap == puzzleMap; });
    if (found == pathMoves.end())
        pathMoves.emplace_back(beforeEmpty, std::move(puzzleMap));
    else
        pathMoves.erase(found + 1, pathMoves.end());
}
