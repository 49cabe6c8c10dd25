// BoardRecords.h: the small records of a board: positions, the level to set up, per-size display settings,
// goal rows and win-wave groups.
#pragma once

#include <vector>

#include "board/model/BoardPos.h"
#include "engine/Math.h"
#include "engine/Render.h"

// What a level is set up from; a numbers level has no picture.
struct LevelInfo {
    eng::TexturePtr pictureSource;
    int col = 0;
    int row = 0;
};

// Display settings of one board size, supplied by the scene.
struct InfoScaleLevel {
    int col = 0;
    int row = 0;
    float scaleJigsaw = 1;  // Jigsaw: the tiles; the scale of the board node and of the full picture
    eng::Vec2 sizeKhung;    // Khung: frame; the size of the board frame sprite
    float posY = 0;
    float posY_Win = 0;
    float scaleWin = 1;
};

// The tiles whose goal cells form one row, in column order.
struct RowMap {
    std::vector<eng::MeshRenderer*> Row;
};

// Tile indices that flash together in the win wave of a picture level.
struct IndexWinPicture {
    std::vector<int> indexs;
};
