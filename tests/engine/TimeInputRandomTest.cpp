// TimeInputRandomTest.cpp: the frame clock and time scale, per-frame key and pointer state, the shared generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "tests/engine/WorldFixture.h"
#include "tests/support/TestSeed.h"

using namespace eng;
using namespace eng::test;

namespace {

using TimeTest = WorldTest;

// What the game sees of the input in each frame's Update.
class InputProbe : public Component {
public:
    // One entry for each Update, so the index is the number of frames since the probe's first.
    std::vector<std::string> frames;
    void Update() override {
        const Input& in = GetWorld().input;
        std::string seen;
        if (in.GetKeyDown(Key::H)) seen += "down ";
        if (in.GetKey(Key::H)) seen += "held ";
        if (in.GetKeyUp(Key::H)) seen += "up ";
        if (in.PointerPressedThisFrame()) seen += "pressed ";
        if (in.PointerHeld()) seen += "pointer ";
        if (in.PointerReleasedThisFrame()) seen += "released ";
        // Cuts the trailing space. A frame without input still adds "-", which keeps later entries
        // in their places.
        frames.push_back(seen.empty() ? "-" : seen.substr(0, seen.size() - 1));
    }
};

struct InputTest : WorldTest {
    // The base class is constructed first, so world exists when these references are bound. The
    // probe is in place before a test's first frame and misses none.
    InputProbe& probe = world.CreateNode("probe").AddComponent<InputProbe>();
    Input& input = world.input;
};

}  // namespace

TEST_F(TimeTest, FrameCountDeltasAndTimeScale) {
    Frames(3);
    EXPECT_EQ(world.time.frameCount, 3);
    EXPECT_DOUBLE_EQ(world.time.deltaTime, kFrame);
    EXPECT_DOUBLE_EQ(world.time.unscaledDeltaTime, kFrame);
    EXPECT_NEAR(world.time.time, 3 * kFrame, 1e-12);

    world.time.timeScale = 0.5;
    Frames(6);
    EXPECT_DOUBLE_EQ(world.time.deltaTime, kFrame / 2);
    EXPECT_DOUBLE_EQ(world.time.unscaledDeltaTime, kFrame);
    // Three full frames and six at half speed make 3 + 3 = 6 frames of game time, against 9 of
    // unscaled time. The sums are compared with a tolerance because they gather rounding errors.
    EXPECT_NEAR(world.time.time, 6 * kFrame, 1e-12);
    EXPECT_NEAR(world.time.unscaledTime, 9 * kFrame, 1e-12);

    world.time.timeScale = 0;  // the game-over panel
    Frames(60);
    EXPECT_EQ(world.time.deltaTime, 0);
    EXPECT_NEAR(world.time.time, 6 * kFrame, 1e-12);
    // 9 + 60 = 69: unscaled time and the frame count go on while game time stays at 6 frames.
    EXPECT_NEAR(world.time.unscaledTime, 69 * kFrame, 1e-12);
    EXPECT_NEAR(world.time.realtimeSinceStartup, 69 * kFrame, 1e-12);
    EXPECT_EQ(world.time.frameCount, 69);
}

TEST_F(InputTest, AKeyIsDownOnlyInTheFrameOfThePressAndHeldUntilItsRelease) {
    Frames(1);
    input.PressKey(Key::H);
    Frames(1);
    input.PressKey(Key::H);  // the host's key repeat while held: no second press
    Frames(2);
    input.ReleaseKey(Key::H);
    Frames(2);
    input.PressKey(Key::H);  // pressed and released between two frames: the press still counts once
    // By the next Update the key is no longer held, so that frame shows "down up" without "held".
    input.ReleaseKey(Key::H);
    Frames(2);
    // Eight entries for 1 + 1 + 2 + 2 + 2 frames. The repeated press adds no second "down", and
    // each release shows as "up" for one frame only.
    EXPECT_EQ(probe.frames, (std::vector<std::string>{"-", "down held", "held", "held", "up", "-", "down up", "-"}));
    EXPECT_FALSE(input.AnyKeyDown());
}

