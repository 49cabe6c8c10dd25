// PartialDrawingTest.cpp: a frame drawn only where it differs from the last one, and the copies painted once, leave
// the same pixels as drawing everything anew.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#define SDL_DISABLE_IMMINTRIN_H
#include <SDL.h>

#include "desktop/Backdrop.h"
#include "desktop/Draw.h"
#include "desktop/DrawList.h"
#include "desktop/SlicedPicture.h"
#include "desktop/Sprites.h"
#include "desktop/StretchedCopy.h"
#include "engine/Render.h"
#include "tests/desktop/SoftwareScreen.h"

namespace desktoptest {
namespace {

using desktop::DrawList;

constexpr int kWidth = 240, kHeight = 160;

struct Screen : SoftwareScreen {
    Screen() : SoftwareScreen(kWidth, kHeight) {}
};

// Grain in every pixel, so that a picture sampled a pixel off shows it; `alpha` below 255 at the left half.
eng::Texture Pattern(int width, int height, unsigned char alpha) {
    // The values depend only on x, y and the arguments, so two calls with the same arguments give
    // equal pictures. The tests rely on that when they upload one picture to two renderers and
    // compare the results.
    eng::Texture texture;
    texture.width = width, texture.height = height;
    auto pixels = std::make_shared<std::vector<unsigned char>>(std::size_t(width) * height * 4);
    // The texture shares the vector with the local pointer, so the bytes written below show up in
    // the texture too.
    texture.pixels = pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned char* p = &(*pixels)[(std::size_t(y) * width + x) * 4];
            // The casts keep the value modulo 256, which makes the grain jump: red in row 0 goes
            // 0, 37, 74 and so on to 222, then 259 becomes 3. For an odd width the see-through
            // half is rounded down, so 15 columns have 7 with the given alpha.
            p[0] = static_cast<unsigned char>(x * 37 + y * 11), p[1] = static_cast<unsigned char>(x * 5 + y * 53);
            p[2] = static_cast<unsigned char>((x ^ y) * 29), p[3] = x < width / 2 ? alpha : 255;
        }
    return texture;
}

// What the frames draw with, made for one renderer by PartialDrawing::Make. An SDL texture belongs
// to the renderer that created it, so each screen needs an Art of its own. The picture in `frame`
// is handed out by `sprites`, which Art holds on to alongside it.
struct Art {
    SDL_Texture* backdrop;  // the screen's size
    SDL_Texture* tile;      // 16 × 16, drawn at its size or stretched
    SDL_Texture* glass;     // 16 × 16, half see-through
    SDL_Texture* groove;    // 160 × 30, a bar's groove at its size
    SDL_Texture* fill;      // 150 × 20, half see-through: the bar's picture at its whole size
    // A picture a quarter of the screen's size that the backdrop stretches over it.
    std::shared_ptr<desktop::Sprites> sprites;
    std::shared_ptr<desktop::Backdrop> table;
    // An opaque sliced picture painted from its pixels, standing at a place that falls between pixels.
    const desktop::SlicedPicture* frame;
    void Table(DrawList& list) const { table->Draw(list, *sprites, "table", kWidth, kHeight); }
    void Frame(DrawList& list) const { list.Paint(*frame, frame->Bounds()); }
};

using Frame = std::function<void(DrawList&, const Art&)>;

// A white, opaque colour by default; the bars and the tinted cases pass their own.
void Tile(DrawList& list, SDL_Texture* texture, SDL_FRect at, SDL_Color color = {255, 255, 255, 255}) {
    desktop::DrawQuad(list, texture, at, {}, color);
}

// One case: two frames built from the same Art, and how the second is expected to reach a screen
// that already holds the first. The name also becomes part of the test's name.
struct Change {
    std::string name;
    Frame before, after;
    bool partial;     // whether only the changed parts are drawn
    // Left at -1, the count is not checked. Otherwise it is the summed area of the parts reported:
    // a fill going from 60 to 61 columns, 20 rows high, gives 1 * 20 = 20.
    long shown = -1;  // how many pixels the window is handed anew, where that is the point
};

// A count-down bar: its groove, the part of its fill that `crop` names, and its text (a stretched picture, at
// columns 109 to 141).
Frame Bar(SDL_Rect crop, SDL_Color color = {120, 230, 90, 255}, bool text = true) {
    // The arguments are captured by value because the returned function runs long after this call
    // has ended, when the table below is tested.
    return [crop, color, text](DrawList& l, const Art& a) {
        l.Clear({20, 30, 40, 255}), l.Cover(a.backdrop);
        Tile(l, a.groove, {35, 55, 160, 30});
        // The crop keeps its place within the whole picture, whose corner is at 40,60. A crop
        // starting at column 110 therefore begins at screen column 150, which lets a bar fill from
        // the right or upwards without moving its picture.
        desktop::DrawCrop(l, a.fill, 40, 60, crop, color);
        // The text lies over the fill, so a change beneath it spreads. When the fill shrinks from
        // 80 to 75 columns, screen columns 115 to 119 change; these fall within the text's columns
        // 109 to 141, so all 33 columns are shown anew, 33 * 20 = 660 pixels.
        if (text) Tile(l, a.glass, {110.5f, 61.3f, 30.2f, 17.7f});
    };
}

// The functions take their textures from the Art they are given and capture none, since each one
// runs once for each of two renderers.
const Change kChanges[] = {
    {"a tile moves over a still backdrop",
     [](DrawList& l, const Art& a) {
         l.Clear({20, 30, 40, 255}), l.Cover(a.backdrop), Tile(l, a.tile, {10.3f, 20.7f, 16, 16});
     },
     [](DrawList& l, const Art& a) {
         // The new place, from 30.6, does not touch the old one, which ends at 26.3. Both need
         // work: the backdrop has to come back where the tile was, and the tile has to appear
         // where it went.
         l.Clear({20, 30, 40, 255}), l.Cover(a.backdrop), Tile(l, a.tile, {30.6f, 21.2f, 16, 16});
     },
     true},
    {"a see-through tile moves over the backdrop stretched from a small picture",
     [](DrawList& l, const Art& a) {
         l.Clear({20, 30, 40, 255}), a.Table(l), Tile(l, a.glass, {10.3f, 20.7f, 16, 16});
     },
     [](DrawList& l, const Art& a) {
         l.Clear({20, 30, 40, 255}), a.Table(l), Tile(l, a.glass, {77.6f, 91.2f, 23.5f, 16});
     },
     true},
    {"a tile moves within a painted sliced picture and over its edge, on the backdrop",
     [](DrawList& l, const Art& a) {
         l.Clear({20, 30, 40, 255}), a.Table(l), a.Frame(l), Tile(l, a.glass, {60.3f, 50.7f, 16, 16});
     },
     [](DrawList& l, const Art& a) {
         // The sliced picture spans columns 30.4 to 180.7. The tile first stands well inside it
         // and then covers 24.6 to 48.1, across its left edge, so the repair there needs both the
         // backdrop and the sliced picture.
         l.Clear({20, 30, 40, 255}), a.Table(l), a.Frame(l), Tile(l, a.glass, {24.6f, 40.2f, 23.5f, 16});
     },
     true},
    {"a tile moves half over a stretched picture, which is drawn again whole",
     [](DrawList& l, const Art& a) {
         l.Clear({20, 30, 40, 255});
         Tile(l, a.glass, {40.5f, 40.5f, 77.3f, 59.1f});
         Tile(l, a.tile, {20.2f, 50.4f, 16, 16});
     },
     [](DrawList& l, const Art& a) {
         // The tile's right edge goes from 36.2, short of the stretched picture at 40.5, to 49.7,
         // over it.
         l.Clear({20, 30, 40, 255});
         Tile(l, a.glass, {40.5f, 40.5f, 77.3f, 59.1f});
         Tile(l, a.tile, {33.7f, 52.9f, 16, 16});
     },
     true},
    {"a stretched tile grows over a tile of its size",
     [](DrawList& l, const Art& a) {
         // Neither frame clears or covers the screen, so the see-through tile blends with whatever
         // is already there. The new rectangle, 89.5 to 114.75 across and 94.75 to 118.25 down,
         // contains the old one on every side.
         Tile(l, a.tile, {100, 100, 16, 16});
         Tile(l, a.glass, {90.25f, 95.5f, 23.5f, 21.75f}, {200, 255, 180, 230});
     },
     [](DrawList& l, const Art& a) {
         Tile(l, a.tile, {100, 100, 16, 16});
         Tile(l, a.glass, {89.5f, 94.75f, 25.25f, 23.5f}, {200, 255, 180, 230});
     },
     true},
    {"a fill fades within a clip, over a sliced picture",
     [](DrawList& l, const Art& a) {
         desktop::DrawSliced(l, a.glass, 16, 16, 5, {5.5f, 5.25f, 120.5f, 90.75f}, 7.5f, {255, 255, 255, 255});
         // The clip is the same in both frames and only the fill's alpha differs, from 100 to 160.
         // A clip that itself moves is a separate case further down and needs the whole frame.
         const SDL_Rect clip{20, 20, 50, 40};
         l.Clip(&clip);
         l.Fill({10.5f, 10.5f, 100, 30}, {250, 10, 10, 100});
         l.Clip(nullptr);
     },
     [](DrawList& l, const Art& a) {
         desktop::DrawSliced(l, a.glass, 16, 16, 5, {5.5f, 5.25f, 120.5f, 90.75f}, 7.5f, {255, 255, 255, 255});
         const SDL_Rect clip{20, 20, 50, 40};
         l.Clip(&clip);
         l.Fill({10.5f, 10.5f, 100, 30}, {250, 10, 10, 160});
         l.Clip(nullptr);
     },
     true},
    {"a fan sweeps further",
     [](DrawList& l, const Art& a) {
         l.Cover(a.backdrop);
         const SDL_FPoint points[] = {{200, 100}, {220, 120}, {200, 140}}, uvs[] = {{0, 0}, {1, 0}, {1, 1}};
         desktop::DrawFan(l, a.glass, points, uvs, 3, {190, 120}, {0.5f, 0.5f}, {255, 255, 255, 255});
     },
     [](DrawList& l, const Art& a) {
         l.Cover(a.backdrop);
         // Only the last point moves, from 200,140 to 180,150, so the fan's bounds grow to the
         // left and downwards while the centre and the other two points stay.
         const SDL_FPoint points[] = {{200, 100}, {220, 120}, {180, 150}}, uvs[] = {{0, 0}, {1, 0}, {1, 1}};
         desktop::DrawFan(l, a.glass, points, uvs, 3, {190, 120}, {0.5f, 0.5f}, {255, 255, 255, 255});
     },
     true},
    {"a bar's fill grows by a column", Bar({0, 0, 60, 20}), Bar({0, 0, 61, 20}), true, 20},
    {"a bar's fill shrinks by three columns", Bar({0, 0, 40, 20}), Bar({0, 0, 37, 20}), true, 3 * 20},
    {"a bar filling from the right grows", Bar({110, 0, 40, 20}), Bar({108, 0, 42, 20}), true, 2 * 20},
    {"a bar filling upwards grows", Bar({0, 12, 150, 8}, {120, 230, 90, 255}, false),
     Bar({0, 11, 150, 9}, {120, 230, 90, 255}, false), true, 150},
    // The text's stretched picture is drawn again whole where the edge passes under it.
    {"a bar's fill shrinks under its text", Bar({0, 0, 80, 20}), Bar({0, 0, 75, 20}), true, 33 * 20},
    {"a bar's fill changes colour", Bar({0, 0, 60, 20}), Bar({0, 0, 60, 20}, {200, 150, 40, 255}), true, 60 * 20},
    {"a bar's fill goes from stretched to cropped",
     [](DrawList& l, const Art& a) {
         l.Clear({20, 30, 40, 255}), l.Cover(a.backdrop);
         Tile(l, a.groove, {35, 55, 160, 30});
         // This quad and the crop in the next frame cover the same rectangle, 60 by 20 at 40,60,
         // and 0.4 of the width matches 60 of the fill's 150 columns. The change lies in the
         // picture and the way it is drawn, so comparing places alone would miss it.
         desktop::DrawQuad(l, a.glass, {40, 60, 60, 20}, {0, 0, 0.4f, 1}, {120, 230, 90, 255});
     },
     [](DrawList& l, const Art& a) {
         l.Clear({20, 30, 40, 255}), l.Cover(a.backdrop);
         Tile(l, a.groove, {35, 55, 160, 30});
         desktop::DrawCrop(l, a.fill, 40, 60, {0, 0, 60, 20}, {120, 230, 90, 255});
     },
     true},
    {"nothing changes",
     [](DrawList& l, const Art& a) {
         l.Cover(a.backdrop), Tile(l, a.tile, {10, 20, 16, 16});
     },
     [](DrawList& l, const Art& a) {
         // ReplayChanges is expected to return true here as well: true means the screen is up to
         // date, not that something had to be drawn.
         l.Cover(a.backdrop), Tile(l, a.tile, {10, 20, 16, 16});
     },
     true},
    {"the clear's colour changes",
     [](DrawList& l, const Art& a) {
         l.Clear({20, 30, 40, 255}), Tile(l, a.tile, {10, 20, 16, 16});
     },
     [](DrawList& l, const Art& a) {
         // One level of red is enough, because a clear reaches the whole screen.
         l.Clear({21, 30, 40, 255}), Tile(l, a.tile, {10, 20, 16, 16});
     },
     false},
    {"a tile more",
     [](DrawList& l, const Art& a) {
         l.Cover(a.backdrop), Tile(l, a.tile, {10, 20, 16, 16});
     },
     [](DrawList& l, const Art& a) {
         // The first two commands match the frame before; the extra one at the end is what calls
         // for a whole frame.
         l.Cover(a.backdrop), Tile(l, a.tile, {10, 20, 16, 16}), Tile(l, a.tile, {50, 20, 16, 16});
     },
     false},
    {"a clip moves",
     [](DrawList& l, const Art& a) {
         const SDL_Rect clip{20, 20, 50, 40};
         l.Clip(&clip), Tile(l, a.tile, {30, 30, 16, 16}), l.Clip(nullptr);
     },
     [](DrawList& l, const Art& a) {
         // The tile, at 30 to 46, lies inside the old clip and the new one, so the pixels would
         // not differ. The moved clip alone must still lead to a whole frame.
         const SDL_Rect clip{21, 20, 50, 40};
         l.Clip(&clip), Tile(l, a.tile, {30, 30, 16, 16}), l.Clip(nullptr);
     },
     false},
    {"most of the screen changes",
     [](DrawList& l, const Art& a) {
         Tile(l, a.glass, {0, 0, 200, 150});
     },
     [](DrawList& l, const Art& a) {
         // The tile moves by a single column, but it is see-through and covers 200 * 150 = 30000
         // of the screen's 38400 pixels, more than three quarters.
         Tile(l, a.glass, {1, 0, 200, 150});
     },
     false},
};

// Runs once for each entry of kChanges. The helpers are public and static so that the plain tests
// further down can call them without a fixture object.
class PartialDrawing : public ::testing::TestWithParam<Change> {
public:
    static SDL_Texture* Upload(SDL_Renderer* renderer, const eng::Texture& t) {
        // RGBA32 means the bytes in memory run red, green, blue, alpha on any machine, which is
        // the order Pattern writes them in.
        SDL_Texture* texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.width, t.height);
        // The last argument is the length of a row in bytes, four for each pixel. SDL takes the
        // pixels during the call, so the picture passed in may be a temporary.
        SDL_UpdateTexture(texture, nullptr, t.pixels->data(), t.width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // Linear scaling mixes neighbouring pixels, so a picture drawn between pixels or from a
        // slightly wrong source shows up as different colours.
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        return texture;
    }
    static Art Make(SDL_Renderer* renderer) {
        auto sprites = std::make_shared<desktop::Sprites>(renderer);
        sprites->Register(
            "table", [] { return Pattern(kWidth / 4 + 3, kHeight / 4 - 1, 255); }, 0);
        sprites->Register("frame", Pattern(32, 32, 255), 6);
        const SDL_FRect place{30.4f, 12.7f, 150.3f, 121.6f};
        // The first request for a sliced picture at a place only makes it known; the painted
        // picture is returned after EndFrame. The place and border must be the same in both
        // requests.
        sprites->SlicedAt(sprites->Get("frame"), place, 9.3f);
        sprites->EndFrame();
        const desktop::SlicedPicture* frame = sprites->SlicedAt(sprites->Get("frame"), place, 9.3f);
        // The values follow the order of Art's fields. The first five share a type, so swapping
        // two would still compile and quietly change what the cases test.
        const Art art{Upload(renderer, Pattern(kWidth, kHeight, 255)), Upload(renderer, Pattern(16, 16, 255)),
                      Upload(renderer, Pattern(16, 16, 120)),          Upload(renderer, Pattern(160, 30, 255)),
                      Upload(renderer, Pattern(150, 20, 200)),         sprites,
                      std::make_shared<desktop::Backdrop>(renderer),   frame};
        return art;
    }
};

TEST_P(PartialDrawing, LeavesTheScreenAsTheWholeFrameWould) {
    const Change& change = GetParam();
    Screen partly, wholly;
    // The same pictures twice, since the textures of one renderer cannot be drawn by the other.
    const Art a = Make(partly.renderer), b = Make(wholly.renderer);
    DrawList before(true), after(true), whole(true);
    change.before(before, a);
    // ReplayChanges works from the difference between two lists, so the screen must really hold
    // the first frame before it is called.
    before.Replay(partly.renderer);
    change.after(after, a);
    // Taken after the second list is built and before it is replayed, so any difference from here
    // on comes from ReplayChanges.
    const std::vector<Uint32> untouched = partly.Pixels();
    std::vector<SDL_Rect> changed;
    const bool drawn = after.ReplayChanges(partly.renderer, before, kWidth, kHeight, changed);
    ASSERT_EQ(drawn, change.partial);
    if (drawn) {
        if (change.shown >= 0) {
            long shown = 0;
            // Areas are added up part by part, so parts that overlapped would count twice and fail
            // the check.
            for (const SDL_Rect& part : changed) shown += long(part.w) * part.h;
            EXPECT_EQ(shown, change.shown);
        }
        // Only the parts it names go to the window: every pixel it changed lies in one of them.
        const std::vector<Uint32> now = partly.Pixels();
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const std::size_t i = std::size_t(y) * kWidth + x;
                const SDL_Point p{x, y};
                // The check goes one way: a part may include pixels that stayed the same, but a
                // pixel that changed must lie in some part, or the window would go on showing its
                // old colour.
                if (now[i] == untouched[i]) continue;
                EXPECT_TRUE(std::any_of(changed.begin(), changed.end(),
                                        [&](const SDL_Rect& part) { return SDL_PointInRect(&p, &part); }))
                    << "pixel " << x << "," << y << " changed outside the parts shown";
            }
    } else {
        EXPECT_EQ(partly.Pixels(), untouched) << "nothing is drawn when the frame must be drawn whole";
        // After a refusal the caller replays the whole list, so both branches end with the second
        // frame on the screen and share the comparison at the end.
        after.Replay(partly.renderer);
    }
    // Drawn whole over the frame before, as the screen had it.
    DrawList first(true);
    // The first frame is needed here too: a case without a clear or backdrop blends with what was
    // there, and a blank screen beneath would give other pixels.
    change.before(first, b);
    first.Replay(wholly.renderer);
    change.after(whole, b);
    whole.Replay(wholly.renderer);
    EXPECT_EQ(partly.Pixels(), wholly.Pixels());
}

