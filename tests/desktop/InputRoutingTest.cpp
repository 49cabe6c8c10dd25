// InputRoutingTest.cpp: window events reach the world node or UI element under them, on the frame they happen.
#include <gtest/gtest.h>

#include "desktop/InputRouter.h"
#include "tests/desktop/DesktopFixture.h"

namespace desktoptest {
namespace {

// Checks two levels of input handling. The tests that build a RunningHost push SDL events onto the
// queue and let Frame() carry them to the tiles or the UI, whose counters are then compared. The
// tests that build a bare InputRouter call it directly and play the frame loop themselves: queue
// input, Apply it to an eng::Input, read the state, then EndFrame before the next Apply. Both
// levels rest on the same rule, that a press and its release never land in one frame, so a full
// click needs two frames.
void PushMouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

// The window point over a world point, at the 9:16 start shape where a unit is height / 10 points.
SDL_Point WindowPointOf(eng::Vec2 world, int width, int height) {
    // At 540 x 960 a unit is 96 points, so world (1.2, 0) gives x = 270 + 115.2, cut to 385, and y
    // = 480. World y grows upwards and window y downwards, hence the minus below.
    float unit = height / 10.0f;
    return {int(width / 2 + world.x * unit), int(height / 2 - world.y * unit)};
}

// The board with a strip of UI over its left half at mid-height: tile 0 lies under it, tile 1 not.
void BuildCoveredBoard(eng::World& world) {
    BuildBoard(world);
    eng::Node& cover = world.CreateNode("Cover", world.FindNode("Canvas"));
    auto& rect = cover.AddComponent<eng::RectTransform>();
    // The anchors span the left half of the canvas in x but meet at mid-height in y, so sizeDelta
    // adds nothing to the width and alone gives the height of 120.
    rect.anchorMin = {0, 0.5f};
    rect.anchorMax = {0.5f, 0.5f};
    rect.sizeDelta = {0, 120};
    auto& image = cover.AddComponent<eng::UiImage>();
    image.color = {1, 1, 1, 0.5f};
    cover.AddComponent<eng::Button>().SetTargetImage(&image);
}

struct Shape {
    int width, height;
};

class ClickTest : public ::testing::TestWithParam<Shape> {};

TEST_P(ClickTest, AClickOnATileCellPressesThatTileOnTheFrameOfThePress) {
    auto [width, height] = GetParam();
    for (int target = 0; target < 3; ++target) {
        // A new host for each target starts the press counts of all three tiles from zero.
        RunningHost run(Headless(width, height));
        run.host->Frame();
        SDL_Point at = WindowPointOf(kTileCentres[target], width, height);
        PushMouse(SDL_MOUSEBUTTONDOWN, at.x, at.y);
        PushMouse(SDL_MOUSEBUTTONUP, at.x, at.y);
        // Read before Frame() runs, so the frame about to be played is the current count plus one.
        // The second Frame() below delivers the release.
        long pressFrame = run.World().time.frameCount + 1;
        run.host->Frame();
        run.host->Frame();
        for (int tile = 0; tile < 3; ++tile) {
            EXPECT_EQ(run.Recorder(tile).presses, tile == target ? 1 : 0) << "clicked " << target << ", tile " << tile;
        }
        EXPECT_EQ(run.Recorder(target).firstFrame, pressFrame);
    }
}

// All three shapes are 9:16, as WindowPointOf requires. The generator names the cases by size,
// such as 540x960.
INSTANTIATE_TEST_SUITE_P(Windows, ClickTest, ::testing::Values(Shape{540, 960}, Shape{1080, 1920}, Shape{360, 640}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST(InputRouting, AButtonOverTheBoardTakesTheClickAndTheTileBeneathSeesNothing) {
    RunningHost run(Headless(), BuildCoveredBoard);
    int clicks = 0;
    run.World().FindNode("Cover")->GetComponent<eng::Button>()->onClick.AddListener([&] { ++clicks; });
    run.host->Frame();
    for (int tile : {0, 1}) {
        SDL_Point at = WindowPointOf(kTileCentres[tile], 540, 960);
        PushMouse(SDL_MOUSEBUTTONDOWN, at.x, at.y);
        PushMouse(SDL_MOUSEBUTTONUP, at.x, at.y);
        run.host->Frame();
        // The second frame lets the release through before the next tile's press is queued.
        run.host->Frame();
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(run.Recorder(0).presses, 0);
    EXPECT_EQ(run.Recorder(1).presses, 1);
}

TEST(InputRouting, APressAndReleaseBetweenTwoFramesArriveOnSuccessiveFramesAtTheirOwnPoints) {
    desktop::InputRouter router;
    eng::Input input;
    router.PressAt({10, 20});
    router.MoveTo({30, 20});
    router.ReleaseAt({50, 20});
    router.PressAt({70, 20});
    struct Expect {
        bool pressed, released, held;
        float x;
    } frames[] = {{true, false, true, 30}, {false, true, false, 50}, {true, false, true, 70}, {false, false, true, 70}};
    // The move to 30 joins the press at 10 in the first frame. The release at 50 has to wait for
    // the second, and the new press at 70 for the third. The fourth has nothing queued, so the
    // pointer stays held at 70 with no new press.
    for (const Expect& e : frames) {
        router.Apply(input);
        EXPECT_EQ(input.PointerPressedThisFrame(), e.pressed);
        EXPECT_EQ(input.PointerReleasedThisFrame(), e.released);
        EXPECT_EQ(input.PointerHeld(), e.held);
        EXPECT_FLOAT_EQ(input.PointerPosition().x, e.x);
        input.EndFrame();
    }
}

TEST(InputRouting, LosingFocusReleasesThePointerAndTheKeysHeld) {
    desktop::InputRouter router;
    eng::Input input;
    router.PressAt({5, 5});
    router.KeyDown(eng::Key::U);
    // The press and the key must have reached the input before ReleaseAll, so that there is
    // something held to let go.
    router.Apply(input);
    input.EndFrame();
    router.ReleaseAll();
    router.Apply(input);
    EXPECT_TRUE(input.PointerReleasedThisFrame());
    EXPECT_FALSE(input.PointerHeld());
    EXPECT_TRUE(input.GetKeyUp(eng::Key::U));
    EXPECT_FALSE(input.GetKey(eng::Key::U));
}

TEST(InputRouting, FingersBecomeTouchesInScreenPixelsFromTheLowerLeft) {
    desktop::InputRouter router;
    eng::Input input;
    desktop::ScreenMapping mapping{540, 960, 1080, 1920};
    SDL_Event event{};
    event.type = SDL_FINGERDOWN;
    event.tfinger.fingerId = 3;
    event.tfinger.x = 0.25f;
    event.tfinger.y = 0.75f;
    router.Handle(event, mapping);
    router.Apply(input);
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].fingerId, 3);
    EXPECT_EQ(input.Touches()[0].phase, eng::Touch::Phase::Began);
    // The touch is scaled to the 1080 x 1920 pixels, not the 540 x 960 window: 0.25 x 1080 = 270.
    // SDL measures y from the top, so it is flipped: (1 - 0.75) x 1920 = 480.
    EXPECT_FLOAT_EQ(input.Touches()[0].position.x, 270);
    EXPECT_FLOAT_EQ(input.Touches()[0].position.y, 480);
    input.EndFrame();
    event.type = SDL_FINGERUP;
    router.Handle(event, mapping);
    router.Apply(input);
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].phase, eng::Touch::Phase::Ended);
    input.EndFrame();
    // An ended touch is listed for one frame only, and the next Apply drops it.
    router.Apply(input);
    EXPECT_TRUE(input.Touches().empty());
}

TEST(InputRouting, WindowKeysMapToTheGamesKeys) {
    struct Case {
        SDL_Keycode code;
        // Empty when the window key has no counterpart in the game.
        std::optional<eng::Key> key;
    } cases[] = {
        {SDLK_a, eng::Key::A},
        {SDLK_z, eng::Key::Z},
        {SDLK_7, eng::Key::Num7},
        {SDLK_KP_5, eng::Key::Num5},
        {SDLK_KP_0, eng::Key::Num0},
        {SDLK_SPACE, eng::Key::Space},
        {SDLK_ESCAPE, eng::Key::Escape},
        {SDLK_AC_BACK, eng::Key::Escape},
        {SDLK_KP_ENTER, eng::Key::Return},
        {SDLK_F1, eng::Key::F1},
        {SDLK_F12, eng::Key::F12},
        {SDLK_DOWN, eng::Key::Down},
        {SDLK_CAPSLOCK, std::nullopt},
        {SDLK_F13, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(desktop::InputRouter::KeyFor(c.code), c.key) << SDL_GetKeyName(c.code);
}

TEST(InputRouting, AHeldKeyRepeatedByTheWindowSystemIsOnePress) {
    desktop::InputRouter router;
    eng::Input input;
    router.KeyDown(eng::Key::Left);
    // The repeat must add nothing to the queue: the first Apply gives the press, the second the
    // release, and the third finds the router idle.
    router.KeyDown(eng::Key::Left);
    router.KeyUp(eng::Key::Left);
    router.Apply(input);
    EXPECT_TRUE(input.GetKeyDown(eng::Key::Left));
    EXPECT_FALSE(input.GetKeyUp(eng::Key::Left));
    input.EndFrame();
    router.Apply(input);
    EXPECT_TRUE(input.GetKeyUp(eng::Key::Left));
    input.EndFrame();
    router.Apply(input);
    EXPECT_FALSE(input.GetKeyDown(eng::Key::Left));
    EXPECT_TRUE(router.Idle());
}

}  // namespace
}  // namespace desktoptest
