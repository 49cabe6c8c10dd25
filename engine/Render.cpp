// Render.cpp: the camera's mapping between world units and screen pixels.
#include "engine/Render.h"

#include "engine/Node.h"

namespace eng {

Vec2 Camera::WorldToScreen(Vec3 world, int screenWidth, int screenHeight) const {
    Vec3 eye = GetNode().WorldPosition();
    float pixelsPerUnit = screenHeight / (2 * orthographicSize);
    return {screenWidth / 2.0f + (world.x - eye.x) * pixelsPerUnit,
            screenHeight / 2.0f + (world.y - eye.y) * pixelsPerUnit};
}

Vec3 Camera::ScreenToWorld(Vec2 screen, int screenWidth, int screenHeight) const {
    Vec3 eye = GetNode().WorldPosition();
    float unitsPerPixel = 2 * orthographicSize / screenHeight;
    return {eye.x + (screen.x - screenWidth / 2.0f) * unitsPerPixel, eye.y + (screen.y - screenHeight / 2.0f) * unitsPerPixel,
            0};
}

}  // namespace eng
