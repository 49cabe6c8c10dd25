// TweenTest.cpp: easing curves and tweens: start value, exact end, callbacks, kill, pause, time scale, frame counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Easing.h"
#include "engine/Tween.h"
#include "tests/engine/WorldFixture.h"

using namespace eng;
using namespace eng::test;

namespace {

// Drives tweens through a world stepped in frames of 1/60 s and compares node positions, scales
// and callback counts with values worked out by hand. The curves are checked first, straight
// through Evaluate; the fixture tests then make a tween, run a number of frames and look at the
// result. Time moves on only inside Frames, so a tween made between two calls gets its first step
// in the next frame. Callbacks write to locals by reference, so those locals must live as long as
// frames may still run the tween.
struct TweenTest : WorldTest {
    Node& node = world.CreateNode("tile");
    TweenManager& tweens = world.tweens;
};

// Kept by hand: a curve missing from this list skips the end point and clamping checks.
constexpr Ease kAllEases[] = {Ease::Default, Ease::Linear,  Ease::InSine,    Ease::OutSine, Ease::InOutSine,
                              Ease::InQuad,  Ease::OutQuad, Ease::InOutQuad, Ease::OutBack, Ease::InBack};

// Makes a tween from a component's Update in a chosen frame, as the game does on a tap.
class MovesOnFrame : public Component {
public:
    std::int64_t frame = 0;
    double duration = 0;
    std::int64_t madeIn = -1, completedIn = -1;
    void Update() override {
        // Equality, not >=, so that one tween is made and later frames do not start it again.
        if (GetTime().frameCount != frame) return;
        madeIn = GetTime().frameCount;
        // The callback holds this component, which sits on the node being moved. Destroying the
        // node kills the tween without a call, so the pointer is not used after the component is
        // gone.
        GetWorld().tweens.MoveLocalAxis(GetNode(), 0, 1.0f, duration).SetEase(Ease::Linear).OnComplete([this] {
            completedIn = GetTime().frameCount;
        });
    }
};

}  // namespace

TEST(EasingTest, EveryCurveMapsZeroToZeroAndOneToOne) {
    for (Ease e : kAllEases) {
        SCOPED_TRACE("ease " + std::to_string(static_cast<int>(e)));
        // Exact comparison on purpose: a sine curve worked out in floats can miss 0 or 1 by a
        // rounding error, which a tolerance would hide.
        EXPECT_EQ(Evaluate(e, 0), 0);
        EXPECT_EQ(Evaluate(e, 1), 1);
        EXPECT_EQ(Evaluate(e, -0.5f), 0) << "clamped below";
        EXPECT_EQ(Evaluate(e, 1.5f), 1) << "clamped above";
    }
}

