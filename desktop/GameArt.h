// GameArt.h: the game's wooden pictures, painted at start-up and registered under the names the scenes use.
#pragma once

namespace desktop {

class Sprites;

// "wood" and "wood_true" (a tile's face away from and on its own cell), "board_frame" (the frame
// around the board, its moulding kept one thickness on boards of every size) and "table" (what
// lies behind the board), and the pictograms of art/Icons.h by their names.
void RegisterGameArt(Sprites& sprites);

}  // namespace desktop
