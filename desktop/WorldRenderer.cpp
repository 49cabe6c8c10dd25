// WorldRenderer.cpp: collecting the world's renderers in drawing order and drawing each kind.
#include "desktop/WorldRenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "desktop/Draw.h"
#include "desktop/Particles.h"
#include "desktop/Sprites.h"
#include "desktop/TextCache.h"
#include "desktop/TextureCache.h"
#include "engine/Node.h"
#include "engine/Render.h"
#include "engine/World.h"

namespace desktop {

namespace {

// A world text's font size counts tenths of a unit of its node's space, so that a label sized for
// a tile keeps its share of the tile on boards of every scale (3.8 fills a 0.6-unit face well).
constexpr float kTextUnit = 0.1f;
// The halo round an outlined text reaches this share of the letters' height.
constexpr float kOutlineShare = 0.035f;

struct Item {
    const eng::Component* component;
    int order;
    float z;
};

void Collect(const eng::Node& node, std::vector<Item>& items) {
    if (!node.ActiveInHierarchy()) return;
    float z = node.WorldPosition().z;
    for (const auto& c : node.Components()) {
        if (!c->IsEnabled() || c->IsDestroyed()) continue;
        if (auto* mesh = dynamic_cast<const eng::MeshRenderer*>(c.get()))
            items.push_back({mesh, mesh->sortingOrder, z});
        else if (auto* sprite = dynamic_cast<const eng::SpriteRenderer*>(c.get()))
            items.push_back({sprite, sprite->sortingOrder, z});
        else if (auto* text = dynamic_cast<const eng::TextMesh*>(c.get()))
            items.push_back({text, text->sortingOrder, z});
        else if (auto* effect = dynamic_cast<const eng::ParticleEffect*>(c.get()))
            items.push_back({effect, 1000, z});  // sparks fly over everything in the world
    }
    for (const eng::Node* child : node.Children()) Collect(*child, items);
}

struct Painter {
    RenderContext& context;
    const eng::Camera& camera;
    Particles& particles;
    double now;
    float pixelsPerUnit;

    SDL_FPoint ToRender(eng::Vec3 world) const {
        eng::Vec2 screen = camera.WorldToScreen(world, context.width, context.height);
        return {screen.x, float(context.height) - screen.y};
    }

    // The node's rect of `size` world units in renderer pixels; whether the node's scale mirrors it.
    SDL_FRect Quad(const eng::Node& node, eng::Vec2 size, bool& flipX, bool& flipY) const {
        eng::Vec3 centre = node.WorldPosition(), scale = node.WorldScale();
        float w = size.x * scale.x * pixelsPerUnit, h = size.y * scale.y * pixelsPerUnit;
        flipX = w < 0, flipY = h < 0;
        SDL_FPoint c = ToRender(centre);
        return {c.x - std::fabs(w) / 2, c.y - std::fabs(h) / 2, std::fabs(w), std::fabs(h)};
    }

    void DrawSprite(const Sprite& sprite, const SDL_FRect& dest, SDL_Color color) {
        if (sprite.border > 0) {
            float share = float(sprite.border) / float(std::min(sprite.width, sprite.height));
            float border = sprite.pixelsPerUnit > 0 ? sprite.border / sprite.pixelsPerUnit * pixelsPerUnit
                                                    : share * std::min(dest.w, dest.h);
            // Painted untinted, as it stands still.
            const bool plain = color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
            if (const SlicedPicture* painted = plain ? context.sprites.SlicedAt(sprite, dest, border) : nullptr)
                context.list.Paint(*painted, painted->Bounds());
            else
                DrawSliced(context.list, sprite.texture, sprite.width, sprite.height, sprite.border, dest, border,
                           color);
        } else {
            DrawQuad(context.list, context.sprites.AtSize(sprite, dest, context.width, context.height), dest, {},
                     color);
        }
    }

