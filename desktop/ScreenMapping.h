// ScreenMapping.h: between a window's points (origin top left), its drawable pixels (the engine's
// screen, origin bottom left) and the renderer's pixels (origin top left).
#pragma once

#include "engine/Math.h"

namespace desktop {

// On a high-density display a window of W × H points has more pixels than points; the engine sees
// pixels, so that a board is drawn sharp and a canvas scales with the real resolution.
struct ScreenMapping {
    int windowWidth = 540, windowHeight = 960;  // points
    int pixelWidth = 540, pixelHeight = 960;    // drawable pixels

    float PixelsPerPointX() const { return windowWidth > 0 ? float(pixelWidth) / windowWidth : 1; }
    float PixelsPerPointY() const { return windowHeight > 0 ? float(pixelHeight) / windowHeight : 1; }

    // A window point to the engine's screen position.
    eng::Vec2 WindowToScreen(eng::Vec2 point) const {
        return {point.x * PixelsPerPointX(), pixelHeight - point.y * PixelsPerPointY()};
    }
    // The engine's screen position to the renderer's pixel coordinates, and back.
    eng::Vec2 ScreenToRender(eng::Vec2 screen) const { return {screen.x, pixelHeight - screen.y}; }
    eng::Vec2 RenderToScreen(eng::Vec2 render) const { return {render.x, pixelHeight - render.y}; }
};

}  // namespace desktop
