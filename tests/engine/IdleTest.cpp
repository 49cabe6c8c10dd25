// IdleTest.cpp: how long the world can go without a frame, and that frames taken that far apart run every timer
// of the game as frames at the full rate do.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/KeyValueStore.h"
#include "engine/Node.h"
#include "engine/World.h"

using namespace eng;

namespace {

constexpr double kFrame = 1.0 / 60.0;
// Infinity equals itself, so an endless wait can be compared exactly.
constexpr double kNever = std::numeric_limits<double>::infinity();

// Gives the tests a component to start routines and delayed calls on, with an animating state they
// can switch by hand.
struct Host : Component {
    bool animating = false;
    bool IsAnimating() const override { return animating; }
};

// The members are built in the order they are written, and each one uses those above it: the world
// needs the store, the node needs the world, and the host needs the node.
struct IdleWorld : ::testing::Test {
    MemoryStore store;
    World world{store};
    Node& node = world.CreateNode("host");
    Host& host = node.AddComponent<Host>();

    void Settle() { world.Tick(kFrame); }  // the component starts
};

Routine GameSeconds(double s) { co_await WaitSeconds(s); }
Routine RealSeconds(double s) { co_await WaitRealSeconds(s); }
Routine OneFrame() { co_await NextFrame(); }
Routine UntilNever() {
    // The condition is a named local, so it lives in the routine's own frame for as long as the
    // wait is suspended.
    auto never = [] { return false; };
    co_await WaitUntil(never);
}

TEST_F(IdleWorld, NothingWaitingNeedsNoFrameAtAll) {
    Settle();
    EXPECT_EQ(world.SecondsUntilChange(), kNever);
}

struct WaitCase {
    const char* name;
    Routine (*start)();
    double timeScale;
    double expected;  // real seconds after the frame that started it
};

const WaitCase kWaits[] = {
    {"GameSecondsAtFullSpeed", [] { return GameSeconds(2); }, 1, 2},
    {"GameSecondsAtHalfSpeed", [] { return GameSeconds(2); }, 0.5, 4},
    {"GameSecondsWhileTheClockStands", [] { return GameSeconds(2); }, 0, kNever},
    {"RealSecondsWhateverTheScale", [] { return RealSeconds(1.5); }, 0, 1.5},
    {"NextFrame", OneFrame, 1, 0},
    {"ConditionTestedEachFrame", UntilNever, 1, 0},
};

TEST_F(IdleWorld, ATimedWaitSaysWhenItIsDueAndAFrameWaitNeedsTheNextFrame) {
    for (const WaitCase& c : kWaits) {
        // Each case has its own world, because a wait left over from an earlier case could come
        // due sooner and hide the one under test.
        World w{store};
        auto& h = w.CreateNode("h").AddComponent<Host>();
        w.Tick(kFrame);
        w.time.timeScale = c.timeScale;
        h.StartRoutine(c.start());
        // Infinity minus infinity is not a number, so a check by difference can't serve for the
        // endless waits.
        if (std::isinf(c.expected))
            EXPECT_EQ(w.SecondsUntilChange(), kNever) << c.name;
        else
            EXPECT_NEAR(w.SecondsUntilChange(), c.expected, 1e-9) << c.name;
    }
}

TEST_F(IdleWorld, ADelayedCallTweensAndAnAnimatingComponentCount) {
    Settle();
    // This call stays pending to the end of the test. That the answer is "never" once the time
    // scale is 0 shows that delayed calls follow the game clock too.
    host.Invoke("later", 3, [] {});
    EXPECT_NEAR(world.SecondsUntilChange(), 3, 1e-9);
    host.animating = true;
    EXPECT_EQ(world.SecondsUntilChange(), 0);
    host.animating = false;
    // A running tween changes something in every frame, so the answer is 0 and not the 0.5 s until
    // its end.
    world.tweens.MoveLocal(node, {1, 0, 0}, 0.5);
    EXPECT_EQ(world.SecondsUntilChange(), 0);
    // A tween on the game clock stands still with it.
    world.time.timeScale = 0;
    EXPECT_EQ(world.SecondsUntilChange(), kNever);
    world.time.timeScale = 1;
    world.mainThread.Post([] {});
    EXPECT_EQ(world.SecondsUntilChange(), 0) << "an answer posted from another thread waits to run";
}

// A clock that counts seconds, as the game's elapsed time does, and notes when each second was counted.
struct SecondsCounter : Component {
    std::vector<double> counted;
    Routine Count() {
        // The half second puts the counts near 1.5, 2.5 and so on up to 9.5, clear of the end at
        // 10 s, where rounding could decide whether one more is counted.
        co_await WaitSeconds(0.5);
        while (true) {
            co_await WaitSeconds(1);
            counted.push_back(GetTime().time);
        }
    }
    void Start() override { StartRoutine(Count()); }
};

TEST(Idle, FramesTakenOnlyWhenATimerIsDueCountTheSecondsAsFramesAtFullRate) {
    MemoryStore store;
    World everyFrame{store}, whenDue{store};
    auto& a = everyFrame.CreateNode("clock").AddComponent<SecondsCounter>();
    auto& b = whenDue.CreateNode("clock").AddComponent<SecondsCounter>();
    for (int i = 0; i < 60 * 10; ++i) everyFrame.Tick(kFrame);
    int frames = 0;
    while (whenDue.time.time < 10 - 1e-9) {
        // The wait is at least one frame, so that an answer of 0 still moves time on and the loop
        // ends. The min below cuts an endless or long wait so that the last frame lands on 10 s.
        double wait = std::max(whenDue.SecondsUntilChange(), kFrame);
        whenDue.Tick(std::min(wait, 10 - whenDue.time.time));
        ++frames;
    }
    // About a dozen frames are enough: one to start, one for the half second, nine for the counts
    // and one to reach the end. The other world takes 600.
    EXPECT_LT(frames, 20) << "frames taken although nothing was due";
    // This must stop the test on a mismatch, since the loop below indexes both lists by the length
    // of the first.
    ASSERT_EQ(a.counted.size(), b.counted.size());
    for (std::size_t i = 0; i < a.counted.size(); ++i) EXPECT_NEAR(a.counted[i], b.counted[i], kFrame);
}

}  // namespace
