// BoardRecords.h: the small records of a board: positions, the level to set up, per-size display settings,
// goal rows and win-wave groups.
#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/Render.h"

// A position on the board: column and row, row 0 at the top.
struct BoardPos {
    int col = -1;
    int row = -1;
    friend bool operator==(BoardPos, BoardPos) = default;
};

// A position with its cell number (col + row × columns).
struct BoardCell {
    int col = -1;
    int row = -1;
    int cell = -1;
    friend bool operator==(BoardCell, BoardCell) = default;
};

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
