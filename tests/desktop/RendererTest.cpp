// RendererTest.cpp: what the renderer makes of materials, fills, masks, drawing order, alpha and texts.
#include <gtest/gtest.h>

#include <memory>

#include "desktop/Sprites.h"
#include "desktop/TextureCache.h"
#include "tests/desktop/DesktopFixture.h"

namespace desktoptest {
namespace {

constexpr eng::Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1};

eng::Node& Camera(eng::World& world, eng::Color background = kBackground) {
    eng::Node& eye = world.CreateNode("Main Camera");
    eye.tag = "MainCamera";
    auto& camera = eye.AddComponent<eng::Camera>();
    camera.orthographicSize = 5;
    camera.background = background;
    return eye;
}

// The pixel of a world point on the 540 × 960 window: 96 pixels a unit, the origin at the centre.
eng::Color WorldPixel(const Frame& frame, eng::Vec2 world) {
    return frame.At(int(270 + world.x * 96), int(480 - world.y * 96));
}

// A canvas of reference 1080 × 1920 on the 540 × 960 window: half a pixel a unit.
eng::Node& Canvas(eng::World& world) {
    Camera(world);
    eng::Node& node = world.CreateNode("Canvas");
    node.AddComponent<eng::Canvas>();
    node.AddComponent<eng::RectTransform>();
    return node;
}

eng::Node& Image(eng::World& world, eng::Node& parent, eng::Vec2 corner, eng::Vec2 size, eng::Color color) {
    eng::Node& node = world.CreateNode("Image", &parent);
    auto& rect = node.AddComponent<eng::RectTransform>();
    rect.AnchorAt({0, 0});
    rect.anchoredPosition = corner;
    rect.sizeDelta = size;
    node.AddComponent<eng::UiImage>().color = color;
    return node;
}

// The pixel of a canvas point (units from the lower-left corner) on the 540 × 960 window.
eng::Color CanvasPixel(const Frame& frame, eng::Vec2 canvas) {
    return frame.At(int(canvas.x / 2), int(959 - canvas.y / 2));
}

TEST(Renderer, AMaterialsOffsetAndScalePickThePartOfTheTextureTheyName) {
    // Two texels a row: red and green on the top row, blue and white below.
    auto texture = std::make_shared<eng::Texture>();
    texture->width = texture->height = 2;
    texture->pixels = std::make_shared<std::vector<unsigned char>>(
        std::vector<unsigned char>{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
    struct Case {
        eng::Vec2 offset;
        eng::Color tint, expected;
        eng::Vec2 at;
    } cases[] = {
        {{0, 0}, kWhite, kBlue, {-1.5f, -1.5f}},  // offsets count up from the lower-left corner
        {{0.5f, 0}, kWhite, kWhite, {1.5f, -1.5f}},
        {{0, 0.5f}, kWhite, kRed, {-1.5f, 1.5f}},
        {{0.5f, 0.5f}, kWhite, kGreen, {1.5f, 1.5f}},
        {{0.5f, 0}, {0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 1}, {0, -3.5f}},  // the colour multiplies
    };
    RunningHost run(Headless(), [&](eng::World& world) {
        Camera(world);
        for (const Case& c : cases) {
            eng::Node& tile = world.CreateNode("Tile");
            tile.localPosition = {c.at.x, c.at.y, 0};
            auto& mesh = tile.AddComponent<eng::MeshRenderer>();
            mesh.SetMaterialCopy({"picture", texture, c.offset, {0.5f, 0.5f}, c.tint});
        }
    });
    Frame frame = DrawOneFrame(*run.host);
    for (const Case& c : cases) {
        eng::Color seen = WorldPixel(frame, c.at);
        EXPECT_TRUE(SameColor(seen, c.expected))
            << "offset " << c.offset.x << "," << c.offset.y << " shows " << Describe(seen);
    }
}

TEST(Renderer, ATexturesNewVersionIsUploadedAgainAndALostTextureIsFreed) {
    auto texture = std::make_shared<eng::Texture>();
    texture->width = texture->height = 1;
    texture->pixels = std::make_shared<std::vector<unsigned char>>(std::vector<unsigned char>{255, 0, 0, 255});
    RunningHost run(Headless(), [&](eng::World& world) {
        Camera(world);
        world.CreateNode("Tile").AddComponent<eng::MeshRenderer>().material->texture = texture;
    });
    EXPECT_TRUE(SameColor(WorldPixel(DrawOneFrame(*run.host), {0, 0}), kRed));
    texture->pixels = std::make_shared<std::vector<unsigned char>>(std::vector<unsigned char>{0, 0, 255, 255});
    texture->version++;
    EXPECT_TRUE(SameColor(WorldPixel(DrawOneFrame(*run.host), {0, 0}), kBlue));
    // A texture too short for its size is not read past its end: the quad shows its plain colour.
    auto shortTexture = std::make_shared<eng::Texture>(*texture);
    shortTexture->width = 64;
    run.World().FindNode("Tile")->GetComponent<eng::MeshRenderer>()->material->texture = shortTexture;
    EXPECT_TRUE(SameColor(WorldPixel(DrawOneFrame(*run.host), {0, 0}), kWhite));
    shortTexture.reset();
    texture.reset();
    run.World().FindNode("Tile")->GetComponent<eng::MeshRenderer>()->material->texture = nullptr;
    EXPECT_EQ(run.host->Textures().Count(), 1);  // swept at the end of the frame that last drew it
    run.host->Frame();
    EXPECT_EQ(run.host->Textures().Count(), 0);
}

TEST(Renderer, FilledImagesShowTheShareOfTheirRectThatTheirFillNames) {
    struct Case {
        eng::FillMethod method;
        int origin;
        float amount;
        bool clockwise;
        eng::Vec2 filled, empty;  // shares of the rect from its lower-left corner
    } cases[] = {
        {eng::FillMethod::Horizontal, 0, 0.5f, true, {0.25f, 0.5f}, {0.75f, 0.5f}},
        {eng::FillMethod::Horizontal, 1, 0.5f, true, {0.75f, 0.5f}, {0.25f, 0.5f}},
        {eng::FillMethod::Vertical, 0, 0.3f, true, {0.5f, 0.15f}, {0.5f, 0.6f}},
        {eng::FillMethod::Vertical, 1, 0.3f, true, {0.5f, 0.85f}, {0.5f, 0.4f}},
        {eng::FillMethod::Radial360, 2, 0.25f, true, {0.75f, 0.75f}, {0.25f, 0.75f}},
        {eng::FillMethod::Radial360, 0, 0.5f, false, {0.8f, 0.3f}, {0.2f, 0.3f}},
        {eng::FillMethod::Radial360, 3, 0.9f, true, {0.2f, 0.1f}, {0.1f, 0.42f}},  // 36° left open below the left
        {eng::FillMethod::Horizontal, 0, 0, true, {0.5f, 0.5f}, {0.02f, 0.5f}},
    };
    const eng::Vec2 size{400, 400};
    auto corner = [&](int i) { return eng::Vec2{60.0f + (i % 2) * 500, 60.0f + (i / 2) * 460}; };
    RunningHost run(Headless(), [&](eng::World& world) {
        eng::Node& canvas = Canvas(world);
        for (int i = 0; i < int(std::size(cases)); ++i) {
            auto& image = *Image(world, canvas, corner(i), size, kGreen).GetComponent<eng::UiImage>();
            image.type = eng::ImageType::Filled;
            image.fillMethod = cases[i].method;
            image.fillOrigin = cases[i].origin;
            image.fillAmount = cases[i].amount;
            image.fillClockwise = cases[i].clockwise;
        }
    });
    Frame frame = DrawOneFrame(*run.host);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        eng::Vec2 at = corner(i);
        eng::Color filled = CanvasPixel(frame, {at.x + c.filled.x * size.x, at.y + c.filled.y * size.y});
        eng::Color empty = CanvasPixel(frame, {at.x + c.empty.x * size.x, at.y + c.empty.y * size.y});
        if (c.amount > 0) {
            EXPECT_TRUE(SameColor(filled, kGreen)) << "case " << i << " shows " << Describe(filled);
        }
        EXPECT_TRUE(SameColor(empty, kBackground)) << "case " << i << " shows " << Describe(empty);
    }
}

TEST(Renderer, AFilledImageUncoversPartOfItsPictureDrawnAtItsWholeSize) {
    // Grain in every texel, so that a picture squeezed or shifted by a pixel shows it.
    eng::Texture grain;
    grain.width = grain.height = 32;
    auto pixels = std::make_shared<std::vector<unsigned char>>(32 * 32 * 4);
    for (int i = 0; i < 32 * 32; ++i) {
        const int x = i % 32, y = i / 32;
        (*pixels)[i * 4] = static_cast<unsigned char>(x * 37 + y * 11);
        (*pixels)[i * 4 + 1] = static_cast<unsigned char>(x * 5 + y * 53);
        (*pixels)[i * 4 + 2] = static_cast<unsigned char>((x ^ y) * 29);
        (*pixels)[i * 4 + 3] = 255;
    }
    grain.pixels = pixels;
    struct Case {
        eng::FillMethod method;
        int origin;
        float amount;
    } cases[] = {
        {eng::FillMethod::Horizontal, 0, 0.37f},
        {eng::FillMethod::Horizontal, 0, 0.9f},
        {eng::FillMethod::Horizontal, 1, 0.61f},
        {eng::FillMethod::Vertical, 0, 0.45f},
    };
    // Each filled image beside the same picture drawn whole, 150 × 100 pixels, at whole pixels.
    const eng::Vec2 size{300, 200};
    auto corner = [&](int i, bool filled) { return eng::Vec2{filled ? 500.0f : 60.0f, 60.0f + i * 400}; };
    RunningHost run(Headless(), [&](eng::World& world) {
        eng::Node& canvas = Canvas(world);
        for (int i = 0; i < int(std::size(cases)); ++i)
            for (bool filled : {false, true}) {
                auto& image = *Image(world, canvas, corner(i, filled), size, kWhite).GetComponent<eng::UiImage>();
                image.sprite = "grain";
                if (!filled) continue;
                image.type = eng::ImageType::Filled;
                image.fillMethod = cases[i].method;
                image.fillOrigin = cases[i].origin;
                image.fillAmount = cases[i].amount;
            }
    });
    run.host->SpriteLibrary().Register("grain", grain, 0);
    // The copies at the images' size are made once the size has held for a frame.
    DrawOneFrame(*run.host);
    Frame frame = DrawOneFrame(*run.host);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        const int whole = int(corner(i, false).x / 2), left = int(corner(i, true).x / 2),
                  top = 960 - int((corner(i, false).y + size.y) / 2);
        const bool across = c.method == eng::FillMethod::Horizontal;
        const int shown = int(c.amount * (across ? 150 : 100));
        int wrong = 0, uncovered = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 150; ++x) {
                const int along = across ? (c.origin == 1 ? 149 - x : x) : (c.origin == 1 ? y : 99 - y);
                const eng::Color seen = frame.At(left + x, top + y);
                if (along < shown)
                    wrong += !SameColor(seen, frame.At(whole + x, top + y), 0);
                else
                    uncovered += !SameColor(seen, kBackground);
            }
        EXPECT_EQ(wrong, 0) << "case " << i << ": pixels of the filled part unlike the picture drawn whole";
        EXPECT_EQ(uncovered, 0) << "case " << i << ": pixels drawn past the fill";
    }
}

