// LifecycleTest.cpp: the order of the component hooks, batches, application pause and focus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Template.h"
#include "tests/engine/WorldFixture.h"

using namespace eng;
using namespace eng::test;

namespace {

using Trace = std::vector<std::string>;
using LifecycleTest = WorldTest;

}  // namespace

TEST_F(LifecycleTest, HooksRunInOrderFromCreationToDestruction) {
    Node& node = world.CreateNode("node");
    AddRecorder(node, trace, "c");
    EXPECT_EQ(trace, (Trace{"c:Awake", "c:OnEnable"}));
    trace.clear();
    Frames(1);  // t = 0.0167: no fixed step yet
    EXPECT_EQ(trace, (Trace{"c:Start", "c:Update", "c:LateUpdate"}));
    trace.clear();
    Frames(1);  // t = 0.0333: the first 0.02 s step
    EXPECT_EQ(trace, (Trace{"c:FixedUpdate", "c:Update", "c:LateUpdate"}));
    trace.clear();
    // Destroying a node only marks it. Its components still get the hooks of the coming frame, and
    // OnDisable and OnDestroy follow at that frame's end.
    world.Destroy(node);
    EXPECT_TRUE(trace.empty());
    Frames(1);
    EXPECT_EQ(trace, (Trace{"c:FixedUpdate", "c:Update", "c:LateUpdate", "c:OnDisable", "c:OnDestroy"}));
}

TEST_F(LifecycleTest, CreatedUnderAnInactiveNodeItWakesAtItsFirstActivationAndNeverTwice) {
    Node& panel = world.CreateNode("panel");
    panel.SetActive(false);
    Node& child = world.CreateNode("child", &panel);
    Recorder& c = AddRecorder(child, trace, "c");
    Frames(2);
    EXPECT_TRUE(trace.empty());

    // Activation calls the hooks before it returns, without waiting for a frame.
    panel.SetActive(true);
    EXPECT_EQ(trace, (Trace{"c:Awake", "c:OnEnable"}));
    Frames(1);
    panel.SetActive(false);
    Frames(2);
    panel.SetActive(true);
    Frames(1);
    EXPECT_EQ(c.Count("Awake"), 1);
    EXPECT_EQ(c.Count("Start"), 1);
    EXPECT_EQ(c.Count("OnEnable"), 2);
    EXPECT_EQ(c.Count("OnDisable"), 1);
    // One update comes from the frame after each activation; the two frames in between, with the
    // panel inactive, add nothing.
    EXPECT_EQ(c.Count("Update"), 2) << "no Update while inactive";
}

TEST_F(LifecycleTest, ADisabledComponentGetsNoFrameHooksAndStartsWhenFirstEnabled) {
    Node& node = world.CreateNode("node");
    Recorder* c;
    {
        // Outside a batch, AddRecorder would wake and enable the component at once, and OnEnable
        // would be in the trace before SetEnabled(false) could prevent it.
        World::Batch batch(world);
        c = &AddRecorder(node, trace, "c");
        c->SetEnabled(false);
    }
    EXPECT_EQ(trace, (Trace{"c:Awake"})) << "Awake runs on an active node even when the component is disabled";
    Frames(3);
    EXPECT_EQ(trace, (Trace{"c:Awake"}));
    c->SetEnabled(true);
    EXPECT_EQ(c->Count("OnEnable"), 1);
    Frames(1);
    EXPECT_EQ(c->Count("Start"), 1);
    EXPECT_EQ(c->Count("Update"), 1);
    c->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(c->Count("OnDisable"), 1);
    EXPECT_EQ(c->Count("Update"), 1);
    EXPECT_EQ(c->Count("LateUpdate"), 1);
}

namespace {

// Adds a recorder to another node from its Update, as a controller spawning an object does.
class Spawner : public Component {
public:
    Trace* trace = nullptr;
    void Update() override {
        // Without this guard every frame would add another recorder under the same label and spoil
        // the trace.
        if (spawned) return;
        spawned = true;
        AddRecorder(GetWorld().CreateNode("spawned"), *trace, "s");
    }

private:
    bool spawned = false;
};

}  // namespace

TEST_F(LifecycleTest, AComponentMadeDuringUpdateStartsInTheNextFrame) {
    // The pointer can be set after AddComponent because it is first read in Update, which runs no
    // earlier than the next frame.
    world.CreateNode("spawner").AddComponent<Spawner>().trace = &trace;
    Frames(1);
    // Awake and OnEnable run inside AddRecorder itself, but nothing more follows in this frame,
    // not even LateUpdate, because Start has to come first.
    EXPECT_EQ(trace, (Trace{"s:Awake", "s:OnEnable"}));
    trace.clear();
    Frames(1);
    EXPECT_EQ(trace, (Trace{"s:Start", "s:FixedUpdate", "s:Update", "s:LateUpdate"}));
}

