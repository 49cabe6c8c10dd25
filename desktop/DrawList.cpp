// DrawList.cpp: recording, replaying and comparing a frame's drawing.
#include "desktop/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace desktop {

namespace {

// A frame's drawing is kept as commands in order, with the vertices and indices of its geometry in
// arrays they share, and is played back whole or just where it differs from an earlier frame.
// Recording notes which pixels a command may touch and whether a clip may cut it without changing
// its texels. ReplayChanges pairs the commands of two lists by position, gathers the differing
// rects, widens them over drawing that must not be cut, and replays the list inside them. Textures
// and painters are compared by address, so new contents behind the same address count as
// unchanged.
bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The pixels SDL's software renderer covers with a rect: its corner and size, each truncated.
bool SameWholeRect(float ax, float ay, float aw, float ah, float bx, float by, float bw, float bh) {
    // A rect of one size moved from x 10.2 to 10.9 counts as unmoved, since both truncate to 10.
    return int(ax) == int(bx) && int(ay) == int(by) && int(aw) == int(bw) && int(ah) == int(bh);
}

// Covering every pixel a rasteriser may touch for points between `x0, y0` and `x1, y1`.
SDL_Rect Around(float x0, float y0, float x1, float y1) {
    // One pixel is added on each side: points from x 2.3 to 5.6 give left 1 and width 6, the
    // columns 1 to 6.
    const int left = int(std::floor(x0)) - 1, top = int(std::floor(y0)) - 1;
    return {left, top, int(std::ceil(x1)) + 1 - left, int(std::ceil(y1)) + 1 - top};
}

// Rects that merely touch do not overlap: one ending at x 10 and one starting there share no
// pixel.
bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// An empty inner rect counts as held wherever it lies.
bool Holds(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.w <= 0 || inner.h <= 0 ||
           (inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
            inner.y + inner.h <= outer.y + outer.h);
}

// An empty meeting becomes all zeros, so callers can test its size and Overlap finds nothing in it
// on the screen.
SDL_Rect Meet(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r;
    if (!SDL_IntersectRect(&a, &b, &r)) return {0, 0, 0, 0};
    return r;
}

// The smallest rect around both, which may take in pixels that belong to neither.
SDL_Rect Join(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r;
    SDL_UnionRect(&a, &b, &r);
    return r;
}

// Adds `rect` to the parts to draw again, joined with those it overlaps.
void AddPart(std::vector<SDL_Rect>& parts, SDL_Rect rect) {
    // AddOutside relies on this to drop the strips that come out empty.
    if (rect.w <= 0 || rect.h <= 0) return;
    // Joining enlarges the rect, which may then reach parts already passed over, so the search
    // starts again until nothing overlaps. Each join removes one part, so it ends. The parts
    // therefore never overlap one another: no translucent pixel is blended twice in a redraw, and
    // their areas can simply be added up.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (Overlap(parts[i], rect)) {
                rect = Join(rect, parts[i]);
                parts.erase(parts.begin() + std::ptrdiff_t(i));
                joined = true;
                break;
            }
    }
    parts.push_back(rect);
}

// Adds the pixels of `a` that are not in `b`, as up to four rects.
void AddOutside(std::vector<SDL_Rect>& parts, const SDL_Rect& a, const SDL_Rect& b) {
    const SDL_Rect in = Meet(a, b);
    if (in.w <= 0 || in.h <= 0) {
        AddPart(parts, a);
        return;
    }
    // The strips above and below take the full width, those left and right just the height
    // between, so none overlap. For a bar grown from 40 to 60 wide, a being the new rect, three
    // strips are empty and the last is the 20 columns from 40 on.
    AddPart(parts, {a.x, a.y, a.w, in.y - a.y});
    AddPart(parts, {a.x, in.y + in.h, a.w, a.y + a.h - in.y - in.h});
    AddPart(parts, {a.x, in.y, in.x - a.x, in.h});
    AddPart(parts, {in.x + in.w, in.y, a.x + a.w - in.x - in.w, in.h});
}

}  // namespace

