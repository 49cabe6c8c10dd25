// RoutineTest.cpp: timed routines on the frame clock: waits, stopping, children, time scale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/KeyValueStore.h"
#include "engine/Node.h"
#include "engine/World.h"

using namespace eng;

namespace {

// Runs coroutine routines and named delayed calls on a world ticked by hand, one frame of a
// sixtieth of a second at a time, so that a wait can be checked to the exact frame. A test starts
// a routine on the fixture's host component, ticks the world and reads what the routine left in a
// trace, counter or flag passed to it by reference. A routine's body runs up to its first wait
// inside StartRoutine, before any tick, so the first expectations often come ahead of the first
// frame.
constexpr double kFrame = 1.0 / 60.0;

struct Host : Component {};

struct Fixture : ::testing::Test {
    // Declaration order matters: the world is built on the store, the node by the world and the
    // host on the node. Members are destroyed in reverse, so the store outlives the world that
    // refers to it.
    MemoryStore store;
    World world{store};
    Node& node = world.CreateNode("host");
    Host& host = node.AddComponent<Host>();
    std::vector<std::string> trace;

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Tick(kFrame);
    }
};

// Counts live instances, so that a frame destroyed twice or never shows.
struct Tracked {
    // One count for the whole process. Tests compare it with absolute numbers, so an instance left
    // over from one test would upset the next.
    static inline int alive = 0;
    Tracked() { ++alive; }
    // Copies must count too, as their destructors also lower the count.
    Tracked(const Tracked&) { ++alive; }
    ~Tracked() { --alive; }
};

}  // namespace

TEST_F(Fixture, GameTimeWaitOfOneAndAHalfSecondsLastsNinetyFrames) {
    // State comes in as a reference parameter, not a capture: a coroutine frame keeps its
    // parameters but not the lambda object, so a capture would dangle if the lambda died first.
    auto routine = [](std::vector<std::string>& out) -> Routine {
        out.push_back("begin");
        co_await WaitSeconds(1.5);
        out.push_back("end");
    };
    host.StartRoutine(routine(trace));
    EXPECT_EQ(trace, std::vector<std::string>{"begin"});
    // 1.5 s at 60 frames a second is 90 frames; after 89 the wait must still be pending.
    Frames(89);
    EXPECT_EQ(trace.size(), 1u);
    Frames(1);
    EXPECT_EQ(trace.size(), 2u);
}

TEST_F(Fixture, RepeatedOneSecondWaitsDoNotDrift) {
    int seconds = 0;
    auto timer = [](int& count) -> Routine {
        while (true) {
            co_await WaitSeconds(1);
            ++count;
        }
    };
    host.StartRoutine(timer(seconds));
    // 6000 frames hold exactly 100 waits of 60. If every wait overran by one frame, only 98 would
    // fit (6000 / 61).
    Frames(60 * 100);
    EXPECT_EQ(seconds, 100);
}

TEST_F(Fixture, GameTimeStandsStillAtTimeScaleZeroButRealTimeGoesOn) {
    bool game = false, real = false;
    auto gameWait = [](bool& done) -> Routine {
        co_await WaitSeconds(0.5);
        done = true;
    };
    auto realWait = [](bool& done) -> Routine {
        co_await WaitRealSeconds(0.5);
        done = true;
    };
    host.StartRoutine(gameWait(game));
    host.StartRoutine(realWait(real));
    // Set after both waits have begun, so a change of scale has to act on waits already running.
    world.time.timeScale = 0;
    Frames(120);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
    world.time.timeScale = 1;
    // The two frozen seconds added nothing to the game-time wait, so its whole 0.5 s, 30 frames,
    // still has to pass.
    Frames(30);
    EXPECT_TRUE(game);
}

