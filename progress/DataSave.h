// DataSave.h: the stored board of a level left unfinished, to be continued at its next opening.
#pragma once

#include <vector>

#include "board/model/PathMove.h"

// The play clocks stop counting here (a year of play), so that no count of seconds can overflow; stored boards
// with a time outside 0 to this are refused when read.
constexpr int kMaxPlaySeconds = 366 * 24 * 3600;

struct DataSave {
    int level = 0;
    bool isSave = false;              // false once the board was solved or discarded
    int currentTime = 0;              // elapsed seconds
    int timeCountDown = 0;            // count-down seconds left
    std::vector<PathMove> pathMoves;  // the last element's layout is the board as it was left

    bool operator==(const DataSave&) const = default;
};
