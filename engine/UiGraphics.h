// UiGraphics.h: what a UI element shows: texts, images and masks. The game writes them and a
// renderer reads them, inside the element's rect.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Render.h"

namespace eng {

// Texts do not take the pointer unless asked, so that a label drawn over the board lets taps
// through to it; a text that should block or be pressed sets raycastTarget.
class UiText : public Component {
public:
    std::string text;
    float fontSize = 40;  // canvas units
    Color color;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
    bool raycastTarget = false;
};

enum class ImageType { Simple, Filled };
// fillOrigin picks where a fill starts: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
// Radial360 sweeps about the centre from 0 bottom, 1 right, 2 top, 3 left, clockwise unless
// fillClockwise is off.
enum class FillMethod { Horizontal, Vertical, Radial360 };

// An image takes the pointer by default: a panel or a full-screen mask with an image blocks what
// lies beneath it, even when it is fully transparent.
class UiImage : public Component {
public:
    std::string sprite;  // the name of the image the host draws; none draws a plain rect of colour
    TexturePtr texture;  // a picture made at run time (a photo), drawn in place of the sprite when set
    Color color;
    // Multiplied with color when drawn; a button sets it on its target image to show its state.
    Color tint;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;  // 0 to 1, for a filled image
    bool raycastTarget = true;
    bool preserveAspect = false;  // fit the sprite inside the rect keeping its proportions

    Color DrawnColor() const { return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a}; }
};

// Clips the drawing of the node's descendants to the node's rect, and their hits: a point outside
// the mask reaches none of them. The node's own image, if any, draws unless showMaskGraphic is off.
class Mask : public Component {
public:
    bool showMaskGraphic = true;
};

}  // namespace eng
