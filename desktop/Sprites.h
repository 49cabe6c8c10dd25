// Sprites.h: the images that scenes name ("frame", "tile", "button", …), on the renderer.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#define SDL_DISABLE_IMMINTRIN_H
#include <SDL.h>

#include "desktop/SlicedPicture.h"
#include "engine/Render.h"

namespace desktop {

// A named image, and how it stretches: a border above 0 keeps that many pixels at each edge
// unstretched (rounded corners, a frame's moulding). In the world, a sprite with pixelsPerUnit
// keeps its border that many texture pixels to a world unit whatever size it is drawn at, as a
// frame's moulding stays one thickness around boards of every size; without, the border keeps its
// share of the sprite's shorter side.
struct Sprite {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    int border = 0;
    float pixelsPerUnit = 0;
    bool opaque = false;  // every pixel of it
    // The texture's own pixels as the screen has them, `argbPitch` a row, readable for an opaque sliced picture
    // that SDL's software renderer has painted from them.
    const std::uint32_t* argb = nullptr;
    int argbPitch = 0;
};

// Names that no picture was registered for get a plain rounded panel (or a disc for the round
// ones), white so that the element's colour shows as it is, never a missing-image mark.
class Sprites {
public:
    explicit Sprites(SDL_Renderer* renderer);
    ~Sprites();
    Sprites(const Sprites&) = delete;
    Sprites& operator=(const Sprites&) = delete;

    // Makes `texture` the picture of `name`, replacing any earlier one.
    void Register(const std::string& name, const eng::Texture& texture, int border, float pixelsPerUnit = 0);
    // The same, with the picture painted when it is first asked for: the art a screen never shows holds no memory.
    using Painter = std::function<eng::Texture()>;
    void Register(const std::string& name, Painter paint, int border, float pixelsPerUnit = 0);
    // Lets a painted picture go until it is asked for again (a copy made of it is all that is drawn).
    void Release(const std::string& name);
    const Sprite& Get(const std::string& name);
    // The picture of `name` painted anew for whoever keeps its pixels, not handed to the renderer; none for a picture
    // registered as it stands.
    eng::Texture Paint(const std::string& name) const;
    bool IsRegistered(const std::string& name) const { return named.count(name) != 0 || painters.count(name) != 0; }
    // Counts the registrations: a picture registered anew may stand at the address of the one it replaced.
    long Registrations() const { return registrations; }
    // The copy of `sprite`'s whole texture stretched to the size it lands at in `dest` (StretchedCopy.h), once it has
    // been drawn at that size on two frames running; else its own texture, as where no copy draws the same: another
    // renderer, or a rect reaching past the screen.
    SDL_Texture* AtSize(const Sprite& sprite, const SDL_FRect& dest, int screenWidth, int screenHeight);
    // An opaque sliced sprite drawn at `dest` with borders of `destBorder` pixels (Draw.h's DrawSliced), painted
    // straight from its pixels into the parts of the screen drawn (SlicedPicture.h): none for another sprite or
    // renderer, or before the sprite has been drawn at that place on two frames running (one that moves is drawn as
    // it is).
    const SlicedPicture* SlicedAt(const Sprite& sprite, const SDL_FRect& dest, float destBorder);
    // Frees the copies and painted pictures not drawn for a while; called once a frame. Whether it freed any.
    bool EndFrame() { return FreeUnseenFor(kKeepFrames, true); }
    // Frees the copies and painted pictures the last frame did not draw, as the game waits with the screen as it is.
    bool FreeUnseen() { return FreeUnseenFor(1, false); }

private:
    struct Copy {
        SDL_Texture* texture = nullptr;
        std::unique_ptr<SlicedPicture> painter;
        long lastUsed = -2;  // the frame it was last asked for
        bool Held() const { return texture || painter; }
    };
    // Whether a copy is worth having: one asked for on the frame before too (a sprite that grows or moves in a tween
    // would have one made anew each frame), noting that it is asked for now.
    bool Steady(Copy& copy) const;
    void FreeCopiesOf(SDL_Texture* texture);
    bool Upload(const std::string& name, const eng::Texture& texture, int border, float pixelsPerUnit);
    static constexpr long kKeepFrames = 120;  // two seconds unseen and a copy is freed
    bool FreeUnseenFor(long frames, bool endsFrame);

    SDL_Renderer* renderer;
    bool software = false;
    std::map<std::tuple<SDL_Texture*, int, int>, Copy> copies;  // by source and whole-pixel size
    // Sliced pictures by source, place, size and border; an entry without a painter is a place seen once.
    std::map<std::tuple<SDL_Texture*, float, float, float, float, float>, Copy> sliced;
    long frame = 0;
    std::map<std::string, Sprite> named;
    struct Painted {
        Painter paint;
        int border = 0;
        float pixelsPerUnit = 0;
        long lastUsed = 0;  // the frame it was last asked for
    };
    std::map<std::string, Painted> painters;
    long registrations = 0;
    Sprite panel, disc;
};

}  // namespace desktop