    void Draw(const eng::MeshRenderer& mesh) {
        if (!mesh.material) return;
        const eng::Material& material = *mesh.material;
        bool flipX, flipY;
        SDL_FRect dest = Quad(mesh.GetNode(), mesh.size, flipX, flipY);
        SDL_Color color = ToSdl(material.color);
        if (SDL_Texture* texture = context.textures.Get(material.texture)) {
            // Material coordinates run up from the texture's lower edge; the texture's rows run down.
            UvRect uv{material.textureOffset.x, 1 - (material.textureOffset.y + material.textureScale.y),
                      material.textureScale.x, material.textureScale.y};
            if (flipX) uv.x += uv.w, uv.w = -uv.w;
            if (flipY) uv.y += uv.h, uv.h = -uv.h;
            DrawQuad(context.list, texture, dest, uv, color);
        } else if (context.sprites.IsRegistered(material.name)) {
            // A picture registered under the material's name is how that material looks; its
            // colour is the plain stand-in for hosts without the picture, so only its opacity counts.
            DrawSprite(context.sprites.Get(material.name), dest, {255, 255, 255, color.a});
        } else {
            DrawQuad(context.list, nullptr, dest, {}, color);
        }
    }

    void Draw(const eng::SpriteRenderer& sprite) {
        bool flipX, flipY;
        SDL_FRect dest = Quad(sprite.GetNode(), sprite.size, flipX, flipY);
        SDL_Color color = ToSdl(sprite.color);
        if (sprite.sprite.empty())
            DrawQuad(context.list, nullptr, dest, {}, color);
        else
            DrawSprite(context.sprites.Get(sprite.sprite), dest, color);
    }

    void Draw(const eng::TextMesh& text) {
        const eng::Node& node = text.GetNode();
        float pixels = text.fontSize * kTextUnit * std::fabs(node.WorldScale().y) * pixelsPerUnit;
        TextCache::Rendered rendered = context.texts.Find(text.text, pixels, true);
        if (!rendered.entry) return;
        SDL_FPoint at = ToRender(node.WorldPosition());
        float x = at.x - rendered.width / 2, y = at.y - rendered.height / 2;
        switch (text.anchor) {
            case eng::TextAnchor::UpperLeft:
                x = at.x, y = at.y;
                break;
            case eng::TextAnchor::UpperCenter:
                y = at.y;
                break;
            case eng::TextAnchor::MiddleLeft:
                x = at.x;
                break;
            case eng::TextAnchor::LowerCenter:
                y = at.y - rendered.height;
                break;
            case eng::TextAnchor::MiddleCenter:
                break;
        }
        if (text.outline.a > 0) {
            const float r = std::max(1.0f, pixels * kOutlineShare);
            const SDL_Color halo = ToSdl(text.outline.WithAlpha(text.outline.a * text.color.a));
            const std::pair<float, float> offsets[] = {{-r, 0},  {r, 0},  {0, -r}, {0, r},
                                                       {-r, -r}, {r, -r}, {-r, r}, {r, r}};
            // A text that could not be rendered again draws nothing (a quad without a texture is a plain fill).
            if (SDL_Texture* texture = context.texts.Texture(rendered))
                for (auto [dx, dy] : offsets)
                    DrawQuad(context.list, texture, {x + dx, y + dy, rendered.width, rendered.height}, {}, halo);
        }
        const SDL_FRect dest{x, y, rendered.width, rendered.height};
        if (SDL_Texture* texture = context.texts.AtSize(rendered, dest, context.width, context.height))
            DrawQuad(context.list, texture, dest, {}, ToSdl(text.color));
    }

    void Draw(const eng::ParticleEffect& effect) {
        particles.Draw(context, effect, ToRender(effect.GetNode().WorldPosition()), pixelsPerUnit, now);
    }

    void Draw(const eng::Component* c) {
        if (auto* mesh = dynamic_cast<const eng::MeshRenderer*>(c)) return Draw(*mesh);
        if (auto* sprite = dynamic_cast<const eng::SpriteRenderer*>(c)) return Draw(*sprite);
        if (auto* text = dynamic_cast<const eng::TextMesh*>(c)) return Draw(*text);
        if (auto* effect = dynamic_cast<const eng::ParticleEffect*>(c)) return Draw(*effect);
    }
};

}  // namespace

void DrawWorld(RenderContext& context, const eng::World& world, const eng::Camera& camera, Particles& particles) {
    if (context.height <= 0 || camera.orthographicSize <= 0) return;
    std::vector<Item> items;
    for (const eng::Node* root : world.Roots()) Collect(*root, items);
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.order != b.order ? a.order < b.order : a.z > b.z; });
    Painter painter{context, camera, particles, world.time.unscaledTime,
                    float(context.height) / (2 * camera.orthographicSize)};
    for (const Item& item : items) painter.Draw(item.component);
}

}  // namespace desktop
