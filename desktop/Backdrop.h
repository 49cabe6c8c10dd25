// Backdrop.h: the picture behind the whole game, stretched to the screen once per screen size.
#pragma once

#include <string>

#define SDL_DISABLE_IMMINTRIN_H
#include <SDL.h>

namespace desktop {

class DrawList;
class Sprites;

// Stretching a picture over every pixel each frame is the dearest thing a software renderer does;
// a copy at the screen's size, made again only when the size changes, is drawn by a plain copy.
class Backdrop {
public:
    explicit Backdrop(SDL_Renderer* renderer) : renderer(renderer) {}
    ~Backdrop();
    Backdrop(const Backdrop&) = delete;
    Backdrop& operator=(const Backdrop&) = delete;

    // The sprite `name` covers the screen. Once copied, a painted picture is let go: it is painted again only for
    // another screen size.
    void Draw(DrawList& list, Sprites& sprites, const std::string& name, int width, int height);
    // The renderer lost what it had drawn into textures: make the copy again before the next draw.
    void Invalidate() { fittedWidth = fittedHeight = 0; }
    // Counts the copies made: a new one may stand at the address of the one it replaced.
    int Version() const { return version; }

private:
    SDL_Renderer* renderer;
    SDL_Texture* fitted = nullptr;
    long registrations = -1;  // the sprites' count when the copy was made
    int fittedWidth = 0, fittedHeight = 0;
    int version = 0;
};

}  // namespace desktop
