// DisplayAidsTest.cpp: the display aids on the window: the canvas match and the testers' keys, a scroll view in
// another that hands its cross drags on, and the frame-rate display of test mode.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/Canvas.h"
#include "engine/KeyValueStore.h"
#include "engine/Node.h"
#include "engine/PointerEvent.h"
#include "engine/RectTransform.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"
#include "screens/ChangeScaleCanvas.h"
#include "screens/FPSDisplay.h"
#include "screens/QC.h"
#include "screens/ScrollRectNested.h"
#include "services/BridgeController.h"
#include "tests/screens/ScreenFixture.h"

namespace {

struct Aids : ::testing::Test {
    eng::MemoryStore store;
    eng::World world{store};

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) world.Tick(1.0 / 60);
    }
    eng::Node& Rect(const std::string& name, eng::Node* parent, eng::Vec2 corner, eng::Vec2 size) {
        eng::Node& node = world.CreateNode(name, parent);
        auto& rect = node.AddComponent<eng::RectTransform>();
        rect.AnchorAt({0, 0});
        rect.anchoredPosition = corner;
        rect.sizeDelta = size;
        return node;
    }
};

struct MatchCase {
    const char* name;
    int width, height;
    bool isQC;
    float match;
};

TEST_F(Aids, TheCanvasFitsTheHeightOnScreensWiderThanATallPhoneOrForTheQaTool) {
    const MatchCase cases[] = {
        {"a tall phone, 1 : 2", 540, 1080, false, 0},
        {"9 : 16", 540, 960, false, 1},
        {"landscape", 960, 540, false, 1},
        {"a tall phone in the QA mode", 540, 1080, true, 1},
    };
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        eng::World w(store);
        w.screenWidth = c.width, w.screenHeight = c.height;
        eng::Node& qa = w.CreateNode("QC");
        qa.AddComponent<QC>().isQC = c.isQC;
        eng::Node& node = w.CreateNode("Canvas");
        auto& canvas = node.AddComponent<eng::Canvas>();
        node.AddComponent<ChangeScaleCanvas>();
        w.Tick(1.0 / 60);
        EXPECT_EQ(canvas.matchWidthOrHeight, c.match);
    }
}

// A player's A and S are not the canvas's: only a tester's, in test mode or with the QA tool on.
TEST_F(Aids, TheCanvasKeysAreATestersOnly) {
    world.screenWidth = 540, world.screenHeight = 1080;
    eng::Node& services = world.CreateNode("Bridge");
    auto& bridge = services.AddComponent<BridgeController>();
    eng::Node& node = world.CreateNode("Canvas");
    auto& canvas = node.AddComponent<eng::Canvas>();
    node.AddComponent<ChangeScaleCanvas>();
    Frames();
    auto press = [&](eng::Key key) {
        world.input.PressKey(key);
        Frames();
        world.input.ReleaseKey(key);
        Frames();
    };
    ASSERT_TRUE(bridge.isDeviceTest());
    press(eng::Key::S);
    EXPECT_EQ(canvas.matchWidthOrHeight, 1) << "in test mode";
    world.input.PressKey(eng::Key::A);
    world.input.PressKey(eng::Key::S);
    Frames();
    EXPECT_EQ(canvas.matchWidthOrHeight, 0) << "A goes before S";
    world.input.ReleaseKey(eng::Key::A);
    world.input.ReleaseKey(eng::Key::S);
    bridge._isDeviceTest = false;
    press(eng::Key::S);
    EXPECT_EQ(canvas.matchWidthOrHeight, 0) << "a player's key";
    eng::Node& qa = world.CreateNode("QC");
    qa.AddComponent<QC>().isQC = true;
    press(eng::Key::S);
    EXPECT_EQ(canvas.matchWidthOrHeight, 1) << "the QA tool's";
}