TEST(Renderer, AMaskClipsItsDescendantsAndAHiddenGraphicDrawsNothing) {
    RunningHost run(Headless(), [](eng::World& world) {
        eng::Node& canvas = Canvas(world);
        eng::Node& mask = Image(world, canvas, {200, 200}, {400, 400}, kWhite);
        mask.AddComponent<eng::Mask>().showMaskGraphic = false;
        // A child twice the mask's size, offset so that it pokes out on the right and top.
        Image(world, mask, {200, 200}, {800, 800}, kRed);
    });
    Frame frame = DrawOneFrame(*run.host);
    EXPECT_TRUE(SameColor(CanvasPixel(frame, {500, 500}), kRed));         // child, inside the mask
    EXPECT_TRUE(SameColor(CanvasPixel(frame, {700, 500}), kBackground));  // child, beyond the mask
    EXPECT_TRUE(SameColor(CanvasPixel(frame, {500, 900}), kBackground));
    EXPECT_TRUE(SameColor(CanvasPixel(frame, {300, 300}), kBackground));  // mask only: its graphic is hidden
}

TEST(Renderer, SortingOrderComesBeforeHierarchyAndLaterSiblingsDrawOnTop) {
    RunningHost run(Headless(), [](eng::World& world) {
        Camera(world, kBlack);
        auto sprite = [&](eng::Vec2 at, eng::Color color, int order) {
            eng::Node& node = world.CreateNode("Sprite");
            node.localPosition = {at.x, at.y, 0};
            auto& renderer = node.AddComponent<eng::SpriteRenderer>();
            renderer.size = {2, 2};
            renderer.color = color;
            renderer.sortingOrder = order;
        };
        sprite({-1, 2}, kRed, 1);  // first, but in front
        sprite({-0.5f, 2}, kGreen, 0);
        sprite({-1, -2}, kRed, 0);  // same order: the later one is in front
        sprite({-0.5f, -2}, kGreen, 0);
        sprite({2, 0}, kWhite.WithAlpha(0.5f), 0);  // half white over black
    });
    Frame frame = DrawOneFrame(*run.host);
    EXPECT_TRUE(SameColor(WorldPixel(frame, {-0.75f, 2}), kRed));
    EXPECT_TRUE(SameColor(WorldPixel(frame, {-0.75f, -2}), kGreen));
    EXPECT_TRUE(SameColor(WorldPixel(frame, {2, 0}), {0.5f, 0.5f, 0.5f, 1}, 3.0f / 255));
}

