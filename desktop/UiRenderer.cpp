// UiRenderer.cpp: drawing each UI element inside its rect and its masks' clip.
#include "desktop/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "desktop/Draw.h"
#include "desktop/DrawList.h"
#include "desktop/Sprites.h"
#include "desktop/TextCache.h"
#include "desktop/TextureCache.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/UiGraphics.h"
#include "engine/UiTree.h"
#include "engine/World.h"

namespace desktop {

namespace {

bool Enabled(const eng::Component* c) { return c && c->IsEnabled() && !c->IsDestroyed(); }

// The radial fill of a rect: the part swept from `origin` through `amount` of a turn, as a fan of
// points on the rect's edge. Between two neighbouring angles the edge is straight, since every
// corner the sweep passes is one of the angles.
void DrawRadial(RenderContext& context, SDL_Texture* texture, const SDL_FRect& d, const UvRect& uv,
                const eng::UiImage& image, SDL_Color color) {
    float amount = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    constexpr float kPi = 3.14159265f;
    // Angles in the usual counter-clockwise sense with y pointing up: bottom, right, top, left.
    const float starts[4] = {-kPi / 2, 0, kPi / 2, kPi};
    float start = starts[std::clamp(image.fillOrigin, 0, 3)];
    float sweep = amount * 2 * kPi * (image.fillClockwise ? -1 : 1);
    float hw = d.w / 2, hh = d.h / 2;
    std::vector<float> angles{start, start + sweep};
    for (int k = -2; k <= 6; ++k)
        for (float corner : {std::atan2(hh, hw), std::atan2(hh, -hw), std::atan2(-hh, -hw), std::atan2(-hh, hw)}) {
            float a = corner + k * 2 * kPi;
            if ((a - start) * (a - start - sweep) < 0) angles.push_back(a);
        }
    std::sort(angles.begin(), angles.end());
    if (sweep < 0) std::reverse(angles.begin(), angles.end());
    std::vector<SDL_FPoint> points, uvs;
    SDL_FPoint centre{d.x + hw, d.y + hh};
    for (float a : angles) {
        float c = std::cos(a), s = std::sin(a);
        float reach =
            std::min(std::fabs(c) > 1e-6f ? hw / std::fabs(c) : 1e9f, std::fabs(s) > 1e-6f ? hh / std::fabs(s) : 1e9f);
        SDL_FPoint p{centre.x + c * reach, centre.y - s * reach};  // renderer y points down
        points.push_back(p);
        uvs.push_back({uv.x + uv.w * (p.x - d.x) / d.w, uv.y + uv.h * (p.y - d.y) / d.h});
    }
    DrawFan(context.list, texture, points.data(), uvs.data(), int(points.size()), centre,
            {uv.x + uv.w / 2, uv.y + uv.h / 2}, color);
}

void DrawImage(RenderContext& context, const eng::UiImage& image, SDL_FRect d, float scale) {
    SDL_Color color = ToSdl(image.DrawnColor());
    if (color.a == 0 || d.w <= 0 || d.h <= 0) return;
    const Sprite* sprite = image.sprite.empty() ? nullptr : &context.sprites.Get(image.sprite);
    SDL_Texture* texture = sprite ? sprite->texture : nullptr;
    // A picture made at run time (a photo in the cropper) is drawn whole, in place of any sprite.
    if (image.texture) sprite = nullptr, texture = context.textures.Get(image.texture);
    const int naturalWidth = sprite ? sprite->width : image.texture ? image.texture->width : 0;
    const int naturalHeight = sprite ? sprite->height : image.texture ? image.texture->height : 0;
    if (image.preserveAspect && naturalWidth > 0 && naturalHeight > 0) {
        float fit = std::min(d.w / naturalWidth, d.h / naturalHeight);
        float w = naturalWidth * fit, h = naturalHeight * fit;
        d = {d.x + (d.w - w) / 2, d.y + (d.h - h) / 2, w, h};
    }
    if (image.type == eng::ImageType::Simple) {
        if (sprite && sprite->border > 0)
            DrawSliced(context.list, texture, sprite->width, sprite->height, sprite->border, d, sprite->border * scale,
                       color);
        else
            DrawQuad(context.list, sprite ? context.sprites.AtSize(*sprite, d, context.width, context.height) : texture,
                     d, {}, color);
        return;
    }
    float amount = std::clamp(image.fillAmount, 0.0f, 1.0f);
    SDL_Texture* full = sprite ? context.sprites.AtSize(*sprite, d, context.width, context.height) : nullptr;
    if (full && full != texture && image.fillMethod != eng::FillMethod::Radial360) {
        // The fill uncovers a part of the picture drawn at the image's whole size: a crop of its copy at that size,
        // so that as the fill moves only the columns (or rows) it passes change on the screen.
        int w = 0, h = 0;
        SDL_QueryTexture(full, nullptr, nullptr, &w, &h);
        SDL_Rect part{0, 0, w, h};
        if (image.fillMethod == eng::FillMethod::Horizontal) {
            part.w = std::min(w, int(amount * d.w));
            if (image.fillOrigin == 1) part.x = w - part.w;
        } else {
            part.h = std::min(h, int(amount * d.h));
            if (image.fillOrigin != 1) part.y = h - part.h;
        }
        DrawCrop(context.list, full, int(d.x), int(d.y), part, color);
        return;
    }
    UvRect uv;
    switch (image.fillMethod) {
        case eng::FillMethod::Horizontal:
            if (image.fillOrigin == 1) d.x += d.w * (1 - amount), uv.x = 1 - amount;
            d.w *= amount, uv.w = amount;
            break;
        case eng::FillMethod::Vertical:
            // Origin 0 fills up from the bottom, which is the far end of the renderer's rows.
            if (image.fillOrigin != 1) d.y += d.h * (1 - amount), uv.y = 1 - amount;
            d.h *= amount, uv.h = amount;
            break;
        case eng::FillMethod::Radial360:
            DrawRadial(context, texture, d, uv, image, color);
            return;
    }
    DrawQuad(context.list, texture, d, uv, color);
}

void DrawText(RenderContext& context, const eng::UiText& text, const SDL_FRect& d, float pixelSize) {
    TextCache::Rendered rendered = context.texts.Get(text.text, pixelSize, text.bold, d.w);
    if (!rendered.texture) return;
    float x = d.x + (d.w - rendered.width) / 2, y = d.y + (d.h - rendered.height) / 2;
    switch (text.alignment) {
        case eng::TextAnchor::UpperLeft:
            x = d.x, y = d.y;
            break;
        case eng::TextAnchor::UpperCenter:
            y = d.y;
            break;
        case eng::TextAnchor::MiddleLeft:
            x = d.x;
            break;
        case eng::TextAnchor::LowerCenter:
            y = d.y + d.h - rendered.height;
            break;
        case eng::TextAnchor::MiddleCenter:
            break;
    }
    DrawQuad(context.list, rendered.texture, {x, y, rendered.width, rendered.height}, {}, ToSdl(text.color));
}

}  // namespace

void DrawUi(RenderContext& context, const eng::World& world) { DrawUi(context, eng::CollectUi(world), 0); }

std::size_t CoverStart(const std::vector<eng::UiElement>& ui) {
    for (std::size_t i = ui.size(); i-- > 0;) {
        const eng::Canvas* canvas = ui[i].node->GetComponent<eng::Canvas>();
        if (canvas && canvas->IsEnabled() && canvas->isOpaqueCover && canvas->IsRoot()) return i;
    }
    return 0;
}

void DrawUi(RenderContext& context, const std::vector<eng::UiElement>& ui, std::size_t from) {
    for (std::size_t i = from; i < ui.size(); ++i) {
        const eng::UiElement& element = ui[i];
        const eng::Node& node = *element.node;
        auto* image = node.GetComponent<eng::UiImage>();
        auto* text = node.GetComponent<eng::UiText>();
        auto* mask = node.GetComponent<eng::Mask>();
        bool showImage = Enabled(image) && !(Enabled(mask) && !mask->showMaskGraphic);
        if (!showImage && !Enabled(text)) continue;
        if (element.clipped) {
            if (element.clip.width <= 0 || element.clip.height <= 0) continue;
            SDL_FRect c = context.ToRender(element.clip.x, element.clip.y, element.clip.width, element.clip.height);
            // Whole pixels that the clip covers at least half of, so that neighbouring masks do not overlap.
            SDL_Rect clip{int(std::lround(c.x)), int(std::lround(c.y)), 0, 0};
            clip.w = int(std::lround(c.x + c.w)) - clip.x;
            clip.h = int(std::lround(c.y + c.h)) - clip.y;
            if (clip.w <= 0 || clip.h <= 0) continue;
            context.list.Clip(&clip);
        } else {
            context.list.Clip(nullptr);
        }
        const eng::Rect& r = element.screenRect;
        SDL_FRect dest = context.ToRender(r.x, r.y, r.width, r.height);
        float canvasScale = element.canvas ? element.canvas->ScaleFactor() : 1;
        float nodeScale = 1;
        if (auto* rect = node.GetComponent<eng::RectTransform>()) nodeScale = std::fabs(rect->Frame().scale.y);
        if (showImage) DrawImage(context, *image, dest, canvasScale * nodeScale);
        if (Enabled(text)) DrawText(context, *text, dest, text->fontSize * canvasScale * nodeScale);
    }
    context.list.Clip(nullptr);
}

}  // namespace desktop
