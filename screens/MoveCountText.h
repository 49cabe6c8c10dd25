// MoveCountText.h: the play screen's move counter, showing the moves of the level in play as the board counts
// them (from the moment its tiles have grown in).
#pragma once

#include "engine/Component.h"

namespace eng {
class UiText;
}

class MoveCountText : public eng::Component {
public:
    eng::UiText* text = nullptr;  // supplied by the scene

    // Written only when the count has changed since the last frame.
    void LateUpdate() override;

private:
    int shown = -1;
};
