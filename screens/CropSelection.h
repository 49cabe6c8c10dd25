// CropSelection.h: the cropper's selection over a picture: a rectangle held to one width-to-height ratio that the
// player drags, resizes by its corner and zooms with the wheel, always inside the picture; and the crop itself.
#pragma once

#include "engine/Math.h"
#include "engine/Render.h"

// A rectangle of picture pixels; x to the right and y down from the picture's top-left corner.
struct CropRect {
    float x = 0, y = 0, width = 0, height = 0;
};

// Whole pixels of a picture, as the crop copies them.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class CropSelection {
public:
    // The smallest selection, in pixels along its shorter side.
    static constexpr float kMinSide = 24;

    // A new picture: the largest selection of the ratio, centred.
    void Reset(int imageWidth, int imageHeight, float ratio);
    // A new ratio (width / height): the largest selection of it that fits, about the old centre.
    void SetRatio(float ratio);
    // Moves the selection by picture pixels, stopping at the picture's edges.
    void Move(eng::Vec2 delta);
    // Drags the bottom-right corner by picture pixels: the top-left corner stays, the ratio holds.
    void DragCorner(eng::Vec2 delta);
    // Scales the selection about its centre (above 1 grows), within the picture and the smallest size.
    void Zoom(float factor);

    const CropRect& Rect() const { return rect; }
    float Ratio() const { return ratio; }
    // The selection in whole pixels, inside the picture and as near the ratio as whole pixels allow.
    PixelRect Pixels() const;

private:
    void Fit(float centreX, float centreY, float width);
    float MinWidth() const;
    float MaxWidth() const;

    int imageWidth = 0, imageHeight = 0;
    float ratio = 1;
    CropRect rect;
};

// The pixels of `rect` of the picture as a picture of their own; none when the rect does not lie inside it.
eng::TexturePtr CropPicture(const eng::Texture& picture, const PixelRect& rect);