TEST(EasingTest, CurvesHaveTheirTextbookValues) {
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InOutSine, 0.25f, (1 - std::sqrt(0.5f)) / 2},
        {Ease::Default, 0.5f, 0.75f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InBack, 0.5f, -0.0876975f},
    };
    // The OutBack value comes from 1 + 2.70158 u³ + 1.70158 u² with u = t - 1: at t = 0.5 that is
    // 1 - 0.3376975 + 0.425395 = 1.0876975. InBack is its mirror image, 1 - 1.0876975 =
    // -0.0876975.
    for (const Case& c : cases) {
        SCOPED_TRACE("ease " + std::to_string(static_cast<int>(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(EasingTest, OutBackOvershootsByAboutTenPercentAndSineInOutIsSymmetric) {
    float peak = 0;
    // The top of the curve lies near t = 0.58, so the peak is searched for in steps of a
    // thousandth instead of being read at one fixed t.
    for (int i = 0; i <= 1000; ++i) peak = std::max(peak, Evaluate(Ease::OutBack, i / 1000.0f));
    EXPECT_NEAR(peak, 1.0998f, 1e-3f);
    for (int i = 0; i <= 100; ++i) {
        float t = i / 100.0f;
        EXPECT_NEAR(Evaluate(Ease::InOutSine, t) + Evaluate(Ease::InOutSine, 1 - t), 1.0f, 1e-6f) << "t " << t;
        // At i = 0 the earlier sample would be t = -0.01, which is clamped to 0 as well, and the
        // strict comparison would fail.
        if (i > 0) {
            EXPECT_GT(Evaluate(Ease::InOutSine, t), Evaluate(Ease::InOutSine, t - 0.01f));
        }
    }
}

// A tween is first advanced in the frame after it was made, by a whole frame: 0.18 s at 60 frames
// per second is 10.8 frames, so it ends in the 11th frame after the one that made it.
TEST_F(TweenTest, ASlideOfPointEighteenSecondsEndsElevenFramesAfterTheFrameThatMadeIt) {
    auto& mover = node.AddComponent<MovesOnFrame>();
    mover.frame = 5;
    mover.duration = 0.18;
    Frames(5);
    EXPECT_EQ(mover.madeIn, 5);
    EXPECT_EQ(node.localPosition.x, 0) << "not advanced in the frame that made it";
    Frames(10);
    EXPECT_EQ(mover.completedIn, -1);
    // Ten steps of 1/60 s out of 0.18 s, about 0.926 of the way.
    EXPECT_NEAR(node.localPosition.x, 10 / 10.8f, 1e-4f);
    Frames(1);
    // Made in frame 5 and ended 11 steps later; the 11th step reaches 0.1833 s, past the 0.18 s
    // duration.
    EXPECT_EQ(mover.completedIn, 16);
    EXPECT_EQ(node.localPosition.x, 1.0f);
}

TEST_F(TweenTest, FramesToFinishFollowTheDuration) {
    struct Case {
        double duration;
        int frames;
    } cases[] = {{0, 1}, {1.0 / 60, 1}, {0.18, 11}, {0.25, 15}, {0.5, 30}, {1, 60}};
    // Durations of 0.25, 0.5 and 1 are whole numbers of frames, where a small rounding error in
    // the summed time could cost one extra frame. A zero duration still takes one frame, since
    // nothing is advanced at creation.
    for (const Case& c : cases) {
        SCOPED_TRACE("duration " + std::to_string(c.duration));
        int completed = 0;
        std::int64_t madeIn = world.time.frameCount;
        // All cases move the same axis to 3, so after the first one the node is already there and
        // only the timing is tested.
        tweens.MoveLocalAxis(node, 1, 3.0f, c.duration).OnComplete([&] { completed = world.time.frameCount - madeIn; });
        // The two spare frames let a late completion show up as a wrong count instead of as zero.
        Frames(c.frames + 2);
        EXPECT_EQ(completed, c.frames);
    }
}

TEST_F(TweenTest, ATweenStartsFromTheValueAtItsStartAfterItsDelayAndEndsExactlyAtItsEnd) {
    int starts = 0, completions = 0;
    tweens.MoveLocalAxis(node, 0, 10.0f, 0.5)
        .SetDelay(0.5)
        .SetEase(Ease::Linear)
        .OnStart([&] { ++starts; })
        .OnComplete([&] { ++completions; });
    Frames(10);
    EXPECT_EQ(node.localPosition.x, 0);
    EXPECT_EQ(starts, 0);
    node.localPosition.x = 4;  // moved before the tween starts: it starts from here
    // The 10 earlier frames and 20 of these use up the 30 frames of delay, and 15 of the 30
    // running frames follow. From 4 to 10 at half way is 7; a start value taken at creation would
    // give 5.
    Frames(20 + 15);           // the delay, then half the run
    EXPECT_EQ(starts, 1);
    EXPECT_NEAR(node.localPosition.x, 7, 1e-4f);
    Frames(15);
    EXPECT_EQ(node.localPosition.x, 10);
    // Extra frames after the end show that neither callback runs a second time.
    Frames(30);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, EndValuesAreExactForAnyStartAndEnd) {
    float value = 0;
    const float ends[] = {0.7f, 0.3f, 1.1f, -2.35f, 123.456f, 0.0f, 1e-3f};
    // The start of 1e5 is the hard one. Floats near it are 1/128 apart, so adding the difference
    // to 0.7 back onto 1e5 gives 0.703125; an exact result needs the end value itself to be
    // written.
    for (float start : {0.1f, 0.2f, -0.7f, 3.3f, 1e5f}) {
        for (float end : ends) {
            value = start;
            tweens
                .FloatTo(
                    &value, &node, [&] { return value; }, [&](float v) { value = v; }, end, 0.1)
                .SetEase(Ease::OutBack);
            // The run takes 6 frames, so each tween is over before the next one writes to the same
            // variable.
            Frames(8);
            EXPECT_EQ(value, end) << "from " << start;
        }
    }
    Color color{0.1f, 0.2f, 0.3f, 0.4f};
    const Color target{0.9f, 0.7f, 0.35f, 0.0f};
    tweens.ColorTo(
        &color, &node, [&] { return color; }, [&](Color c) { color = c; }, target, 0.1);
    Frames(8);
    EXPECT_EQ(color, target);
    node.localScale = Vec3::One(0.1f);
    tweens.ScaleTo(node, Vec3::One(0.7f), 0.1);
    Frames(8);
    EXPECT_EQ(node.localScale, Vec3::One(0.7f));
}

TEST_F(TweenTest, KillByTargetStopsWhereItIsOrCompletes) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "with complete" : "without complete");
        node.localPosition = {};
        int completions = 0;
        tweens.MoveLocalAxis(node, 0, 8.0f, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        tweens.ScaleTo(node, Vec3::One(2), 1);
        Frames(30);
        // The count is 1 although two tweens run on this node, because the scale tween is not
        // filed under the node.
        EXPECT_EQ(tweens.Kill(&node, complete), 1);
        EXPECT_EQ(node.localPosition.x, complete ? 8.0f : 4.0f);
        EXPECT_EQ(completions, complete ? 1 : 0);
        // Long enough for the scale tween to finish its second half, and for a move that survived
        // the kill to show itself.
        Frames(60);
        EXPECT_EQ(node.localPosition.x, complete ? 8.0f : 4.0f);
        EXPECT_EQ(completions, complete ? 1 : 0);
        EXPECT_EQ(node.localScale, Vec3::One(2)) << "a scale tween has its own target";
        // The next pass must start from scale 1 again, or its scale tween would have nothing to
        // do.
        node.localScale = Vec3::One();
    }
}

TEST_F(TweenTest, KillWithCompleteOfAChainedTweenLeavesTheNextLinkRunning) {
    // A pulse that starts its next half when one half completes, as the hint button does.
    int links = 0;
    std::function<void()> pulse = [&] {
        if (++links > 1000) return;  // a bound, so that a faulty kill ends
        float to = links % 2 ? 1.2f : 1.0f;
        // Without SetTarget the scale tween would keep its own target and Kill(&node) would not
        // find it.
        tweens.ScaleTo(node, Vec3::One(to), 0.3).SetTarget(&node).OnComplete(pulse);
    };
    pulse();
    Frames(5);
    // Completing the first link calls pulse, which adds a tween for the same target while Kill is
    // still at work. Kill must not go on to that new tween, or it would complete link after link
    // up to the bound.
    EXPECT_EQ(tweens.Kill(&node, true), 1);
    EXPECT_EQ(links, 2) << "completing the running half starts the next half once";
    EXPECT_EQ(tweens.ActiveCount(&node), 1);
}

TEST_F(TweenTest, PauseAndPlayByTarget) {
    tweens.MoveLocalAxis(node, 0, 1.0f, 0.5).SetEase(Ease::Linear);
    Frames(15);
    tweens.Pause(&node);
    const float held = node.localPosition.x;
    EXPECT_NEAR(held, 0.5f, 1e-4f);
    // Twice the length of the tween, so time counted during the pause would finish it on resuming.
    Frames(60);
    EXPECT_EQ(node.localPosition.x, held);
    EXPECT_EQ(tweens.ActiveCount(&node), 1);
    tweens.Play(&node);
    // 15 frames before the pause and 14 after make 29 of 30, one short of the end.
    Frames(14);
    EXPECT_LT(node.localPosition.x, 1.0f);
    Frames(1);
    EXPECT_EQ(node.localPosition.x, 1.0f);
    EXPECT_EQ(tweens.ActiveCount(&node), 0);
}

TEST_F(TweenTest, OnlyATweenThatIgnoresTheTimeScaleRunsAtTimeScaleZero) {
    Node& panel = world.CreateNode("panel");
    tweens.MoveLocalAxis(node, 0, 1.0f, 0.25);
    tweens.ScaleTo(panel, Vec3::One(2), 0.25).SetIgnoreTimeScale();
    world.time.timeScale = 0;
    // Exactly the 15 frames that 0.25 s takes, enough for the tween on unscaled time to finish.
    Frames(15);
    EXPECT_EQ(node.localPosition.x, 0);
    EXPECT_EQ(panel.localScale, Vec3::One(2));
    world.time.timeScale = 1;
    // The held tween still needs its full 15 frames, as none of the stopped time was counted.
    Frames(15);
    EXPECT_EQ(node.localPosition.x, 1.0f);
}

TEST_F(TweenTest, DestroyingTheNodeKillsItsTweensWithoutCallingBack) {
    int completions = 0;
    tweens.MoveLocalAxis(node, 0, 1.0f, 0.5).OnComplete([&] { ++completions; });
    // The tween is under way, not merely queued, when its node goes; the node reference must not
    // be used after the Destroy.
    Frames(3);
    world.Destroy(node);
    Frames(60);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, ADelayTweenRunsItsCompletionAfterTheDelay) {
    int frameDone = 0;
    // Made before the first frame, so the frame number is also the number of frames waited: 0.5 s
    // is 30.
    tweens.Delay(&node, &node, 0.5).OnComplete([&] { frameDone = static_cast<int>(world.time.frameCount); });
    Frames(40);
    EXPECT_EQ(frameDone, 30);
}