INSTANTIATE_TEST_SUITE_P(Changes, PartialDrawing, ::testing::ValuesIn(kChanges), [](const auto& info) {
    std::string name;
    // GoogleTest takes only letters, digits and underscores here, so "a bar's fill" becomes
    // "a_bar_s_fill". Two names that differ only in other characters would clash. The cast is
    // needed because isalnum is undefined for negative values.
    for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

TEST(PartialDrawing, ACropShowsThePixelsOfItsPictureDrawnWhole) {
    // The crops are one inside the picture, one ending at its right edge (89 + 61 = 150), one at
    // its bottom (7 + 13 = 20), the whole picture, and its last pixel alone.
    for (const SDL_Rect part : {SDL_Rect{37, 3, 61, 15}, SDL_Rect{89, 0, 61, 20}, SDL_Rect{0, 7, 150, 13},
                                SDL_Rect{0, 0, 150, 20}, SDL_Rect{149, 19, 1, 1}}) {
        Screen cropped, whole;
        // A copy stretched to the bar's size, as the game crops it.
        SDL_Texture* picture = desktop::MakeStretchedCopy(
            cropped.renderer, PartialDrawing::Upload(cropped.renderer, Pattern(15, 20, 200)), 150, 20);
        // Made by the same steps as the other copy, 15 columns stretched to 150, so that the crop
        // is the only thing that can make the two screens differ.
        SDL_Texture* same = desktop::MakeStretchedCopy(
            whole.renderer, PartialDrawing::Upload(whole.renderer, Pattern(15, 20, 200)), 150, 20);
        DrawList crop(true), all(true);
        desktop::DrawCrop(crop, picture, 40, 60, part, {200, 255, 180, 230});
        Tile(all, same, {40, 60, 150, 20}, {200, 255, 180, 230});
        const std::vector<Uint32> empty = cropped.Pixels();
        crop.Replay(cropped.renderer);
        all.Replay(whole.renderer);
        const std::vector<Uint32> a = cropped.Pixels(), b = whole.Pixels();
        int wrong = 0, outside = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const std::size_t i = std::size_t(y) * kWidth + x;
                // Moves the screen pixel into the picture's own coordinates: 77,63 becomes 37,3,
                // the first pixel of the first crop.
                const SDL_Point p{x - 40, y - 60};
                // Inside the crop, the pixel must match the picture drawn whole. Outside it, the
                // other screen is no guide, as the whole picture is drawn there, so the pixel is
                // compared with its own value before drawing. SDL_PointInRect leaves out the right
                // and bottom edges.
                if (SDL_PointInRect(&p, &part))
                    wrong += a[i] != b[i];
                else
                    outside += a[i] != empty[i];
            }
        EXPECT_EQ(wrong, 0) << "pixels of the crop at " << part.x << "," << part.y << " unlike the picture drawn whole";
        EXPECT_EQ(outside, 0) << "pixels drawn outside the crop at " << part.x << "," << part.y;
    }
}

TEST(PartialDrawing, AnotherRendererIsAlwaysDrawnWhole) {
    Screen screen;
    // With false instead of true, even a single fill moving by one pixel must be turned down.
    DrawList before(false), after(false);
    before.Fill({10, 10, 5, 5}, {255, 0, 0, 255});
    after.Fill({11, 10, 5, 5}, {255, 0, 0, 255});
    std::vector<SDL_Rect> changed;
    EXPECT_FALSE(after.ReplayChanges(screen.renderer, before, kWidth, kHeight, changed));
}

// Copies painted once, drawn unscaled, and sliced pictures painted from their pixels, against the sprite drawn as it
// is at places that fall between pixels.
struct Place {
    SDL_FRect dest;
    float border;  // 0: the whole sprite stretched
};

class SpriteCopies : public ::testing::TestWithParam<Place> {};

TEST_P(SpriteCopies, DrawTheSamePixelsAsTheSpriteDrawnDirectly) {
    const Place place = GetParam();
    Screen copied, direct;
    // One set of sprites for each renderer. The first is asked for copies, the second only
    // supplies the sprite to draw directly.
    desktop::Sprites sprites(copied.renderer), plain(direct.renderer);
    sprites.Register("wood", Pattern(32, 32, 255), 6);
    plain.Register("wood", Pattern(32, 32, 255), 6);
    const desktop::Sprite &sprite = sprites.Get("wood"), &same = plain.Get("wood");
    DrawList withCopy(true), without(true);
    withCopy.Clear({10, 60, 90, 255}), without.Clear({10, 60, 90, 255});
    if (place.border > 0) {
        EXPECT_EQ(sprites.SlicedAt(sprite, place.dest, place.border), nullptr) << "first seen, not yet painted";
        sprites.EndFrame();
        const desktop::SlicedPicture* painted = sprites.SlicedAt(sprite, place.dest, place.border);
        // An ASSERT rather than an EXPECT, because the picture is dereferenced on the next line.
        ASSERT_NE(painted, nullptr);
        withCopy.Paint(*painted, painted->Bounds());
        // The reference cuts the source at the sprite's own border of 6 and draws that edge as
        // wide as the place asks, for example 7.3.
        desktop::DrawSliced(without, same.texture, same.width, same.height, same.border, place.dest, place.border,
                            {255, 255, 255, 255});
        withCopy.Replay(copied.renderer);
        without.Replay(direct.renderer);
        // The renderer's places between pixels fall a few hundredths of a pixel from its own stretch's: with the
        // grain's steep steps, a few levels. A piece a pixel off, or the screen left where a piece lands, differs by
        // far more.
        const std::vector<Uint32> ours = copied.Pixels(), theirs = direct.Pixels();
        int worst = 0;
        // Compares the three lower bytes of each pixel and skips the top one. The casts to int let
        // a difference go below zero before abs; unsigned values would wrap round to something
        // huge.
        for (std::size_t i = 0; i < ours.size(); ++i)
            for (int shift : {0, 8, 16})
                worst = std::max(worst, std::abs(int((ours[i] >> shift) & 255) - int((theirs[i] >> shift) & 255)));
        EXPECT_LE(worst, 4);
        return;
    } else {
        EXPECT_EQ(sprites.AtSize(sprite, place.dest, kWidth, kHeight), sprite.texture) << "first seen, not yet copied";
        sprites.EndFrame();
        SDL_Texture* copy = sprites.AtSize(sprite, place.dest, kWidth, kHeight);
        // If the sprite's own texture came back again, both screens would be drawn alike and the
        // comparison below would prove nothing.
        ASSERT_NE(copy, sprite.texture);
        // A tint with an alpha of 180 checks that the copy takes colour and blending just as the
        // sprite does.
        desktop::DrawQuad(withCopy, copy, place.dest, {}, {200, 230, 255, 180});
        desktop::DrawQuad(without, same.texture, place.dest, {}, {200, 230, 255, 180});
    }
    withCopy.Replay(copied.renderer);
    without.Replay(direct.renderer);
    // No tolerance here, unlike the sliced pictures above: a copy drawn unscaled must match the
    // direct stretch exactly.
    EXPECT_EQ(copied.Pixels(), direct.Pixels());
}

// The first three are sliced and the last two, with border 0, are stretched whole. In the third,
// two borders of 12 need 24 pixels but the place is only 20.3 wide, so the edges do not fit at
// full size.
INSTANTIATE_TEST_SUITE_P(Places, SpriteCopies,
                         ::testing::Values(Place{{10.37f, 5.81f, 150.4f, 97.3f}, 7.3f},
                                           Place{{0.5f, 0.25f, 61.75f, 150.5f}, 11.9f},
                                           Place{{33.9f, 12.1f, 20.3f, 20.3f}, 12},
                                           Place{{12.6f, 40.4f, 81.3f, 47.9f}, 0}, Place{{3, 3, 9.5f, 70.2f}, 0}));

TEST(SpriteCopies, ASeeThroughSpriteOrAnotherRendererIsDrawnAsItIs) {
    Screen screen;
    desktop::Sprites sprites(screen.renderer);
    sprites.Register("glass", Pattern(32, 32, 120), 6);
    // The same two requests with EndFrame between them that give an opaque sprite its picture, so
    // the null below comes from the see-through pixels and not from a first request.
    sprites.SlicedAt(sprites.Get("glass"), {10, 10, 100, 100}, 6);
    sprites.EndFrame();
    EXPECT_EQ(sprites.SlicedAt(sprites.Get("glass"), {10, 10, 100, 100}, 6), nullptr);
    // Reaching past the screen, SDL stretches it through another path: no copy.
    EXPECT_EQ(sprites.AtSize(sprites.Get("glass"), {200.5f, 10, 50, 50}, kWidth, kHeight),
              sprites.Get("glass").texture);
}

}  // namespace
}  // namespace desktoptest
