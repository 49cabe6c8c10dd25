// PictureSources.h: the picture levels' names ("12-4x5": level 12 on 4 columns and 5 rows) and their reading.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The names of the picture menu's first tab, in level order. A fixed list for as long as the picture menu
// does not supply its own sources.
std::vector<std::string> FixedNamesSourcePicture();

struct SourcePictureSize {
    int level = 0;
    int col = 0;
    int row = 0;
};

// Level, columns and rows of a name: the first piece before a hyphen, then the first two pieces of the second
// one split at each x; further pieces are ignored. None when a piece is missing or is not a decimal number,
// or when the level is below 1 or the board smaller than 2 x 2.
std::optional<SourcePictureSize> ParseNameSourcePicture(std::string_view name);
