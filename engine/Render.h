// Render.h: the components a renderer reads to draw world-space nodes: sprites, textured quads
// with a material, texts, colliders for pointer events, particle effects and the camera.
// The game writes them; only the hosts draw them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {

class World;

// An image that a renderer can draw: a generated picture, a loaded photo, a named asset.
// Pixels are RGBA, row 0 at the top.
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::shared_ptr<const std::vector<unsigned char>> pixels;  // width × height × 4 bytes, or none
    int version = 0;  // changes when the pixels do, so that a host can refresh its copy
};
using TexturePtr = std::shared_ptr<const Texture>;

// What a surface is painted with. Copies are independent: a tile gets its own copy of a picture
// material and changes its offset and scale.
struct Material {
    std::string name;
    TexturePtr texture;
    Vec2 textureOffset{0, 0};
    Vec2 textureScale{1, 1};
    Color color;
};

// A flat image centred on its node, `size` world units across before the node's scale.
class SpriteRenderer : public Component {
public:
    std::string sprite;  // the name of the image the host draws
    Vec2 size{1, 1};
    Color color;
    int sortingOrder = 0;
};

// A textured quad of `size` world units centred on the node: the tile faces and the full picture.
class MeshRenderer : public Component {
public:
    std::shared_ptr<Material> material = std::make_shared<Material>();
    Vec2 size{1, 1};
    int sortingOrder = 0;
    // Gives this renderer its own copy of its material, as a picture tile does.
    void SetMaterialCopy(const Material& source) { material = std::make_shared<Material>(source); }
};

enum class TextAnchor { UpperLeft, UpperCenter, MiddleCenter, MiddleLeft, LowerCenter };

// A text drawn in the world, centred on the node unless anchored otherwise.
class TextMesh : public Component {
public:
    std::string text;
    float fontSize = 1;
    Color color;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    int sortingOrder = 1;
    // A halo of this colour drawn round the letters (none while its alpha is 0), so that a number stays readable
    // over any part of a picture; it fades with the text's own alpha.
    Color outline{0, 0, 0, 0};
};

// The area of a world node that the pointer can press: a rectangle centred on the node.
class BoxCollider : public Component {
public:
    Vec2 size{1, 1};
    Vec2 center{0, 0};
};

// A burst of particles a host draws simply; Play restarts it.
class ParticleEffect : public Component {
public:
    Color color;
    int count = 40;
    float duration = 1;
    void Play() { playing = true, playCount++; }
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }
    int PlayCount() const { return playCount; }

private:
    bool playing = false;
    int playCount = 0;
};

// An orthographic camera looking down the z axis: `orthographicSize` is half the visible height in
// world units, the width follows the screen's aspect.
class Camera : public Component {
public:
    float orthographicSize = 5;
    Color background{0.2f, 0.15f, 0.1f, 1};

    // Screen pixels have their origin at the bottom left.
    Vec2 WorldToScreen(Vec3 world, int screenWidth, int screenHeight) const;
    Vec3 ScreenToWorld(Vec2 screen, int screenWidth, int screenHeight) const;

    // The board camera: the first enabled camera, in hierarchy order, on an active node tagged
    // "MainCamera"; none when there is no such camera.
    static Camera* Main(const World& world);
};

}  // namespace eng
