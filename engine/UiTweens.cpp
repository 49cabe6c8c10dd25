// UiTweens.cpp: the colour and fill tweens, through the tween manager's float and colour tweens.
#include "engine/UiTweens.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/Render.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"

namespace eng {

namespace {

// Any component with a `color` field.
template <class Shown>
Tween& Fade(Shown& shown, float alpha, double duration) {
    // The lambdas hold the component by pointer; naming its node as owner ends the tween when that
    // node is destroyed.
    Shown* s = &shown;
    return shown.GetWorld().tweens.FloatTo(
        s, &shown.GetNode(), [s] { return s->color.a; }, [s](float a) { s->color.a = a; }, alpha, duration);
}

// Writes all four channels, alpha included. If a fade runs on the same component, the tween added
// later has the last word on alpha in each frame.
template <class Shown>
Tween& Recolor(Shown& shown, Color to, double duration) {
    Shown* s = &shown;
    return shown.GetWorld().tweens.ColorTo(
        s, &shown.GetNode(), [s] { return s->color; }, [s](Color c) { s->color = c; }, to, duration);
}

}  // namespace

// The overloads keep the templates in this file, so callers need only the forward declarations of
// the component types.
Tween& FadeTo(UiText& text, float alpha, double duration) { return Fade(text, alpha, duration); }
Tween& FadeTo(UiImage& image, float alpha, double duration) { return Fade(image, alpha, duration); }
Tween& FadeTo(SpriteRenderer& sprite, float alpha, double duration) { return Fade(sprite, alpha, duration); }
Tween& FadeTo(TextMesh& text, float alpha, double duration) { return Fade(text, alpha, duration); }

Tween& ColorTo(UiText& text, Color to, double duration) { return Recolor(text, to, duration); }
Tween& ColorTo(UiImage& image, Color to, double duration) { return Recolor(image, to, duration); }
Tween& ColorTo(SpriteRenderer& sprite, Color to, double duration) { return Recolor(sprite, to, duration); }
Tween& ColorTo(TextMesh& text, Color to, double duration) { return Recolor(text, to, duration); }

// Only the end value is clamped: an amount of 1.5 runs to 1, while the start is whatever the image
// holds when the tween starts.
Tween& FillTo(UiImage& image, float amount, double duration) {
    UiImage* i = &image;
    // A bar filled across or up shows its fill in whole pixels of its width or height on the screen.
    auto shown = [i](float f) -> std::int64_t {
        const RectTransform* rect = i->GetNode().GetComponent<RectTransform>();
        // With no bar length to measure, the amount is counted in millionths: 0.25 gives 250000.
        if (!rect || i->type != ImageType::Filled || i->fillMethod == FillMethod::Radial360)
            return std::int64_t(f * 1e6f);
        const Rect screen = rect->ScreenRect();
        // A fill of 0.337 on a bar 200 pixels wide gives 67, as does any amount between 67 and 68
        // pixels. The rect is read at each call, so a resized bar is measured at its current size.
        return std::int64_t(std::floor(f * (i->fillMethod == FillMethod::Horizontal ? screen.width : screen.height)));
    };
    return image.GetWorld().tweens.FloatTo(
        i, &image.GetNode(), [i] { return i->fillAmount; }, [i](float f) { i->fillAmount = f; },
        std::clamp(amount, 0.0f, 1.0f), duration, shown);
}

}  // namespace eng