// The commands hold positions in the other two arrays, so all three are emptied together.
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
    // Positions are stored rather than pointers, because the arrays may move in memory as they
    // grow. The indices stay relative to the command's own first vertex, as Draw passes them.
    c.firstVertex = int(vertices.size()), c.vertexCount = count;
    c.firstIndex = int(indices.size()), c.indexCount = indexCount;
    // An upright rect of one colour, with its corners in the order DrawQuad gives them.
    // SameCommand may then compare it by whole pixels instead of by exact coordinates.
    c.quad = count == 4 && indexCount == 6 && v[0].position.y == v[1].position.y &&
             v[1].position.x == v[2].position.x && v[2].position.y == v[3].position.y &&
             v[3].position.x == v[0].position.x && SameColor(v[0].color, v[1].color) &&
             SameColor(v[0].color, v[2].color) && SameColor(v[0].color, v[3].color);
    float x0 = v[0].position.x, y0 = v[0].position.y, x1 = x0, y1 = y0;
    for (int i = 1; i < count; ++i) {
        x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
    }
    c.bounds = Around(x0, y0, x1, y1);
    // Truncation goes towards zero, so a corner at -0.5 would land on 0 instead of the pixel it
    // lies in; such quads keep the wider bounds.
    if (c.quad && texture && x0 >= 0 && y0 >= 0) {
        // A part of the texture at its own size: SDL's software renderer copies it pixel for pixel, from the
        // truncated corner, taking the texels its coordinates truncate to.
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        const int sx = int(v[0].tex_coord.x * w), sy = int(v[0].tex_coord.y * h);
        const SDL_Rect part{sx, sy, int(v[2].tex_coord.x * w - sx), int(v[2].tex_coord.y * h - sy)};
        // The part must lie inside the texture and be drawn at its own size. A mirrored part has a
        // negative width or height and fails here, and a stretched one fails the size comparison.
        if (part.x >= 0 && part.y >= 0 && part.w > 0 && part.h > 0 && part.x + part.w <= w && part.y + part.h <= h &&
            int(v[2].position.x - x0) == part.w && int(v[2].position.y - y0) == part.h) {
            // These bounds are exact, without the extra pixel of Around, because SameWindow sets
            // them against the source to find where the texture lies.
            c.bounds = {int(x0), int(y0), part.w, part.h};
            c.source = part;
            c.clipSafe = true;
        }
    }
    vertices.insert(vertices.end(), v, v + count);
    indices.insert(indices.end(), index, index + indexCount);
    commands.push_back(c);
}

void DrawList::Fill(const SDL_FRect& rect, SDL_Color color) {
    Command c{Kind::Fill};
    c.rect = rect, c.color = color;
    c.bounds = Around(rect.x, rect.y, rect.x + rect.w, rect.y + rect.h);
    // Flat colour samples no texture, so a clip can cut it anywhere.
    c.clipSafe = true;
    commands.push_back(c);
}

void DrawList::Cover(SDL_Texture* texture) { commands.push_back(Command{Kind::Cover, texture}); }

// The painter is kept by address, so it has to live as long as this list may be replayed.
void DrawList::Cover(const CoverPainter& painter) {
    Command c{Kind::Cover};
    c.painter = &painter;
    commands.push_back(c);
}

// The bounds are taken on the caller's word: pixels painted outside them would be missed by
// ReplayChanges. The painter must also give the same pixels when a clip cuts it, as it is marked
// clipSafe.
void DrawList::Paint(const CoverPainter& painter, const SDL_Rect& bounds) {
    Command c{Kind::Painted};
    c.painter = &painter;
    c.bounds = bounds;
    c.clipSafe = true;
    commands.push_back(c);
}

// Clips do not nest: each one replaces the last, and a null rect lifts it.
void DrawList::Clip(const SDL_Rect* rect) {
    Command c{rect ? Kind::Clip : Kind::NoClip};
    if (rect) c.clip = *rect;
    commands.push_back(c);
}

void DrawList::Draw(SDL_Renderer* renderer, const Command& c) const {
    if (c.kind == Kind::Geometry) {
        SDL_RenderGeometry(renderer, c.texture, &vertices[c.firstVertex], c.vertexCount, &indices[c.firstIndex],
                           c.indexCount);
    } else if (c.kind == Kind::Fill) {
        SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
        SDL_RenderFillRectF(renderer, &c.rect);
    } else if (c.painter) {
        c.painter->Paint(renderer);
    } else if (c.kind == Kind::Cover) {
        SDL_RenderCopy(renderer, c.texture, nullptr, nullptr);
    }
}