TEST_F(Fixture, ConditionWaitsAreTestedOncePerFrameFromTheNextFrame) {
    int frames = 0;
    bool flag = true;
    auto routine = [](bool& f, int& n) -> Routine {
        // Lives in the coroutine frame, so it survives the suspensions. It reads the flag afresh
        // at each test, which lets one predicate end the first wait by being true and the second
        // by being false.
        auto ready = [&f] { return f; };
        co_await WaitUntil(ready);  // already true: still one frame
        ++n;
        f = false;
        co_await WaitWhile(ready);  // false at once: one frame
        ++n;
    };
    host.StartRoutine(routine(flag, frames));
    EXPECT_EQ(frames, 0);
    Frames(1);
    EXPECT_EQ(frames, 1);
    Frames(1);
    EXPECT_EQ(frames, 2);
}

TEST_F(Fixture, StoppedRoutineNeverResumesAndReleasesItsFrame) {
    bool resumed = false;
    auto routine = [](bool& flag) -> Routine {
        // A local that spans the wait is destroyed only with the coroutine frame, so the count
        // shows whether the frame is still there.
        Tracked local;
        co_await WaitSeconds(1);
        flag = true;
    };
    RoutineHandle handle = host.StartRoutine(routine(resumed));
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_EQ(Tracked::alive, 1);
    Frames(10);
    host.StopRoutine(handle);
    EXPECT_FALSE(handle.IsRunning());
    // No tick lies between the stop and this check: StopRoutine itself releases the frame.
    EXPECT_EQ(Tracked::alive, 0);
    Frames(120);
    EXPECT_FALSE(resumed);
}

TEST_F(Fixture, RoutineStoppingItselfEndsAtItsNextWait) {
    RoutineHandle self;
    int steps = 0;
    auto routine = [](RoutineHandle& me, Host& owner, int& n) -> Routine {
        ++n;
        co_await NextFrame{};
        ++n;
        // The routine is executing here, and a coroutine may be destroyed only while suspended, so
        // its frame has to last until the next co_await. The third step is never reached and n
        // stays at 2.
        owner.StopRoutine(me);
        co_await NextFrame{};
        ++n;
    };
    // The first step runs before StartRoutine returns, when self is still empty. The routine
    // therefore takes the handle by reference and first uses it a frame later, once it is
    // assigned; a copy would stay empty.
    self = host.StartRoutine(routine(self, host, steps));
    Frames(5);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(self.IsRunning());
}

