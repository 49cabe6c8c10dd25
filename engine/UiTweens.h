// UiTweens.h: tweens of the opacity, colour and fill of texts, images and sprites.
#pragma once

#include "engine/Math.h"

namespace eng {

class SpriteRenderer;
class TextMesh;
class Tween;
class UiImage;
class UiText;

// Each tween targets the component itself, so that the tween manager's Kill(&component) stops it;
// it also stops when the component's node is destroyed. A fade changes only the alpha: a colour
// tween running beside it keeps its red, green and blue.
Tween& FadeTo(UiText& text, float alpha, double duration);
Tween& FadeTo(UiImage& image, float alpha, double duration);
Tween& FadeTo(SpriteRenderer& sprite, float alpha, double duration);
Tween& FadeTo(TextMesh& text, float alpha, double duration);

Tween& ColorTo(UiText& text, Color to, double duration);
Tween& ColorTo(UiImage& image, Color to, double duration);
Tween& ColorTo(SpriteRenderer& sprite, Color to, double duration);
Tween& ColorTo(TextMesh& text, Color to, double duration);

// The fill amount runs to `amount`, kept within 0 and 1.
Tween& FillTo(UiImage& image, float amount, double duration);

}  // namespace eng