// A vertical list holding a horizontal one: mainly vertical drags scroll the outer list, mainly horizontal ones the
// inner one; a drag as much across as along counts as vertical.
TEST_F(Aids, AScrollViewInAnotherHandsItsCrossDragsToTheOuterOne) {
    world.screenWidth = 1080, world.screenHeight = 1920;
    // Built as a scene is, in one batch: the views wake set up, each finding the one above it.
    std::optional<eng::World::Batch> batch(std::in_place, world);
    eng::Node& canvas = world.CreateNode("Canvas");
    canvas.AddComponent<eng::Canvas>();
    canvas.AddComponent<eng::RectTransform>();
    eng::Node& outerView = Rect("Outer", &canvas, {0, 0}, {1080, 1920});
    outerView.AddComponent<eng::UiImage>();
    auto& outer = outerView.AddComponent<ScrollRectNested>();
    outer.horizontal = false, outer.inertia = false;
    eng::Node& outerContent = Rect("OuterContent", &outerView, {0, -1000}, {1080, 2920});
    outer.content = &outerContent;
    eng::Node& innerView = Rect("Inner", &outerContent, {0, 1500}, {1080, 400});
    innerView.AddComponent<eng::UiImage>();
    auto& inner = innerView.AddComponent<ScrollRectNested>();
    inner.vertical = false, inner.inertia = false;
    eng::Node& innerContent = Rect("InnerContent", &innerView, {0, 0}, {3000, 400});
    inner.content = &innerContent;
    batch.reset();
    Frames();
    ASSERT_EQ(inner.m_Parent, &outer);
    EXPECT_EQ(inner.m_Direction, ScrollRectNested::Direction::Horizontal);
    EXPECT_EQ(outer.m_Parent, nullptr);
    EXPECT_EQ(outer.m_Direction, ScrollRectNested::Direction::Vertical);

    struct DragCase {
        const char* name;
        eng::Vec2 by;
        bool isOuter;
    };
    const DragCase cases[] = {
        {"mainly vertical", {40, 200}, true},
        {"mainly horizontal", {-200, 40}, false},
        {"as much across as along", {-150, 150}, true},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        const eng::Vec2 outerBefore = outer.ContentPosition(), innerBefore = inner.ContentPosition();
        const eng::Vec2 at{540, 1000};  // on the inner list
        eng::PointerEvent event{at + c.by, at, c.by};
        inner.OnBeginDrag(event);
        inner.OnDrag(event);
        inner.OnEndDrag(event);
        const bool outerMoved = outer.ContentPosition().y != outerBefore.y;
        const bool innerMoved = inner.ContentPosition().x != innerBefore.x;
        EXPECT_EQ(outerMoved, c.isOuter);
        EXPECT_EQ(innerMoved, !c.isOuter);
    }
}

TEST_F(Aids, TheFrameRateLabelReadsMillisecondsWithOneDecimalAndTheRateWithNone) {
    EXPECT_EQ(FPSDisplay::Text(1.0 / 60), "16.7 ms (60 fps)");
    EXPECT_EQ(FPSDisplay::Text(0.0333), "33.3 ms (30 fps)");
}

// Under the game-over panel the game clock stands still: the display measures the frames all the same.
TEST_F(Aids, TheFrameRateDisplayMeasuresFramesWhileTheGameClockStandsStill) {
    world.screenWidth = 1080, world.screenHeight = 1920;
    world.time.timeScale = 0;
    auto& display = world.CreateNode("Services").AddComponent<FPSDisplay>();
    Frames(120);
    EXPECT_NEAR(display.deltaTime, 1.0 / 60, 1e-4);
    ASSERT_TRUE(display.Label());
    EXPECT_EQ(display.Label()->text, "16.7 ms (60 fps)");
    EXPECT_TRUE(display.Label()->GetNode().ActiveInHierarchy());
    const eng::Rect rect = display.Label()->GetNode().GetComponent<eng::RectTransform>()->ScreenRect();
    EXPECT_NEAR(rect.width, 1080, 1);
    EXPECT_NEAR(rect.height, 2 * 1920 / 100, 1);
    EXPECT_NEAR(rect.y + rect.height, 1920, 1) << "at the top";
    display.SetEnabled(false);
    EXPECT_FALSE(display.Label()->GetNode().ActiveInHierarchy());
}

}  // namespace

namespace {

struct TestMode : ScreenFixture {};

// Three fingers at the first touch keep test mode on: the game then shows the frame-rate display.
TEST_F(TestMode, ShowsTheFrameRateDisplayOnTheBridgeAndHidesItWhenItEnds) {
    LoadReturningGame();
    BridgeController& bridge = *BridgeController::instance;
    EXPECT_FALSE(bridge.GetNode().GetComponent<FPSDisplay>()) << "not before test mode is asked for";
    bridge._isDeviceTest = false;
    bridge.ChangeTestMode();
    Frames(2);
    FPSDisplay* display = bridge.GetNode().GetComponent<FPSDisplay>();
    ASSERT_TRUE(display);
    ASSERT_TRUE(display->Label());
    EXPECT_TRUE(display->Label()->GetNode().ActiveInHierarchy());
    bridge.ChangeTestMode();
    Frames(1);
    EXPECT_FALSE(display->Label()->GetNode().ActiveInHierarchy());
}

}  // namespace