void DrawList::Replay(SDL_Renderer* renderer) const {
    for (const Command& c : commands) {
        switch (c.kind) {
            case Kind::Clear:
                SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, 255);
                SDL_RenderClear(renderer);
                break;
            case Kind::Geometry:
            case Kind::Fill:
            case Kind::Cover:
            case Kind::Painted:
                Draw(renderer, c);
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

// The renderer's target must still hold what `before` drew, since pixels outside the parts are
// left as they are. On true, `changed` holds the redrawn rects, none if the frames are alike. On
// false nothing has been drawn and `changed` is empty, so the caller can replay the whole list.
bool DrawList::ReplayChanges(SDL_Renderer* renderer, const DrawList& before, int width, int height,
                             std::vector<SDL_Rect>& changed) const {
    changed.clear();
    if (!wholePixels || commands.size() != before.commands.size() || width <= 0 || height <= 0) return false;
    const SDL_Rect screen{0, 0, width, height};
    // The parts of the screen where the two lists draw differently: under each command that changed, before and now.
    std::vector<SDL_Rect> parts;
    // One clip serves both lists, because a clip that differs between them ends the comparison.
    SDL_Rect clip = screen;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const Command &now = commands[i], &then = before.commands[i];
        if (now.kind != then.kind) return false;
        const bool same = SameCommand(before, now, then);
        switch (now.kind) {
            case Kind::Clip:
            case Kind::NoClip:
                if (!same) return false;
                clip = now.kind == Kind::Clip ? Meet(now.clip, screen) : screen;
                continue;
            case Kind::Clear:
            case Kind::Cover:
                // These reach over the whole screen, so a change in one leaves nothing to save.
                if (!same) return false;
                continue;
            case Kind::Geometry:
            case Kind::Fill:
            case Kind::Painted: {
                if (same) continue;
                const SDL_Rect drawnNow = Meet(Meet(now.bounds, clip), screen);
                const SDL_Rect drawnThen = Meet(Meet(then.bounds, clip), screen);
                if (SameWindow(before, now, then)) {
                    // Where both draw, they put the same texels: only where one draws and the other not changes
                    // (a filled bar's columns between its old and its new edge).
                    AddOutside(parts, drawnNow, drawnThen);
                    AddOutside(parts, drawnThen, drawnNow);
                } else {
                    AddPart(parts, drawnNow);
                    // Both places are needed: the old one to uncover what lay beneath, the new one
                    // to draw the command.
                    AddPart(parts, drawnThen);
                }
                break;
            }
        }
    }
    // A stretched texture or a triangle drawn through a clip that cuts it is sampled otherwise than drawn whole: a
    // part that reaches into one takes it whole.
    for (bool grown = true; grown;) {
        // A part that has grown may now cut into a command already passed, so the list is walked
        // again. Once a part holds a command whole it stays held, so a command widens the parts at
        // most once and the loop ends.
        grown = false;
        clip = screen;
        for (const Command& c : commands) {
            if (c.kind == Kind::Clip || c.kind == Kind::NoClip) {
                clip = c.kind == Kind::Clip ? Meet(c.clip, screen) : screen;
                continue;
            }
            if (c.kind == Kind::Clear) continue;
            SDL_Rect drawn = c.kind == Kind::Cover ? screen : Meet(c.bounds, clip);
            if (c.kind == Kind::Cover && c.painter) {
                continue;
            } else if (c.kind == Kind::Cover) {
                int w = 0, h = 0;
                SDL_QueryTexture(c.texture, nullptr, nullptr, &w, &h);
                // A cover of exactly the screen's size is copied pixel for pixel, so cutting it
                // changes nothing.
                if (w == width && h == height) continue;
            } else if (c.clipSafe) {
                continue;
            }
            grown = std::any_of(parts.begin(), parts.end(),
                                [&](const SDL_Rect& part) { return Overlap(part, drawn) && !Holds(part, drawn); });
            if (grown) {
                AddPart(parts, drawn);
                break;
            }
        }
    }
    // On a screen of 800 by 600, parts adding up to 240000 pixels are still drawn alone; one pixel
    // more gives false.
    long area = 0;
    for (const SDL_Rect& part : parts) area += long(part.w) * part.h;
    if (area * 2 > long(width) * height) return false;  // drawn whole, it costs no more
    for (const SDL_Rect& part : parts) {
        // The list is walked from the start for each part, so blended drawing lands on a freshly
        // cleared ground in its recorded order.
        clip = screen;
        for (const Command& c : commands) {
            if (c.kind == Kind::Clip || c.kind == Kind::NoClip) {
                clip = c.kind == Kind::Clip ? Meet(c.clip, screen) : screen;
                continue;
            }
            // A cover fills the target but obeys the clip, so it can touch just the clip's pixels;
            // a clear ignores the clip and takes the whole part.
            const SDL_Rect drawn = c.kind == Kind::Clear ? screen : c.kind == Kind::Cover ? clip : Meet(c.bounds, clip);
            if (!Overlap(drawn, part)) continue;
            const SDL_Rect cut = c.kind == Kind::Clear ? part : Meet(clip, part);
            SDL_RenderSetClipRect(renderer, &cut);
            switch (c.kind) {
                case Kind::Clear:
                    // A clear ignores the clip: the same colour filled, unblended.
                    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
                    SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, 255);
                    SDL_RenderFillRect(renderer, &cut);
                    // Translucent fills later in the list need blending switched on again.
                    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                    break;
                case Kind::Geometry:
                case Kind::Fill:
                case Kind::Cover:
                case Kind::Painted:
                    Draw(renderer, c);
                    break;
                case Kind::Clip:
                case Kind::NoClip:
                    break;
            }
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    changed = std::move(parts);
    return true;
}

// `a` must be a command of this list and `b` one of `other`, as their vertices and indices are
// looked up in their own lists.
bool DrawList::SameCommand(const DrawList& other, const Command& a, const Command& b) const {
    if (a.kind != b.kind || a.texture != b.texture || a.painter != b.painter) return false;
    switch (a.kind) {
        case Kind::Clear:
            return SameColor(a.color, b.color);
        case Kind::Cover:
            return true;
        case Kind::NoClip:
            return true;
        case Kind::Clip:
            return std::memcmp(&a.clip, &b.clip, sizeof a.clip) == 0;
        case Kind::Painted:
            return std::memcmp(&a.bounds, &b.bounds, sizeof a.bounds) == 0;
        case Kind::Fill:
            // With wholePixels, movement within a pixel is no change; otherwise the coordinates
            // must match bit for bit.
            return SameColor(a.color, b.color) && (wholePixels ? SameWholeRect(a.rect.x, a.rect.y, a.rect.w, a.rect.h,
                                                                               b.rect.x, b.rect.y, b.rect.w, b.rect.h)
                                                               : std::memcmp(&a.rect, &b.rect, sizeof a.rect) == 0);
        case Kind::Geometry:
            break;
    }
    // Equal counts come first, because the comparisons of memory below use a's counts for both
    // lists.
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
    // Gives the part's left, top, width and height in texels for i from 0 to 3, truncated the same
    // way as in Geometry.
    auto part = [&](const SDL_Vertex* v, int i) {
        int x = int(v[0].tex_coord.x * w), y = int(v[0].tex_coord.y * h);
        return i == 0 ? x : i == 1 ? y : i == 2 ? int(v[2].tex_coord.x * w - x) : int(v[2].tex_coord.y * h - y);
    };
    for (int i = 0; i < 4; ++i)
        if (part(va, i) != part(vb, i)) return false;
    return true;
}

// Bounds less source is where the texture's own corner would lie on the screen. A bar at x 100
// showing texels from 0, and one at x 120 showing them from 20, both give 100, so they agree
// wherever both draw. Moved to x 110 with texels from 0 it gives 110, and both places are redrawn
// whole.
bool DrawList::SameWindow(const DrawList& other, const Command& a, const Command& b) const {
    return a.kind == Kind::Geometry && b.kind == Kind::Geometry && a.clipSafe && b.clipSafe && a.texture &&
           a.texture == b.texture && SameColor(vertices[a.firstVertex].color, other.vertices[b.firstVertex].color) &&
           a.bounds.x - a.source.x == b.bounds.x - b.source.x && a.bounds.y - a.source.y == b.bounds.y - b.source.y;
}

// Order counts: the same commands recorded in another order make a different frame, since later
// ones draw over earlier ones.
bool DrawList::SameAs(const DrawList& other) const {
    if (commands.size() != other.commands.size()) return false;
    for (std::size_t i = 0; i < commands.size(); ++i)
        if (!SameCommand(other, commands[i], other.commands[i])) return false;
    return true;
}

}  // namespace desktop
