// Backdrop.h: the picture behind the whole game, stretched to the screen once per screen size.
#pragma once

#define SDL_DISABLE_IMMINTRIN_H
#include <SDL.h>

namespace desktop {

class DrawList;
struct Sprite;

// Stretching a picture over every pixel each frame is the dearest thing a software renderer does;
// a copy at the screen's size, made again only when the size changes, is drawn by a plain copy.
class Backdrop {
public:
    explicit Backdrop(SDL_Renderer* renderer) : renderer(renderer) {}
    ~Backdrop();
    Backdrop(const Backdrop&) = delete;
    Backdrop& operator=(const Backdrop&) = delete;

    void Draw(DrawList& list, const Sprite& picture, int width, int height);
    // The renderer lost what it had drawn into textures: make the copy again before the next draw.
    void Invalidate() { fittedWidth = fittedHeight = 0; }
    // Counts the copies made: a new one may stand at the address of the one it replaced.
    int Version() const { return version; }

private:
    SDL_Renderer* renderer;
    SDL_Texture* fitted = nullptr;
    SDL_Texture* source = nullptr;
    int fittedWidth = 0, fittedHeight = 0;
    int version = 0;
};

}  // namespace desktop
