// ScrollViewTest.cpp: dragging a scroll view's content, keeping it in bounds, and its glide.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ScrollView.h"
#include "tests/engine/UiScene.h"

using namespace eng;

namespace {

// A 400 × 400 view at (340, 760) on the canvas, its content pinned by its top edge to the view's.
struct ScrollViewDrag : uitest::UiScene {
    Node& view = Panel("view", canvasNode, {340, 760}, {400, 400});
    ScrollView& scroll = view.AddComponent<ScrollView>();
    Node& content = world.CreateNode("content", &view);
    RectTransform& contentRect = content.AddComponent<RectTransform>();
    const Vec2 start{540, 960};

    ScrollViewDrag() {
        contentRect.AnchorAt({0.5f, 1});
        contentRect.sizeDelta = {400, 1000};
        scroll.content = &content;
        scroll.horizontal = false;
        scroll.inertia = false;
    }
    void Drag(Vec2 by) {
        Press(start);
        MoveTo(start + by);
        Release(start + by);
    }
};

TEST_F(ScrollViewDrag, ContentFollowsTheDragWithinItsBounds) {
    struct Case {
        const char* what;
        Vec2 drag;
        float expectedY;
    };
    // Content 1000 tall in a view 400 tall moves between 0 (top edges together) and 600.
    const std::vector<Case> cases = {
        {"up by 300", {0, 300}, 300},
        {"sideways does nothing when only vertical", {250, 0}, 300},
        {"up past the bottom edge", {0, 1000}, 600},
        {"down past the top edge", {0, -2000}, 0},
        {"diagonal moves only vertically", {80, 120}, 120},
    };
    for (const Case& c : cases) {
        Drag(c.drag);
        EXPECT_NEAR(scroll.ContentPosition().y, c.expectedY, 1e-3) << c.what;
        EXPECT_NEAR(scroll.ContentPosition().x, 0, 1e-3) << c.what;
    }
}

TEST_F(ScrollViewDrag, ContentSmallerThanTheViewStaysPinnedByItsPivot) {
    contentRect.sizeDelta = {400, 200};
    Drag({0, 150});
    EXPECT_NEAR(scroll.ContentPosition().y, 0, 1e-3);
    // Set from code, it is brought back too.
    scroll.SetContentPosition({0, -120});
    EXPECT_NEAR(scroll.ContentPosition().y, 0, 1e-3);
}

TEST_F(ScrollViewDrag, DragIsMeasuredInCanvasUnits) {
    // Half-size screen: a pixel is two canvas units.
    world.screenWidth = 540;
    world.screenHeight = 960;
    Press({270, 480});
    MoveTo({270, 580});
    EXPECT_NEAR(scroll.ContentPosition().y, 200, 1e-3);
    // The view at half scale about its lower-left corner (screen 170..270 × 380..480): a unit of
    // its content's position is a quarter of a pixel.
    Release({270, 580});
    view.localScale = Vec3::One(0.5f);
    scroll.SetContentPosition({0, 0});
    Press({220, 430});
    MoveTo({220, 480});
    EXPECT_NEAR(scroll.ContentPosition().y, 200, 1e-3);
    Release({220, 480});
}

TEST_F(ScrollViewDrag, ReleasedContentGlidesSlowsAndStopsAtItsBounds) {
    scroll.inertia = true;
    Press(start);
    MoveTo(start + Vec2{0, 30});  // 30 units in one frame: 1800 units a second
    Release(start + Vec2{0, 30});
    float released = scroll.ContentPosition().y;
    float lastSpeed = scroll.Velocity().y;
    EXPECT_GT(lastSpeed, 0);
    Frames(10);
    EXPECT_GT(scroll.ContentPosition().y, released);
    EXPECT_LT(scroll.Velocity().y, lastSpeed);
    Frames(600);
    // The glide ran into the bottom edge and stopped there.
    EXPECT_NEAR(scroll.ContentPosition().y, 600, 1e-3);
    EXPECT_EQ(scroll.Velocity().y, 0);
    // A new press stops a glide: the drag starts from where the content is.
    scroll.SetContentPosition({0, 300});
    Drag({0, -30});
    Press(start);
    MoveTo(start);
    float held = scroll.ContentPosition().y;
    Frames(5);
    EXPECT_NEAR(scroll.ContentPosition().y, held, 1e-3);
    Release(start);
}

// A finger that stops before it lets go throws nothing; one still moving when it lets go does.
TEST_F(ScrollViewDrag, OnlyAReleaseStillInMotionThrowsTheContent) {
    scroll.inertia = true;
    struct Case {
        int stillFrames;
        bool glides;
    };
    for (const Case& c : {Case{0, true}, Case{1, true}, Case{3, false}, Case{30, false}}) {
        scroll.SetContentPosition({0, 100});
        Press(start);
        MoveTo(start + Vec2{0, 40});
        Frames(c.stillFrames);
        Release(start + Vec2{0, 40});
        const float released = scroll.ContentPosition().y;
        Frames(10);
        EXPECT_EQ(scroll.ContentPosition().y > released + 1, c.glides) << c.stillFrames << " still frames";
    }
}

// The wheel over the view scrolls it a step a notch, within its bounds; away from the player shows what is above.
TEST_F(ScrollViewDrag, TheWheelOverTheViewScrollsItWithinItsBounds) {
    scroll.wheelStep = 100;
    world.input.MovePointer(start);
    world.input.ScrollWheel(-2);
    Frames();
    EXPECT_NEAR(scroll.ContentPosition().y, 200, 1e-3) << "two notches toward the player: down the list";
    world.input.ScrollWheel(1);
    Frames();
    EXPECT_NEAR(scroll.ContentPosition().y, 100, 1e-3);
    world.input.ScrollWheel(-20);
    Frames();
    EXPECT_NEAR(scroll.ContentPosition().y, 600, 1e-3) << "no further than the list's end";
    world.input.MovePointer({50, 50});  // off the view
    world.input.ScrollWheel(3);
    Frames();
    EXPECT_NEAR(scroll.ContentPosition().y, 600, 1e-3) << "the wheel elsewhere scrolls nothing";
}

}  // namespace
