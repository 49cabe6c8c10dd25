// InfoScaleLevels.cpp: the board scale, frame and win placement of each board size.
#include "scenes/InfoScaleLevels.h"

#include <algorithm>

namespace {

// The board fits this many world units across and down the portrait view of the board camera.
constexpr float kBoardWidth = 8.4f;
constexpr float kBoardHeight = 10.0f;
// The frame stands this many cells beyond the tiles on each side.
constexpr float kFrameMargin = 0.15f;
constexpr int kSmallest = 3, kLargest = 12;

}  // namespace

std::vector<InfoScaleLevel> GameInfoScaleLevels() {
    std::vector<InfoScaleLevel> levels;
    for (int col = kSmallest; col <= kLargest; ++col)
        for (int row = kSmallest; row <= kLargest; ++row) {
            InfoScaleLevel entry;
            entry.col = col;
            entry.row = row;
            entry.scaleJigsaw = std::min(kBoardWidth / col, kBoardHeight / row);
            entry.sizeKhung = {(col + 2 * kFrameMargin) * entry.scaleJigsaw,
                               (row + 2 * kFrameMargin) * entry.scaleJigsaw};
            entry.posY = 0;
            // A won board rises above the win panel and shrinks, taller boards a little more.
            entry.posY_Win = 1.8f;
            entry.scaleWin = row > col ? 0.7f : 0.75f;
            levels.push_back(entry);
        }
    return levels;
}

eng::Rect BoardBounds(const InfoScaleLevel& level) {
    const eng::Vec2 size = level.sizeKhung;
    const float restY = kBoardRestY + level.posY;
    const float wonY = level.posY_Win + level.posY * level.scaleWin;
    const float bottom = std::min(restY - size.y / 2, wonY - size.y * level.scaleWin / 2);
    const float top = std::max(restY + size.y / 2, wonY + size.y * level.scaleWin / 2);
    const float halfWidth = size.x * std::max(1.0f, level.scaleWin) / 2;
    return {-halfWidth, bottom, 2 * halfWidth, top - bottom};
}
