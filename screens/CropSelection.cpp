// CropSelection.cpp: keeping the ratio-locked selection inside its picture, and copying out its pixels.
#include "screens/CropSelection.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Keeps a ratio-locked rectangle within a picture and copies its pixels out. Reset comes first,
// since it sets the picture size the other steps clamp against. Reset, SetRatio and Zoom go
// through Fit, which limits the width, derives the height from it and pushes the rectangle back
// inside. Pixels rounds the result to whole pixels, a form CropPicture can take.
void CropSelection::Reset(int width, int height, float newRatio) {
    imageWidth = std::max(0, width);
    imageHeight = std::max(0, height);
    ratio = newRatio > 0 ? newRatio : 1;
    Fit(imageWidth / 2.0f, imageHeight / 2.0f, MaxWidth());
}

void CropSelection::SetRatio(float newRatio) {
    if (newRatio <= 0) return;
    const float cx = rect.x + rect.width / 2, cy = rect.y + rect.height / 2;
    ratio = newRatio;
    Fit(cx, cy, MaxWidth());
}

// The height limits the width through the ratio: 400 x 300 at ratio 1 gives 300, at ratio 2 gives
// 400.
float CropSelection::MaxWidth() const { return std::min<float>(imageWidth, imageHeight * ratio); }

// A picture smaller than the smallest selection gets a selection of the whole fitting size instead.
float CropSelection::MinWidth() const {
    // Puts kMinSide on the shorter side: ratio 2 gives 48 x 24, ratio 0.5 gives 24 x 48.
    const float minWidth = ratio >= 1 ? kMinSide * ratio : kMinSide;
    return std::min(minWidth, MaxWidth());
}

void CropSelection::Fit(float cx, float cy, float width) {
    width = std::clamp(width, MinWidth(), MaxWidth());
    const float height = width / ratio;
    rect.width = width;
    rect.height = height;
    rect.x = std::clamp(cx - width / 2, 0.0f, std::max(0.0f, imageWidth - width));
    rect.y = std::clamp(cy - height / 2, 0.0f, std::max(0.0f, imageHeight - height));
}

void CropSelection::Move(eng::Vec2 delta) {
    rect.x = std::clamp(rect.x + delta.x, 0.0f, std::max(0.0f, imageWidth - rect.width));
    rect.y = std::clamp(rect.y + delta.y, 0.0f, std::max(0.0f, imageHeight - rect.height));
}

void CropSelection::DragCorner(eng::Vec2 delta) {
    // The pointer's larger pull, measured along the width, sets the size; the corner opposite stays put.
    const float byWidth = delta.x, byHeight = delta.y * ratio;
    float width = rect.width + (std::abs(byWidth) >= std::abs(byHeight) ? byWidth : byHeight);
    // Space right of and below the fixed top-left corner, both expressed as a width.
    const float room = std::min(imageWidth - rect.x, (imageHeight - rect.y) * ratio);
    // The upper bound never drops below the lower one, as std::clamp requires.
    width = std::clamp(width, MinWidth(), std::max(MinWidth(), room));
    rect.width = width;
    rect.height = width / ratio;
}

void CropSelection::Zoom(float factor) {
    // Written as a negation so that NaN is turned away too.
    if (!(factor > 0)) return;
    Fit(rect.x + rect.width / 2, rect.y + rect.height / 2, rect.width * factor);
}

PixelRect CropSelection::Pixels() const {
    PixelRect pixels;
    // An empty picture lowers the minimum from 1 to 0, keeping the bounds in order.
    pixels.width = std::clamp(static_cast<int>(std::lround(rect.width)), std::min(1, imageWidth), imageWidth);
    // Taken from the rounded width, not from rect.height: 100 wide at ratio 1.5 gives 67.
    pixels.height =
        std::clamp(static_cast<int>(std::lround(pixels.width / ratio)), std::min(1, imageHeight), imageHeight);
    pixels.x = std::clamp(static_cast<int>(std::lround(rect.x)), 0, imageWidth - pixels.width);
    pixels.y = std::clamp(static_cast<int>(std::lround(rect.y)), 0, imageHeight - pixels.height);
    return pixels;
}

eng::TexturePtr CropPicture(const eng::Texture& picture, const PixelRect& rect) {
    const bool inside = rect.width > 0 && rect.height > 0 && rect.x >= 0 && rect.y >= 0 &&
                        rect.x + rect.width <= picture.width && rect.y + rect.height <= picture.height;
    // Four bytes a pixel; a buffer shorter than the stated size would be read past its end.
    if (!inside || !picture.pixels ||
        picture.pixels->size() < std::size_t(picture.width) * std::size_t(picture.height) * 4)
        return nullptr;
    auto bytes = std::make_shared<std::vector<unsigned char>>(std::size_t(rect.width) * std::size_t(rect.height) * 4);
    const std::size_t rowBytes = std::size_t(rect.width) * 4;
    for (int y = 0; y < rect.height; ++y) {
        // Skips whole picture rows, then rect.x pixels: in a picture 10 wide, x 2 and y 3 start at
        // byte 128.
        const unsigned char* from =
            picture.pixels->data() + (std::size_t(rect.y + y) * std::size_t(picture.width) + std::size_t(rect.x)) * 4;
        std::copy_n(from, rowBytes, bytes->data() + std::size_t(y) * rowBytes);
    }
    auto cropped = std::make_shared<eng::Texture>();
    cropped->name = picture.name + " (cropped)";
    cropped->width = rect.width;
    cropped->height = rect.height;
    cropped->pixels = std::move(bytes);
    return cropped;
}
