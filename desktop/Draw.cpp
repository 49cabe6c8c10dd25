// Draw.cpp: quads, sliced images and fans through SDL's geometry call.
#include "desktop/Draw.h"

#include "desktop/DrawList.h"

#include <algorithm>
#include <vector>

namespace desktop {

// Shapes become coloured, textured triangles here and are recorded in the frame's DrawList; pixels
// appear when that list is replayed. A crop works out its texture coordinates and goes through
// DrawQuad, which records a plain fill without a texture and two triangles with one. Fully
// transparent shapes record nothing, so fading one out changes the number of commands, and
// DrawList::ReplayChanges then asks for a whole redraw.
SDL_Color ToSdl(eng::Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

void DrawQuad(DrawList& list, SDL_Texture* texture, const SDL_FRect& d, const UvRect& uv, SDL_Color color) {
    if (color.a == 0 || d.w <= 0 || d.h <= 0) return;
    if (!texture) {
        list.Fill(d, color);
        return;
    }
    float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.w, v1 = uv.y + uv.h;
    // The corners run clockwise from the top left, the order in which DrawList::Geometry
    // recognises an upright quad.
    SDL_Vertex v[4] = {
        {{d.x, d.y}, color, {u0, v0}},
        {{d.x + d.w, d.y}, color, {u1, v0}},
        {{d.x + d.w, d.y + d.h}, color, {u1, v1}},
        {{d.x, d.y + d.h}, color, {u0, v1}},
    };
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    list.Geometry(texture, v, 4, indices, 6);
}

void DrawCrop(DrawList& list, SDL_Texture* texture, int x, int y, const SDL_Rect& part, SDL_Color color) {
    int w = 0, h = 0;
    if (part.w <= 0 || part.h <= 0 || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return;
    // A quarter texel past each edge but the texture's own, so that the renderer's truncated texel coordinates land
    // on the part's edges (and none lies outside the texture, which it refuses).
    auto edge = [](int at, int size) { return at == size ? 1.0f : (at + 0.25f) / size; };
    // For columns 10 to 30 of a texture 64 wide the edges are 10.25 / 64 and 30.25 / 64, which
    // truncate back to texels 10 and 30.
    const float u0 = edge(part.x, w), v0 = edge(part.y, h);
    const UvRect uv{u0, v0, edge(part.x + part.w, w) - u0, edge(part.y + part.h, h) - v0};
    DrawQuad(list, texture, {float(x + part.x), float(y + part.y), float(part.w), float(part.h)}, uv, color);
}

void DrawSliced(DrawList& list, SDL_Texture* texture, int width, int height, int border, const SDL_FRect& d,
                float destBorder, SDL_Color color) {
    if (color.a == 0 || d.w <= 0 || d.h <= 0) return;
    // A rect 30 wide with a destBorder of 20 gets borders of 15: the middle column loses its
    // width, but the borders do not cross.
    float b = std::min({destBorder, d.w / 2, d.h / 2});
    float tu = float(border) / float(width), tv = float(border) / float(height);  // the border's share
    const float xs[4] = {d.x, d.x + b, d.x + d.w - b, d.x + d.w};
    const float ys[4] = {d.y, d.y + b, d.y + d.h - b, d.y + d.h};
    const float us[4] = {0, tu, 1 - tu, 1};
    const float vs[4] = {0, tv, 1 - tv, 1};
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(16);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) vertices.push_back({{xs[col], ys[row]}, color, {us[col], vs[row]}});
    std::vector<int> indices;
    indices.reserve(54);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // Vertices lie four to a row, so a is the cell's top left corner and a + 5 its bottom
            // right, the diagonal both triangles share.
            int a = row * 4 + col;
            indices.insert(indices.end(), {a, a + 1, a + 5, a, a + 5, a + 4});
        }
    list.Geometry(texture, vertices.data(), int(vertices.size()), indices.data(), int(indices.size()));
}

void DrawFan(DrawList& list, SDL_Texture* texture, const SDL_FPoint* points, const SDL_FPoint* uvs, int count,
             SDL_FPoint centre, SDL_FPoint centreUv, SDL_Color color) {
    if (count < 2 || color.a == 0) return;
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(count + 1);
    vertices.push_back({centre, color, centreUv});
    for (int i = 0; i < count; ++i) vertices.push_back({points[i], color, uvs[i]});
    std::vector<int> indices;
    // Vertex 0 is the centre, so points[i] is vertex i + 1. The fan stays open: four points give
    // three triangles, and a full circle needs its first point repeated at the end.
    for (int i = 1; i < count; ++i) indices.insert(indices.end(), {0, i, i + 1});
    list.Geometry(texture, vertices.data(), int(vertices.size()), indices.data(), int(indices.size()));
}

}  // namespace desktop
