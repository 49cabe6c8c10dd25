// OverTile.h: a UI element kept over one tile of the board, the size of a cell, wherever the board camera
// shows the board (a host may widen the camera for a narrow window at any time); a press on it is raised at
// once, so that what it sets off moves the tile on the frame of the press, as a press on the tile would.
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

class OverTile : public eng::Component {
public:
    int tileIndex = -1;  // the tile's index (its value - 1)
    eng::Event onPress;

    void LateUpdate() override;
    void OnPointerDown(const eng::PointerEvent&) override { onPress.Invoke(); }
};