TEST_F(InputTest, PointerPressAndReleaseAreFlaggedForOneFrame) {
    input.PressPointer({100, 200});
    Frames(1);
    input.MovePointer({120, 210});
    Frames(1);
    input.ReleasePointer({130, 220});
    Frames(1);
    input.PressPointer({5, 5});  // a tap within one frame
    // As with a key, a tap inside one frame raises both flags but never counts as held.
    input.ReleasePointer({5, 5});
    Frames(2);
    EXPECT_EQ(probe.frames,
              (std::vector<std::string>{"pressed pointer", "pointer", "released", "pressed released", "-"}));
    // The position of the last event stays readable after the release.
    EXPECT_EQ(input.PointerPosition(), (Vec2{5, 5}));
}

TEST_F(InputTest, TouchesBeginForOneFrameAndEndedOnesAreDropped) {
    input.SetTouches({{1, {10, 10}, Touch::Phase::Began}, {2, {20, 20}, Touch::Phase::Ended}});
    // The list is read after the tick, not during Update, so it shows what the frame's end left:
    // the begun touch has turned stationary and the ended one is gone.
    Frames(1);
    // An ASSERT, because the lines below index the first element.
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].fingerId, 1);
    EXPECT_EQ(input.Touches()[0].phase, Touch::Phase::Stationary);
}

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
    auto draw = [](std::uint32_t seed) {
        // The generator is shared by the whole program, so each draw seeds it anew and does not
        // depend on what ran before.
        Random::Seed(seed);
        std::vector<float> out;
        for (int i = 0; i < 200; ++i) {
            // Mixes integer and float draws from the one sequence. Integers below 1000 convert to
            // float exactly, so the lists can be compared for equality.
            out.push_back(static_cast<float>(Random::Range(0, 1000)));
            out.push_back(Random::Range(0.08f, 0.58f));
        }
        return out;
    };
    const std::uint32_t seed = TestSeed(42);
    EXPECT_EQ(draw(seed), draw(seed));
    EXPECT_NE(draw(seed), draw(seed + 1));
}

TEST(RandomTest, IntegerRangesExcludeTheirUpperBoundAndReachEveryOtherValue) {
    Random::Seed(TestSeed(7));
    struct Case {
        // The upper bound is exclusive: {-3, 3} stands for the six values -3 to 2, and {5, 6} for
        // 5 alone.
        int min, max;
    } cases[] = {{0, 4}, {-3, 3}, {0, 2}, {5, 6}, {0, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE("[" + std::to_string(c.min) + ", " + std::to_string(c.max) + ")");
        std::set<int> seen;
        // Even with 25 values each is expected about 200 times, so missing one by chance is
        // practically impossible.
        for (int i = 0; i < 5000; ++i) {
            int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        // Every draw was within the bounds, so a set of this size means that each value came up.
        EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min);
    }
}

TEST(RandomTest, AnEmptyRangeGivesItsLowerBound) {
    EXPECT_EQ(Random::Range(3, 3), 3);
    // Reversed bounds count as empty too, and the first argument is returned, not the smaller one.
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(0.5f, 0.5f), 0.5f);
}

TEST(RandomTest, FloatRangesStayWithinTheirBounds) {
    Random::Seed(TestSeed(11));
    // Start beyond the opposite ends of the range, so the first draw replaces both.
    float low = 1, high = 0;
    for (int i = 0; i < 10000; ++i) {
        float v = Random::Range(0.08f, 0.58f);
        ASSERT_GE(v, 0.08f);
        // Unlike the integer range, a float range may return its upper bound.
        ASSERT_LE(v, 0.58f);
        low = std::min(low, v);
        high = std::max(high, v);
        float u = Random::Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    // The lowest 0.01 is a fiftieth of the range, some 200 of 10000 draws, so a generator that
    // covers the range reaches it, and the top likewise.
    EXPECT_LT(low, 0.09f);
    EXPECT_GT(high, 0.57f);
}
