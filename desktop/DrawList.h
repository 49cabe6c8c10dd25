// DrawList.h: a frame's drawing kept as a list of commands, so that a frame that would draw what is already on
// the screen is neither drawn nor shown.
#pragma once

#include <vector>

#define SDL_DISABLE_IMMINTRIN_H
#include <SDL.h>

namespace desktop {

// Paints the whole screen (or, drawn as a part, its part of it) within the renderer's clip, each pixel from its place
// on the screen alone, so that a clip may cut it anywhere.
class CoverPainter {
public:
    virtual void Paint(SDL_Renderer* renderer) const = 0;

protected:
    ~CoverPainter() = default;
};

class DrawList {
public:
    // `wholePixels`: the renderer draws rects at whole pixels (SDL's software renderer truncates their corners
    // and sizes), so two rects that truncate alike draw the same pixels; else only equal numbers are alike.
    explicit DrawList(bool wholePixels = false) : wholePixels(wholePixels) {}

    void Reset();
    void Clear(SDL_Color color);
    // Triangles; a quad of four corners in the order top left, top right, bottom right, bottom left, one colour
    // and no turn, is also compared as the rect it covers.
    void Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices, int indexCount);
    void Fill(const SDL_FRect& rect, SDL_Color color);
    // The whole texture over the whole screen.
    void Cover(SDL_Texture* texture);
    void Cover(const CoverPainter& painter);
    // What `painter` paints within `bounds`, over what is drawn before; alike where both painter and bounds are.
    void Paint(const CoverPainter& painter, const SDL_Rect& bounds);
    void Clip(const SDL_Rect* rect);

    void Replay(SDL_Renderer* renderer) const;
    // Draws on a screen that shows `before` (of the same renderer and size, `width` × `height`) only the parts where
    // the two differ, each clipped to them, so that the screen ends as Replay would leave it. Only SDL's software
    // renderer keeps the screen between frames; false, with nothing drawn, where this list must be drawn whole: on
    // another renderer, where the lists differ in their shape (other commands, clips, a clear or a cover), or where
    // most of the screen changes. When it draws, `changed` gets the parts of the screen it drew, which hold every
    // pixel that changed (none when the screen stays as it was), so that only they need to be shown anew.
    bool ReplayChanges(SDL_Renderer* renderer, const DrawList& before, int width, int height,
                       std::vector<SDL_Rect>& changed) const;
    // Whether replaying both would put the same pixels on the screen.
    bool SameAs(const DrawList& other) const;
    bool Empty() const { return commands.empty(); }

private:
    enum class Kind { Clear, Geometry, Fill, Cover, Painted, Clip, NoClip };
    struct Command {
        Kind kind;
        SDL_Texture* texture = nullptr;
        const CoverPainter* painter = nullptr;
        SDL_Color color{};
        SDL_FRect rect{};
        SDL_Rect clip{};
        int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        bool quad = false;
        // The pixels it may touch; whether drawing it clipped puts the same pixels inside the clip as drawing it
        // whole (plain colour, or a texture copied unscaled), so that a clip may cut it anywhere.
        SDL_Rect bounds{};
        bool clipSafe = false;
        // For a texture copied unscaled: the part of it copied, which lands at `bounds`.
        SDL_Rect source{};
    };
    // Draws a geometry, fill, cover or painted command under the clip that stands.
    void Draw(SDL_Renderer* renderer, const Command& c) const;
    bool SameCommand(const DrawList& other, const Command& a, const Command& b) const;
    // Whether both copy parts of one texture unscaled, tinted alike, with its texels at the same places of the
    // screen: windows onto one picture that stands still.
    bool SameWindow(const DrawList& other, const Command& a, const Command& b) const;

    bool wholePixels;
    std::vector<Command> commands;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace desktop