TEST_F(Fixture, ChildRoutineRunsToItsEndBeforeTheParentGoesOn) {
    auto child = [](std::vector<std::string>& out) -> Routine {
        out.push_back("child start");
        co_await WaitSeconds(0.1);
        out.push_back("child end");
    };
    // The captured child is read through the lambda object, which must still exist when the body
    // uses it; as a local of the test it does.
    auto parent = [child](std::vector<std::string>& out) -> Routine {
        out.push_back("parent start");
        co_await child(out);
        out.push_back("parent end");
    };
    host.StartRoutine(parent(trace));
    EXPECT_EQ(trace, (std::vector<std::string>{"parent start", "child start"}));
    // 0.1 s is 6 frames. The parent goes on in the same frame in which the child ends, with no
    // extra frame between them.
    Frames(6);
    EXPECT_EQ(trace, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

TEST_F(Fixture, StoppingAParentAtAChildsWaitReleasesBoth) {
    auto child = []() -> Routine {
        Tracked inner;
        co_await WaitSeconds(10);
    };
    auto parent = [child]() -> Routine {
        Tracked outer;
        co_await child();
    };
    RoutineHandle handle = host.StartRoutine(parent());
    EXPECT_EQ(Tracked::alive, 2);
    // Only the parent has a handle here, so stopping it must also release the child it waits for;
    // otherwise the count would stay above 0.
    host.StopRoutine(handle);
    EXPECT_EQ(Tracked::alive, 0);
}

TEST_F(Fixture, DeactivatingOrDestroyingTheNodeStopsItsRoutines) {
    int ticks = 0;
    auto counter = [](int& n) -> Routine {
        Tracked local;
        while (true) {
            co_await NextFrame{};
            ++n;
        }
    };
    host.StartRoutine(counter(ticks));
    Frames(3);
    node.SetActive(false);
    EXPECT_EQ(Tracked::alive, 0);
    // Activating the node again does not bring the stopped routine back, so ticks stays at 3 over
    // the next frames.
    node.SetActive(true);
    Frames(3);
    EXPECT_EQ(ticks, 3);
    // An empty Routine is accepted and gives a handle that is not running.
    EXPECT_FALSE(host.StartRoutine(Routine()).IsRunning());

    host.StartRoutine(counter(ticks));
    world.Destroy(node);
    Frames(1);
    EXPECT_EQ(Tracked::alive, 0);
    EXPECT_EQ(world.scheduler.RunningCount(), 0u);
}

TEST_F(Fixture, InactiveNodeStartsNoRoutine) {
    node.SetActive(false);
    auto routine = []() -> Routine { co_await NextFrame{}; };
    EXPECT_FALSE(host.StartRoutine(routine()).IsRunning());
}

TEST_F(Fixture, EndOfFrameAndFixedStepWaits) {
    // The clock is passed by reference, so each entry names the frame in which the routine
    // resumed, not the one in which it started.
    auto routine = [](std::vector<std::string>& out, const Time& time) -> Routine {
        co_await EndOfFrame{};
        out.push_back("eof " + std::to_string(time.frameCount));
        co_await FixedStep{};
        out.push_back("fixed " + std::to_string(time.frameCount));
    };
    host.StartRoutine(routine(trace, world.time));
    Frames(3);
    // The fixed step is 0.02 s: the first one after frame 1 falls in frame 2 (t = 0.033).
    EXPECT_EQ(trace, (std::vector<std::string>{"eof 1", "fixed 2"}));
}

TEST_F(Fixture, NamedDelayedCallIsNotStartedAgainWhilePending) {
    int calls = 0;
    EXPECT_TRUE(host.Invoke("Load", 0.5, [&] { ++calls; }));
    // Refused while the first call is pending. Its delay of 6 frames lies within the 29 run below
    // and it would add 100, so a replaced or doubled call would show.
    EXPECT_FALSE(host.Invoke("Load", 0.1, [&] { calls += 100; }));
    EXPECT_TRUE(host.IsInvoking("Load"));
    Frames(29);
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(host.IsInvoking("Load"));
    // The name is free again once its call has run.
    EXPECT_TRUE(host.Invoke("Load", 0.1, [&] { ++calls; }));
    host.CancelInvoke("Load");
    Frames(20);
    EXPECT_EQ(calls, 1);
}

TEST_F(Fixture, RealTimeDelayedCallRunsUnderTimeScaleZero) {
    int game = 0, real = 0;
    host.Invoke("game", 0.2, [&] { ++game; });
    // Both calls have the same 12-frame delay and differ only in clock; without the last argument
    // a call follows game time.
    host.Invoke(
        "real", 0.2, [&] { ++real; }, Clock::Real);
    world.time.timeScale = 0;
    Frames(20);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
}

TEST_F(Fixture, DestroyingAComponentDropsItsDelayedCalls) {
    int calls = 0;
    host.Invoke("Check", 0.1, [&] { ++calls; });
    host.Invoke(
        "Real", 0.1, [&] { ++calls; }, Clock::Real);
    // Removes the component alone, not its node, with one call pending on each clock.
    world.Destroy(host);
    Frames(30);
    EXPECT_EQ(calls, 0);
}

TEST_F(Fixture, APausedWorldResumesNoRoutineAndARealTimeWaitEndsInTheFirstFrameAfter) {
    int frames = 0;
    bool real = false;
    auto counter = [](int& n) -> Routine {
        while (true) {
            co_await NextFrame{};
            ++n;
        }
    };
    auto realWait = [](bool& done) -> Routine {
        co_await WaitRealSeconds(1);
        done = true;
    };
    host.StartRoutine(counter(frames));
    host.StartRoutine(realWait(real));
    world.SetPaused(true);
    // Two seconds pass in the pause, longer than the one-second real-time wait, yet nothing
    // resumes. The wait is already over when the pause ends, so a single frame finishes it.
    Frames(120);
    EXPECT_EQ(frames, 0);
    EXPECT_FALSE(real);
    world.SetPaused(false);
    Frames(1);
    EXPECT_EQ(frames, 1);
    EXPECT_TRUE(real);
}