// How many pixels of a square of the frame are near `color`.
int CountNear(const Frame& frame, int x0, int y0, int size, eng::Color color) {
    int count = 0;
    for (int y = y0; y < y0 + size; ++y)
        for (int x = x0; x < x0 + size; ++x) count += SameColor(frame.At(x, y), color, 40.0f / 255);
    return count;
}

TEST(Renderer, ATilesNumberIsDrawnInItsColourAndChangesWithIt) {
    RunningHost run(Headless(), [](eng::World& world) {
        Camera(world);
        eng::Node& tile = world.CreateNode("Tile");
        auto& mesh = tile.AddComponent<eng::MeshRenderer>();
        mesh.material->color = kWhite;
        mesh.size = {2, 2};
        eng::Node& label = world.CreateNode("Number", &tile);
        auto& text = label.AddComponent<eng::TextMesh>();
        text.text = "8";
        text.fontSize = 12;  // 1.2 units
        text.color = kBlack;
    });
    // The tile spans pixels 174..366 across and 384..576 down; the number sits in its middle.
    Frame before = DrawOneFrame(*run.host);
    int dark = CountNear(before, 220, 430, 100, kBlack);
    EXPECT_GT(dark, 300) << "the number is not drawn";
    EXPECT_EQ(CountNear(before, 220, 430, 100, kRed), 0);
    run.World().FindNode("Number")->GetComponent<eng::TextMesh>()->color = kRed;
    Frame after = DrawOneFrame(*run.host);
    EXPECT_EQ(CountNear(after, 220, 430, 100, kBlack), 0);
    EXPECT_NEAR(CountNear(after, 220, 430, 100, kRed), dark, dark / 10);
}