namespace {

// In one Update, switches off a component made after it, switches on another that ran before, and destroys a third.
class Switcher : public Component {
public:
    Component *off = nullptr, *on = nullptr, *gone = nullptr;
    // Armed by the test for a single Update, which clears it again so that the switches happen in
    // one known frame.
    bool now = false;
    void Update() override {
        if (!now) return;
        now = false;
        off->SetEnabled(false);
        on->SetEnabled(true);
        GetWorld().Destroy(*gone);
    }
};

}  // namespace

// The frame hooks reach the components that run at the moment each is called, in the order they were made, also
// after frames in which nothing changed (which pass over the running ones alone).
TEST_F(LifecycleTest, AnUpdateThatSwitchesLaterComponentsTakesEffectInTheSamePass) {
    // The switcher is made first, so its Update runs before those of the three recorders and can
    // still change which of them are reached in the same pass.
    Switcher& switcher = world.CreateNode("switcher").AddComponent<Switcher>();
    Recorder& off = AddRecorder(world.CreateNode("off"), trace, "off");
    Recorder& on = AddRecorder(world.CreateNode("on"), trace, "on");
    Recorder& gone = AddRecorder(world.CreateNode("gone"), trace, "gone");
    switcher.off = &off, switcher.on = &on, switcher.gone = &gone;
    Frames(1);
    // The component has already had one frame, so its Start is behind it and won't show up when it
    // is switched on again.
    on.SetEnabled(false);
    Frames(3);
    trace.clear();
    Frames(1);
    EXPECT_EQ(trace, (Trace{"off:FixedUpdate", "gone:FixedUpdate", "off:Update", "gone:Update", "off:LateUpdate",
                            "gone:LateUpdate"}));
    trace.clear();
    switcher.now = true;
    Frames(1);
    // FixedUpdate comes before Update, so "off" and "gone" still receive it while "on" does not.
    // After the switch "on" joins the same pass, and "gone", though only marked, gets no Update
    // and leaves at the frame's end.
    EXPECT_EQ(trace, (Trace{"off:FixedUpdate", "gone:FixedUpdate", "off:OnDisable", "on:OnEnable", "on:Update",
                            "on:LateUpdate", "gone:OnDisable", "gone:OnDestroy"}));
    trace.clear();
    Frames(2);
    EXPECT_EQ(on.Count("Update"), 2);
    EXPECT_EQ(on.Count("LateUpdate"), 2);
    // How many fixed steps fall into two frames depends on the time so far, so they are counted
    // rather than spelled out. Equal totals mean that every entry in the trace belongs to "on".
    EXPECT_EQ(trace.size(), std::size_t(on.Count("Update") + on.Count("LateUpdate") + on.Count("FixedUpdate")))
        << "the others run no more";
}

