// ScreenMappingTest.cpp: world and canvas points land on the pixels they should, on windows of every shape.
#include <gtest/gtest.h>

#include <cmath>

#include "desktop/ScreenMapping.h"
#include "engine/KeyValueStore.h"
#include "tests/desktop/DesktopFixture.h"

namespace desktoptest {
namespace {

struct Shape {
    int width, height;
};

class ShapeTest : public ::testing::TestWithParam<Shape> {};

// Worked out here rather than through the host's own mapping: a camera of size 5 sees 10 units top to bottom
// at every shape (the host draws the camera as the game sets it; the game frames its board itself).
eng::Vec2 ExpectedPixel(eng::Vec2 world, int width, int height) {
    float pixelsPerUnit = height / (2 * 5.0f);
    return {width / 2.0f + world.x * pixelsPerUnit, height / 2.0f - world.y * pixelsPerUnit};
}

// The window takes each shape after the first frame, as a player resizing it would.
TEST_P(ShapeTest, TileCentresAndTheCornerButtonLandOnTheirPixels) {
    Shape shape = GetParam();
    RunningHost run(Headless(540, 960));
    run.host->Frame();
    SDL_SetWindowSize(SDL_RenderGetWindow(run.host->Renderer()), shape.width, shape.height);
    Frame frame = DrawOneFrame(*run.host);
    ASSERT_EQ(frame.width, shape.width);
    ASSERT_EQ(frame.height, shape.height);
    for (int i = 0; i < 3; ++i) {
        eng::Vec2 centre = ExpectedPixel(kTileCentres[i], shape.width, shape.height);
        eng::Color seen = frame.At(int(centre.x), int(centre.y));
        EXPECT_TRUE(SameColor(seen, kTileColors[i]))
            << "tile " << i << " at " << centre.x << "," << centre.y << " shows " << Describe(seen);
        // Just beyond the tile's right edge (half a unit from its centre) is the background.
        eng::Vec2 beyond = ExpectedPixel({kTileCentres[i].x + 0.5f, kTileCentres[i].y}, shape.width, shape.height);
        eng::Color outside = frame.At(int(beyond.x) + 2, int(centre.y));
        EXPECT_TRUE(SameColor(outside, kBackground)) << "beside tile " << i << " shows " << Describe(outside);
    }
    // The button is 200 units square at the canvas's lower-left corner, the canvas fitting the width.
    float scale = shape.width / 1080.0f;
    int inside = int(100 * scale), edge = int(std::ceil(200 * scale));
    EXPECT_TRUE(SameColor(frame.At(inside, shape.height - 1 - inside), {0, 0, 1, 1}));
    EXPECT_TRUE(SameColor(frame.At(edge + 1, shape.height - 1 - inside), kBackground));
    EXPECT_TRUE(SameColor(frame.At(inside, shape.height - 1 - edge - 1), kBackground));
}

INSTANTIATE_TEST_SUITE_P(Windows, ShapeTest,
                         ::testing::Values(Shape{540, 960}, Shape{1080, 1920}, Shape{720, 1280}, Shape{960, 540},
                                           Shape{400, 960}, Shape{600, 600}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST(ScreenMapping, WindowPointsBecomePixelsFromTheLowerLeftOnDenseDisplays) {
    desktop::ScreenMapping dense{540, 960, 1080, 1920};  // two pixels to a point
    struct Case {
        eng::Vec2 window, screen;
    } cases[] = {{{0, 0}, {0, 1920}}, {{540, 960}, {1080, 0}}, {{100.5f, 200}, {201, 1520}}};
    for (const Case& c : cases) {
        EXPECT_EQ(dense.WindowToScreen(c.window), c.screen) << c.window.x << "," << c.window.y;
        eng::Vec2 render = dense.ScreenToRender(c.screen);
        EXPECT_EQ(dense.RenderToScreen(render), c.screen);
        EXPECT_FLOAT_EQ(render.y, 2 * c.window.y);
    }
}

}  // namespace
}  // namespace desktoptest
