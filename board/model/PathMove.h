// PathMove.h: one entry of a board's move history: where the empty cell stood and the layout after the move.
#pragma once

#include <utility>
#include <vector>

struct PathMove {
    int beforeEmpty = 0;
    std::vector<int> puzzleMap;

    PathMove() = default;
    PathMove(int beforeEmpty, std::vector<int> puzzleMap) : beforeEmpty(beforeEmpty), puzzleMap(std::move(puzzleMap)) {}

    bool operator==(const PathMove&) const = default;
};
