// Canvas.cpp: the canvas's scale factor.
#include "engine/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"
#include "engine/World.h"

namespace eng {

float Canvas::ScaleFactorFor(Vec2 screen, Vec2 reference, float match) {
    // A degenerate screen or reference (a window minimised to nothing) keeps one pixel per unit
    // rather than a scale of zero or infinity that would poison every rect.
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    float t = std::clamp(match, 0.0f, 1.0f);
    float logWidth = std::log(screen.x / reference.x);
    float logHeight = std::log(screen.y / reference.y);
    return std::exp(Lerp(logWidth, logHeight, t));
}

float Canvas::ExpandFactorFor(Vec2 screen, Vec2 reference) {
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    return std::min(screen.x / reference.x, screen.y / reference.y);
}

float Canvas::ScaleFactor() const {
    const World& world = GetWorld();
    const Vec2 screen{static_cast<float>(world.screenWidth), static_cast<float>(world.screenHeight)};
    if (scaleMode == ScaleMode::Expand) return ExpandFactorFor(screen, referenceResolution);
    return ScaleFactorFor(screen, referenceResolution, matchWidthOrHeight);
}

Vec2 Canvas::Size() const {
    const World& world = GetWorld();
    float scale = ScaleFactor();
    return {world.screenWidth / scale, world.screenHeight / scale};
}

bool Canvas::IsRoot() const {
    for (const Node* n = GetNode().Parent(); n; n = n->Parent())
        if (n->GetComponent<Canvas>()) return false;
    return true;
}

}  // namespace eng
