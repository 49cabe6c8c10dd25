// InfoScaleLevels.h: the game scene's display settings of every board size that can be played.
#pragma once

#include <vector>

#include "board/BoardRecords.h"
#include "engine/RectTransform.h"

// Where the level set-up rests the play area: the board's centre, in world units.
inline constexpr float kBoardRestY = 0.3f;

// Every size from 3 x 3 to 12 x 12: all classic sizes, the picture sizes and the photo sizes lie in it.
std::vector<InfoScaleLevel> GameInfoScaleLevels();
// The world rect that a board of these settings takes, framed, both at rest and once won, risen and shrunk.
eng::Rect BoardBounds(const InfoScaleLevel& level);
