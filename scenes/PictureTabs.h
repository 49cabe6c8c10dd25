// PictureTabs.h: the tabs of the picture menu: themed sets of generated pictures for the same picture levels.
#pragma once

#include <string>
#include <vector>

#include "screens/SourcePictures.h"

// Pictures are this many pixels across whatever the board: a tile of the 11 x 12 board still gets 100 pixels
// square, more than it covers on a phone's screen.
constexpr int kPictureWidth = 1100;

// The tab titles, by tab index.
std::vector<std::string> GameNameTabPicture();
// Every tab names the same levels, in the same order, each picture painted at its board's proportions on
// `paintThreads` threads (1 for a build without threads).
std::vector<SourcePictures> GamePictureTabs(int paintThreads);

// The first level of the first tab that plays on col x row, with its number; none when no level does.
const SourcePicture* FirstPictureOfSize(const std::vector<SourcePictures>& tabs, int col, int row, int& level);
