// MoveCountText.cpp: following the board's move count.
#include "screens/MoveCountText.h"

#include <string>

#include "board/GameCtrll.h"
#include "engine/UiGraphics.h"

// Copies the board's move count, or 0 without a board, into the text; shown starts at -1, forcing
// the first write.
void MoveCountText::LateUpdate() {
    const int moves = GameCtrll::instance ? GameCtrll::instance->move_count : 0;
    if (!text || moves == shown) return;
    shown = moves;
    text->text = std::to_string(moves);
}
