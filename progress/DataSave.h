// DataSave.h: the stored board of a level left unfinished, to be continued at its next opening.
#pragma once

#include <vector>

#include "board/model/PathMove.h"

struct DataSave {
    int level = 0;
    bool isSave = false;  // false once the board was solved or discarded
    int currentTime = 0;  // elapsed seconds
    int timeCountDown = 0;  // count-down seconds left
    std::vector<PathMove> pathMoves;  // the last element's layout is the board as it was left

    bool operator==(const DataSave&) const = default;
};
