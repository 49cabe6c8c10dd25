// ProgressRecords.h: the player's progress: one entry per level and one record per mode.
#pragma once

#include <vector>

// One classic level. Fields are in the order they are stored.
struct ChildDataClassic {
    int level = 0;
    int col = 0;
    int row = 0;
    int bestTime = 0;  // whole seconds; 0 means no time recorded yet
    bool isDone = false;
    bool isUnlock = false;

    bool operator==(const ChildDataClassic&) const = default;
};

// One picture level; the same fields as a classic level, kept as its own type like the mode records.
struct ChildDataPicture {
    int level = 0;
    int col = 0;
    int row = 0;
    int bestTime = 0;
    bool isDone = false;
    bool isUnlock = false;

    bool operator==(const ChildDataPicture&) const = default;
};

struct DataPlayerClassic {
    int currentLevel = 0;
    std::vector<ChildDataClassic> childDataClassics;

    bool operator==(const DataPlayerClassic&) const = default;
};

// The list member is singular here and plural in the classic record: the stored text uses these names.
struct DataPlayerPicture {
    int currentLevel = 0;
    std::vector<ChildDataPicture> childDataPicture;

    bool operator==(const DataPlayerPicture&) const = default;
};
