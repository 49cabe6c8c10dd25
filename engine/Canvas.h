// Canvas.h: the root of a UI tree: how its units map to screen pixels, and where it draws.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {

// A screen-space canvas covering the whole screen, drawn over the world. Its units are those of
// the reference resolution, scaled to fit the screen's width, its height, or a blend of the two;
// or, expanded, scaled so that the whole reference fits on the screen whatever its shape, the
// canvas growing wider or taller than the reference to fill the rest.
// A canvas below another canvas is laid out and drawn as an ordinary element of the outer one.
class Canvas : public Component {
public:
    enum class ScaleMode { MatchWidthOrHeight, Expand };

    Vec2 referenceResolution{1080, 1920};
    ScaleMode scaleMode = ScaleMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;  // 0 fits the reference width, 1 the reference height
    int sortingOrder = 0;          // canvases draw in increasing order: higher ones above
    // The canvas paints the whole screen opaquely (a full-screen advertisement): nothing below it shows, so a
    // host need not draw it.
    bool isOpaqueCover = false;

    // Screen pixels per canvas unit on the world's screen.
    float ScaleFactor() const;
    // The screen's size in canvas units.
    Vec2 Size() const;
    // True when no canvas sits above this one.
    bool IsRoot() const;

    // The blend is geometric, so that a screen twice as wide and half as tall as the reference
    // keeps scale 1 at match 0.5.
    static float ScaleFactorFor(Vec2 screen, Vec2 reference, float match);
    // The largest scale at which the whole reference fits on the screen.
    static float ExpandFactorFor(Vec2 screen, Vec2 reference);
};

}  // namespace eng