// A picture tile's number carries a halo so that it reads on any colour; the halo fades with the text.
TEST(Renderer, AnOutlinedTextIsRingedByItsHaloWhichFadesWithTheText) {
    RunningHost run(Headless(), [](eng::World& world) {
        Camera(world, kBlack);
        eng::Node& tile = world.CreateNode("Tile");
        auto& mesh = tile.AddComponent<eng::MeshRenderer>();
        mesh.material->color = kBlack;
        mesh.size = {2, 2};
        auto& text = world.CreateNode("Number", &tile).AddComponent<eng::TextMesh>();
        text.text = "8";
        text.fontSize = 12;
        text.color = kBlack;  // the letters alone vanish on the black face
    });
    auto& text = *run.World().FindNode("Number")->GetComponent<eng::TextMesh>();
    EXPECT_EQ(CountNear(DrawOneFrame(*run.host), 220, 430, 100, kRed), 0);
    text.outline = kRed;
    EXPECT_GT(CountNear(DrawOneFrame(*run.host), 220, 430, 100, kRed), 50) << "no halo round the letters";
    text.color = kBlack.WithAlpha(0);
    EXPECT_EQ(CountNear(DrawOneFrame(*run.host), 220, 430, 100, kRed), 0) << "the halo outlives its text";
}

TEST(Renderer, AParticleBurstShowsAfterPlayAndIsGoneOnceItsTimeIsOut) {
    RunningHost run(Headless(), [](eng::World& world) {
        Camera(world, kBlack);
        auto& effect = world.CreateNode("Sparks").AddComponent<eng::ParticleEffect>();
        effect.color = kGreen;
        effect.count = 60;
        effect.duration = 0.5f;
    });
    auto& effect = *run.World().FindNode("Sparks")->GetComponent<eng::ParticleEffect>();
    // Around the origin, 4 units across: the sparks fly about 1.5 units in half a second.
    auto sparks = [](const Frame& frame) { return CountNear(frame, 270 - 192, 480 - 192, 384, kGreen); };
    EXPECT_EQ(sparks(DrawOneFrame(*run.host)), 0) << "sparks before any play";
    effect.Play();
    for (int i = 0; i < 5; ++i) run.host->Frame();
    EXPECT_GT(sparks(DrawOneFrame(*run.host)), 50);
    for (int i = 0; i < 30; ++i) run.host->Frame();
    EXPECT_EQ(sparks(DrawOneFrame(*run.host)), 0) << "sparks after the burst's duration";
    effect.Play();
    run.host->Frame();
    EXPECT_GT(sparks(DrawOneFrame(*run.host)), 50) << "a second play starts a new burst";
}

}  // namespace
}  // namespace desktoptest
