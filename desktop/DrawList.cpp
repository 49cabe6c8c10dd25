// DrawList.cpp: recording, replaying and comparing a frame's drawing.
#include "desktop/DrawList.h"

#include <cstring>

namespace desktop {

namespace {

bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The pixels SDL's software renderer covers with a rect: its corner and size, each truncated.
bool SameWholeRect(float ax, float ay, float aw, float ah, float bx, float by, float bw, float bh) {
    return int(ax) == int(bx) && int(ay) == int(by) && int(aw) == int(bw) && int(ah) == int(bh);
}

}  // namespace

void DrawList::Reset() {
    commands.clear();
    vertices.clear();
    indices.clear();
}

void DrawList::Clear(SDL_Color color) {
    Command c{Kind::Clear};
    c.color = color;
    commands.push_back(c);
}

void DrawList::Geometry(SDL_Texture* texture, const SDL_Vertex* v, int count, const int* index, int indexCount) {
    Command c{Kind::Geometry, texture};
    c.firstVertex = int(vertices.size()), c.vertexCount = count;
    c.firstIndex = int(indices.size()), c.indexCount = indexCount;
    c.quad = count == 4 && indexCount == 6 && v[0].position.y == v[1].position.y &&
             v[1].position.x == v[2].position.x && v[2].position.y == v[3].position.y &&
             v[3].position.x == v[0].position.x && SameColor(v[0].color, v[1].color) &&
             SameColor(v[0].color, v[2].color) && SameColor(v[0].color, v[3].color);
    vertices.insert(vertices.end(), v, v + count);
    indices.insert(indices.end(), index, index + indexCount);
    commands.push_back(c);
}

void DrawList::Fill(const SDL_FRect& rect, SDL_Color color) {
    Command c{Kind::Fill};
    c.rect = rect, c.color = color;
    commands.push_back(c);
}

void DrawList::Cover(SDL_Texture* texture) { commands.push_back(Command{Kind::Cover, texture}); }

void DrawList::Clip(const SDL_Rect* rect) {
    Command c{rect ? Kind::Clip : Kind::NoClip};
    if (rect) c.clip = *rect;
    commands.push_back(c);
}

void DrawList::Replay(SDL_Renderer* renderer) const {
    for (const Command& c : commands) {
        switch (c.kind) {
            case Kind::Clear:
                SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, 255);
                SDL_RenderClear(renderer);
                break;
            case Kind::Geometry:
                SDL_RenderGeometry(renderer, c.texture, &vertices[c.firstVertex], c.vertexCount, &indices[c.firstIndex],
                                   c.indexCount);
                break;
            case Kind::Fill:
                SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderFillRectF(renderer, &c.rect);
                break;
            case Kind::Cover:
                SDL_RenderCopy(renderer, c.texture, nullptr, nullptr);
                break;
            case Kind::Clip:
                SDL_RenderSetClipRect(renderer, &c.clip);
                break;
            case Kind::NoClip:
                SDL_RenderSetClipRect(renderer, nullptr);
                break;
        }
    }
}

bool DrawList::SameCommand(const DrawList& other, const Command& a, const Command& b) const {
    if (a.kind != b.kind || a.texture != b.texture) return false;
    switch (a.kind) {
        case Kind::Clear:
            return SameColor(a.color, b.color);
        case Kind::Cover:
            return true;
        case Kind::NoClip:
            return true;
        case Kind::Clip:
            return std::memcmp(&a.clip, &b.clip, sizeof a.clip) == 0;
        case Kind::Fill:
            return SameColor(a.color, b.color) && (wholePixels ? SameWholeRect(a.rect.x, a.rect.y, a.rect.w, a.rect.h,
                                                                               b.rect.x, b.rect.y, b.rect.w, b.rect.h)
                                                               : std::memcmp(&a.rect, &b.rect, sizeof a.rect) == 0);
        case Kind::Geometry:
            break;
    }
    if (a.vertexCount != b.vertexCount || a.indexCount != b.indexCount || a.quad != b.quad) return false;
    const SDL_Vertex* va = &vertices[a.firstVertex];
    const SDL_Vertex* vb = &other.vertices[b.firstVertex];
    if (std::memcmp(&indices[a.firstIndex], &other.indices[b.firstIndex], sizeof(int) * a.indexCount) != 0)
        return false;
    if (!(wholePixels && a.quad)) return std::memcmp(va, vb, sizeof(SDL_Vertex) * a.vertexCount) == 0;
    // A quad is a rect copy to the software renderer: the same pixels of the same part of the texture.
    if (!SameColor(va[0].color, vb[0].color)) return false;
    if (!SameWholeRect(va[0].position.x, va[0].position.y, va[2].position.x - va[0].position.x,
                       va[2].position.y - va[0].position.y, vb[0].position.x, vb[0].position.y,
                       vb[2].position.x - vb[0].position.x, vb[2].position.y - vb[0].position.y))
        return false;
    if (!a.texture) return true;
    int w = 0, h = 0;
    SDL_QueryTexture(a.texture, nullptr, nullptr, &w, &h);
    auto part = [&](const SDL_Vertex* v, int i) {
        int x = int(v[0].tex_coord.x * w), y = int(v[0].tex_coord.y * h);
        return i == 0 ? x : i == 1 ? y : i == 2 ? int(v[2].tex_coord.x * w - x) : int(v[2].tex_coord.y * h - y);
    };
    for (int i = 0; i < 4; ++i)
        if (part(va, i) != part(vb, i)) return false;
    return true;
}

bool DrawList::SameAs(const DrawList& other) const {
    if (commands.size() != other.commands.size()) return false;
    for (std::size_t i = 0; i < commands.size(); ++i)
        if (!SameCommand(other, commands[i], other.commands[i])) return false;
    return true;
}

}  // namespace desktop