TEST_F(LifecycleTest, FixedUpdateRunsOncePerFixedStepOfGameTime) {
    struct Case {
        double timeScale;
        int frames;
        int steps;
    } cases[] = {{1, 60, 50}, {1, 6, 5}, {0.5, 60, 25}, {0, 120, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("time scale " + std::to_string(c.timeScale) + ", " + std::to_string(c.frames) + " frames");
        MemoryStore localStore;
        // A new world starts with no game time gathered, so a part of a step left over from one
        // case can't add to the next.
        World local(localStore);
        Recorder& r = AddRecorder(local.CreateNode("music"), trace, "m");
        local.time.timeScale = c.timeScale;
        for (int i = 0; i < c.frames; ++i) local.Tick(kFrame);
        EXPECT_EQ(r.Count("FixedUpdate"), c.steps);
        EXPECT_EQ(r.Count("Update"), c.frames);
        // Count looks in the shared trace, and each case uses the label "m", so old entries would
        // be counted again.
        trace.clear();
    }
}

TEST_F(LifecycleTest, DestroyingANeverActivatedComponentCallsNoHook) {
    Node& panel = world.CreateNode("panel");
    panel.SetActive(false);
    AddRecorder(world.CreateNode("child", &panel), trace, "c");
    // The child goes with its panel. As it never had Awake, it gets no OnDestroy either, so a
    // component can rely on its Awake having run when OnDestroy is called.
    world.Destroy(panel);
    Frames(1);
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(world.Roots().empty());
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesItsNode) {
    Node& node = world.CreateNode("node");
    Recorder& gone = AddRecorder(node, trace, "gone");
    AddRecorder(node, trace, "stays");
    Frames(1);
    world.Destroy(gone);
    // "gone" was added first and would be the one found, were it not skipped. It stays in the node
    // until the end of the next frame, where its closing hooks run.
    EXPECT_EQ(node.GetComponent<Recorder>()->label, "stays") << "a component marked for destruction is not found";
    trace.clear();
    Frames(1);
    EXPECT_EQ(trace,
              (Trace{"stays:FixedUpdate", "stays:Update", "stays:LateUpdate", "gone:OnDisable", "gone:OnDestroy"}))
        << "a component marked for destruction gets no more frame hooks";
    EXPECT_EQ(node.Components().size(), 1u);
}

namespace {

// A controller with a field its Awake reads, set by the scene after AddComponent.
class Configured : public Component {
public:
    int size = 0;
    // The -1 differs from the default size of 0 and from the sizes the test sets, so it shows that
    // the hook has not run yet.
    int sizeAtAwake = -1;
    int sizeAtEnable = -1;
    void Awake() override { sizeAtAwake = size; }
    void OnEnable() override { sizeAtEnable = size; }
};

}  // namespace

TEST_F(LifecycleTest, ABatchHoldsAwakeAndOnEnableUntilTheWholeTreeIsSetUp) {
    Configured* outer;
    Configured* inner;
    Node* hidden;
    {
        World::Batch batch(world);
        Node& root = world.CreateNode("root");
        outer = &root.AddComponent<Configured>();
        outer->size = 4;
        {
            World::Batch nested(world);
            inner = &world.CreateNode("inner", &root).AddComponent<Configured>();
            inner->size = 5;
        }
        // The inner batch has closed by now, but only the end of the outermost one wakes anything;
        // the size was set after AddComponent and is still in time for Awake.
        EXPECT_EQ(inner->sizeAtAwake, -1) << "a nested batch waits for the outermost one";
        hidden = &world.CreateNode("hidden", &root);
        AddRecorder(*hidden, trace, "h");
        // The recorder was added while the node was active, but what counts is the state at the
        // end of the batch. It wakes at its first activation instead, as the last lines show.
        hidden->SetActive(false);
        EXPECT_EQ(outer->sizeAtAwake, -1);
    }
    EXPECT_EQ(outer->sizeAtAwake, 4);
    EXPECT_EQ(outer->sizeAtEnable, 4);
    EXPECT_EQ(inner->sizeAtAwake, 5);
    EXPECT_TRUE(trace.empty()) << "a node deactivated inside the batch never woke";
    hidden->SetActive(true);
    EXPECT_EQ(trace, (Trace{"h:Awake", "h:OnEnable"}));
}

TEST_F(LifecycleTest, ChangesInsideABatchToComponentsAlreadyRunningTakeEffectAtItsEnd) {
    Node& node = world.CreateNode("node");
    Recorder& turnedOff = AddRecorder(node, trace, "off");
    Recorder& toggled = AddRecorder(node, trace, "toggled");
    Frames(1);
    trace.clear();
    {
        World::Batch batch(world);
        turnedOff.SetEnabled(false);
        toggled.SetEnabled(false);
        // The batch compares the state at its end with the one before it, so switching off and on
        // again cancels out.
        toggled.SetEnabled(true);
        EXPECT_TRUE(trace.empty());
    }
    // OnDisable is called as the batch closes, before any frame runs.
    EXPECT_EQ(trace, (Trace{"off:OnDisable"}));
    Frames(2);
    EXPECT_EQ(turnedOff.Count("Update"), 0) << "a component disabled inside a batch stops updating";
    EXPECT_EQ(toggled.Count("Update"), 2);
    EXPECT_EQ(toggled.Count("OnEnable"), 0) << "switched off and on again: no change, no call";
}

namespace {

// A scene controller whose Awake builds its tile pool from a template, as the board does.
class PoolOwner : public Component {
public:
    // Both pointers must be set before the batch around this component ends, since Awake uses them
    // without a check.
    Trace* trace = nullptr;
    const Template* tile = nullptr;
    void Awake() override {
        trace->push_back("owner:Awake begins");
        // This runs while the scene's batch is being closed. The new tile must not be held back
        // with the rest: it has to be awake by the time Instantiate returns, so that the owner can
        // use it right away.
        Node& made = tile->Instantiate(GetNode());
        trace->push_back(made.GetComponent<Recorder>() ? "owner:Awake made a tile" : "owner:no tile");
        trace->push_back("owner:Awake ends");
    }
    void OnEnable() override { trace->push_back("owner:OnEnable"); }
};

}  // namespace

TEST_F(LifecycleTest, ATemplateInstantiatedInAwakeDuringASceneBuildWakesAtOnceAndOnEnableWaitsForAwake) {
    // The trace and label are set after AddComponent, yet the tile's Awake already records them,
    // so an instance wakes only when this function has finished building it.
    Template tile("Tile", [this](Node& root) {
        auto& r = root.AddComponent<Recorder>();
        r.trace = &trace;
        r.label = "tile";
    });
    {
        World::Batch scene(world);
        auto& owner = world.CreateNode("board").AddComponent<PoolOwner>();
        owner.trace = &trace;
        owner.tile = &tile;
        AddRecorder(world.CreateNode("later"), trace, "later");
    }
    // The tile's two hooks fall inside the owner's Awake, while the owner's own OnEnable waits
    // until that Awake is over. Each component gets both hooks before the next one wakes, so
    // "later" comes last.
    EXPECT_EQ(trace, (Trace{"owner:Awake begins", "tile:Awake", "tile:OnEnable", "owner:Awake made a tile",
                            "owner:Awake ends", "owner:OnEnable", "later:Awake", "later:OnEnable"}));
}

TEST_F(LifecycleTest, ApplicationPauseAndFocusReachEveryWokenComponent) {
    AddRecorder(world.CreateNode("a"), trace, "a");
    Node& hidden = world.CreateNode("hidden");
    hidden.SetActive(false);
    AddRecorder(world.CreateNode("b", &hidden), trace, "b");  // never woke: hears nothing
    trace.clear();
    world.SetFocus(false);
    world.SetPaused(true);
    world.SetPaused(true);  // no change, no call
    world.SetPaused(false);
    world.SetFocus(true);
    EXPECT_EQ(trace, (Trace{"a:Blur", "a:Pause", "a:Resume", "a:Focus"}));
}

TEST_F(LifecycleTest, ClosingTellsEveryWokenComponentOnceThatTheApplicationLosesFocusPausesAndQuits) {
    // Closing passes on only what the components have not been told yet: a world already blurred
    // gets no second Blur, and one already paused goes straight to Quit.
    struct Case {
        const char* name;
        bool blurredBefore, pausedBefore;
        Trace expected;
    } cases[] = {
        {"in play", false, false, {"a:Blur", "a:Pause", "a:Quit"}},
        {"behind another window", true, false, {"a:Pause", "a:Quit"}},
        {"in the background", true, true, {"a:Quit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World closing(store);
        AddRecorder(closing.CreateNode("a"), trace, "a");
        Node& hidden = closing.CreateNode("hidden");
        hidden.SetActive(false);
        AddRecorder(closing.CreateNode("b", &hidden), trace, "b");
        if (c.blurredBefore) closing.SetFocus(false);
        if (c.pausedBefore) closing.SetPaused(true);
        // Drops the entries from waking, and any Blur or Pause from the setup, so that only what
        // Close itself calls is compared.
        trace.clear();
        closing.Close();
        // The second call must add nothing to the trace, so closing from two places is harmless.
        // The world stays paused afterwards.
        closing.Close();
        EXPECT_EQ(trace, c.expected);
        EXPECT_TRUE(closing.IsClosed());
        EXPECT_TRUE(closing.IsPaused());
        trace.clear();
    }
}

TEST_F(LifecycleTest, APausedWorldRunsNoFrameAndGameTimeDoesNotJumpOnResume) {
    Recorder& r = AddRecorder(world.CreateNode("a"), trace, "a");
    Frames(10);
    world.SetPaused(true);
    EXPECT_TRUE(world.IsPaused());
    // These ticks reach the world, but only the real time clock moves: it stands at 610 frames
    // while game time and the frame count stay at 10.
    Frames(600);
    EXPECT_EQ(world.time.frameCount, 10);
    EXPECT_EQ(r.Count("Update"), 10);
    EXPECT_NEAR(world.time.time, 10 * kFrame, 1e-9);
    EXPECT_NEAR(world.time.realtimeSinceStartup, 610 * kFrame, 1e-9);

    world.SetPaused(false);
    Frames(1);
    EXPECT_EQ(world.time.frameCount, 11);
    EXPECT_EQ(r.Count("Update"), 11);
    EXPECT_NEAR(world.time.time, 11 * kFrame, 1e-9);
    EXPECT_NEAR(world.time.unscaledTime, 11 * kFrame, 1e-9);
    // The first frame after the pause lasts one ordinary frame, not 601, so timers and movement
    // don't leap ahead. Unscaled time leaves the pause out as well.
    EXPECT_NEAR(world.time.deltaTime, kFrame, 1e-12);
    EXPECT_NEAR(world.time.realtimeSinceStartup, 611 * kFrame, 1e-9);
}
