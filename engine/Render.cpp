// Render.cpp: the camera's mapping between world units and screen pixels.
#include "engine/Render.h"

#include "engine/Node.h"
#include "engine/World.h"

namespace eng {

// The vertical size alone sets the scale: with orthographicSize 5 and a screen 1000 pixels high,
// one unit is 100 pixels, so a point 2 units right of the camera lands 200 pixels right of centre.
// Depth plays no part.
Vec2 Camera::WorldToScreen(Vec3 world, int screenWidth, int screenHeight) const {
    Vec3 eye = GetNode().WorldPosition();
    float pixelsPerUnit = screenHeight / (2 * orthographicSize);
    return {screenWidth / 2.0f + (world.x - eye.x) * pixelsPerUnit,
            screenHeight / 2.0f + (world.y - eye.y) * pixelsPerUnit};
}

// Inverse of WorldToScreen in x and y; the depth is lost there, so z comes back as 0.
Vec3 Camera::ScreenToWorld(Vec2 screen, int screenWidth, int screenHeight) const {
    Vec3 eye = GetNode().WorldPosition();
    float unitsPerPixel = 2 * orthographicSize / screenHeight;
    return {eye.x + (screen.x - screenWidth / 2.0f) * unitsPerPixel,
            eye.y + (screen.y - screenHeight / 2.0f) * unitsPerPixel, 0};
}

namespace {

Camera* FindMain(const Node& node) {
    // An inactive node ends the search of its whole subtree.
    if (!node.ActiveInHierarchy()) return nullptr;
    if (node.tag == "MainCamera")
        if (auto* camera = node.GetComponent<Camera>(); camera && camera->IsEnabled()) return camera;
    for (const Node* child : node.Children())
        if (Camera* found = FindMain(*child)) return found;
    return nullptr;
}

}  // namespace

Camera* Camera::Main(const World& world) {
    for (const Node* root : world.Roots())
        if (Camera* found = FindMain(*root)) return found;
    return nullptr;
}

}  // namespace eng
