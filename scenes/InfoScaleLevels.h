// InfoScaleLevels.h: the game scene's display settings of every board size that can be played.
#pragma once

#include <vector>

#include "board/BoardRecords.h"

// Every size from 3 x 3 to 12 x 12: all classic sizes, the picture sizes and the photo sizes lie in it.
std::vector<InfoScaleLevel> GameInfoScaleLevels();
