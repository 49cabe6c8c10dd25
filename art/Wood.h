// Wood.h: the wooden surfaces of the game: the numbered tiles, the board's frame and the table behind it.
// They are painted on the calling thread: the game needs them before its first frame, also where it has no
// threads to start.
#pragma once

#include "engine/Render.h"

namespace art {

// A square numbered tile, `size` pixels across: light wood with visible grain and a bevelled edge, so that it
// reads as a wooden block. `variant` picks another cut of the same wood (tiles side by side differ a little);
// `inPlace` gives the warmer, deeper tone of a tile that stands on its own cell. Deterministic.
eng::Texture GenerateWoodTile(int size, int variant, bool inPlace);

// The board's frame, `width` × `height` pixels: dark wood mitred at the corners around a recessed bed
// `border` pixels in from each side, where the tiles lie.
eng::Texture GenerateWoodFrame(int width, int height, int border);

// The table under the board: soft, dark planks, darker towards the corners.
eng::Texture GenerateBackground(int width, int height);

}  // namespace art
