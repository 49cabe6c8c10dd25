// OverTile.h: keeps a UI element over one tile of the board, the size of a cell, wherever the board camera
// shows the board (a host may widen the camera for a narrow window at any time).
#pragma once

#include "engine/Component.h"

class OverTile : public eng::Component {
public:
    int tileIndex = -1;  // the tile's index (its value - 1)

    void LateUpdate() override;
};
