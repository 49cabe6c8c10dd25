// ScreenMappingTest.cpp: world and canvas points land on the pixels they should, on windows of every shape.
#include <gtest/gtest.h>

#include <cmath>

#include "desktop/CameraFit.h"
#include "desktop/ScreenMapping.h"
#include "engine/KeyValueStore.h"
#include "tests/desktop/DesktopFixture.h"

namespace desktoptest {
namespace {

struct Shape {
    int width, height;
};

class ShapeTest : public ::testing::TestWithParam<Shape> {};

// Worked out here from the board's layout rule rather than through the host's own mapping: a
// camera of size 5 sees 10 units top to bottom, widened on windows narrower than 9:16.
eng::Vec2 ExpectedPixel(eng::Vec2 world, int width, int height) {
    float aspect = float(width) / height;
    float size = 5 * std::max(1.0f, 0.5625f / aspect);
    float pixelsPerUnit = height / (2 * size);
    return {width / 2.0f + world.x * pixelsPerUnit, height / 2.0f - world.y * pixelsPerUnit};
}

// The game fits its camera to the screen it starts on, as on a phone; the window then takes each
// shape, as a player resizing it would.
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
        EXPECT_TRUE(SameColor(seen, kTileColors[i])) << "tile " << i << " at " << centre.x << "," << centre.y
                                                     << " shows " << Describe(seen);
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

TEST(CameraFit, NarrowWindowsWidenTheViewAndTheGamesOwnChangesAreKept) {
    eng::MemoryStore store;
    eng::World world(store);
    auto& camera = world.CreateNode("Eye").AddComponent<eng::Camera>();
    camera.orthographicSize = 5;
    desktop::CameraFit fit;
    fit.Apply(&camera, 540, 960);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 5);
    fit.Apply(&camera, 480, 1280);  // narrower: the visible width stays 5 × 9/16 × 2 units
    EXPECT_FLOAT_EQ(camera.orthographicSize * 2 * 480 / 1280, 5 * 2 * 0.5625f);
    fit.Apply(&camera, 1280, 720);  // wider than the design: no change from the base
    EXPECT_FLOAT_EQ(camera.orthographicSize, 5);
    camera.orthographicSize = 6;  // the game zooms out
    fit.Apply(&camera, 1280, 720);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 6);
    fit.Apply(&camera, 450, 1600);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 6 * 0.5625f / (450.0f / 1600));
}

}  // namespace
}  // namespace desktoptest
