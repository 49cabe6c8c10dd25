// ResizeCamJigsaw.cpp: fitting the board camera to the board's area of the screen.
#include "screens/ResizeCamJigsaw.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/Render.h"
#include "engine/World.h"

// LateUpdate asks for the board's current bounds and passes them with the area's screen rect to
// Fit, which picks one scale for both axes, derives the camera's size from it and then shifts the
// camera.
void ResizeCamJigsaw::Fit(eng::Camera& camera, const eng::Rect& world, const eng::Rect& area, int screenWidth,
                          int screenHeight) {
    if (world.width <= 0 || world.height <= 0 || area.width <= 0 || area.height <= 0 || screenHeight <= 0) return;
    // The smaller ratio lets both sides fit: a 10 by 5 world in an 800 by 600 area gives min(80,
    // 120) = 80.
    const float pixelsPerUnit = std::min(area.width / world.width, area.height / world.height);
    camera.orthographicSize = static_cast<float>(screenHeight) / (2 * pixelsPerUnit);
    // The board's centre goes to the area's centre.
    const eng::Vec2 board{world.x + world.width / 2, world.y + world.height / 2};
    const eng::Vec2 target{area.x + area.width / 2, area.y + area.height / 2};
    eng::Node& eye = camera.GetNode();
    // The camera looks at the screen's centre, so it moves against the area's offset: 80 pixels at
    // that scale shift it by 1 unit.
    eye.localPosition.x = board.x - (target.x - screenWidth / 2.0f) / pixelsPerUnit;
    eye.localPosition.y = board.y - (target.y - screenHeight / 2.0f) / pixelsPerUnit;
}

void ResizeCamJigsaw::LateUpdate() {
    if (!camJigsaw || !boardArea || !boardBounds) return;
    const std::optional<eng::Rect> bounds = boardBounds();
    if (!bounds) return;
    const eng::World& world = GetWorld();
    Fit(*camJigsaw, *bounds, boardArea->ScreenRect(), world.screenWidth, world.screenHeight);
}
