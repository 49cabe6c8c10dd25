// ResizeCamJigsaw.h: keeps the board camera framing the whole board inside the area that the screen's layout
// leaves it, at whatever shape the screen has and from the first frame.
#pragma once

#include <functional>
#include <optional>

#include "engine/Component.h"
#include "engine/RectTransform.h"

namespace eng {
class Camera;
}

class ResizeCamJigsaw : public eng::Component {
public:
    // Supplied by the scene.
    eng::Camera* camJigsaw = nullptr;
    eng::RectTransform* boardArea = nullptr;  // where the board may show, on a canvas
    // The world rect the board takes, through all its moves (the win's rise too); none before a level is set up.
    std::function<std::optional<eng::Rect>()> boardBounds;

    // After the tweens and before the drawing, so that a board set up or a screen resized in this frame is
    // framed in this frame.
    void LateUpdate() override;

    // Sizes and moves the camera so that `world` (world units) fills as much of `area` (screen pixels) as its
    // shape allows, centred in it.
    static void Fit(eng::Camera& camera, const eng::Rect& world, const eng::Rect& area, int screenWidth,
                    int screenHeight);
};
