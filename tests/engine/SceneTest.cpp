// SceneTest.cpp: scene changes at once, at the end of the frame and in the background; nodes kept across them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "tests/engine/WorldFixture.h"

using namespace eng;
using namespace eng::test;

namespace {

// Builds two small scenes from registered callbacks, switches between them and compares the root
// nodes, in order, and the recorded lifecycle calls with what should remain. SetUp leaves each
// test in scene 0, already started and with an empty trace, so the trace holds only what the test
// caused. Recorders of a replaced scene are gone and are judged by the shared trace; living ones
// are asked for their own counts.
std::vector<std::string> RootNames(const World& world) {
    std::vector<std::string> names;
    for (const Node* n : world.Roots()) names.push_back(n->name);
    return names;
}

// Two scenes of two roots each; "Services" of the loading scene is kept across the change.
struct SceneTest : WorldTest {
    // Set by the scene callbacks and not owned. The services pointer outlasts the change because
    // its node is kept; loader must not be used once scene 0 is replaced, and home is null until
    // scene 1 is built.
    Recorder* services = nullptr;
    Recorder* loader = nullptr;
    Recorder* home = nullptr;

    void SetUp() override {
        world.Scenes().Register(0, "Loading", [this](World& w) {
            Node& kept = w.CreateNode("Services");
            kept.KeepOnSceneChange();
            services = &AddRecorder(kept, trace, "services");
            loader = &AddRecorder(w.CreateNode("Loader"), trace, "loader");
        });
        world.Scenes().Register(1, "Game", [this](World& w) {
            home = &AddRecorder(w.CreateNode("Home"), trace, "home");
            w.CreateNode("Board");
        });
        world.Scenes().LoadNow(0);
        // Gets the Start calls of scene 0 over with, so that a later Start in the trace can only
        // be a new one.
        Frames(2);
        trace.clear();
    }
};

}  // namespace

TEST_F(SceneTest, LoadNowReplacesTheSceneButKeepsTheKeptNodes) {
    EXPECT_EQ(world.Scenes().ActiveIndex(), 0);
    EXPECT_EQ(world.Scenes().ActiveName(), "Loading");
    world.Scenes().LoadNow(1);
    EXPECT_EQ(world.Scenes().ActiveName(), "Game");
    EXPECT_EQ(RootNames(world), (std::vector<std::string>{"Services", "Home", "Board"}));
    // The old scene is taken down completely before the new one is built. Awake and OnEnable run
    // within LoadNow, while Start waits for a frame. The kept node has no entry, as it is neither
    // disabled nor enabled again.
    EXPECT_EQ(trace, (std::vector<std::string>{"loader:OnDisable", "loader:OnDestroy", "home:Awake", "home:OnEnable"}));
    Frames(1);
    EXPECT_EQ(services->Count("Start"), 0) << "a kept node does not start again";
    EXPECT_EQ(services->Count("Update"), 1);
}

TEST_F(SceneTest, LoadReplacesTheSceneAtTheEndOfTheFrame) {
    world.Scenes().Load(1);
    // Load has only noted the request; the roots are untouched until the frame has run.
    EXPECT_EQ(RootNames(world), (std::vector<std::string>{"Services", "Loader"}));
    Frames(1);
    EXPECT_EQ(Traced("loader:Update"), 1) << "the old scene runs out its frame";
    EXPECT_EQ(world.Scenes().ActiveIndex(), 1);
    EXPECT_EQ(RootNames(world), (std::vector<std::string>{"Services", "Home", "Board"}));
    // The new scene was built after this frame's updates, so its Start and first Update both fall
    // in the next frame.
    EXPECT_EQ(home->Count("Start"), 0);
    Frames(1);
    EXPECT_EQ(home->Count("Start"), 1);
    EXPECT_EQ(home->Count("Update"), 1);
}

TEST_F(SceneTest, BackgroundLoadWithHeldActivationStaysAtNinetyPercentUntilReleased) {
    std::shared_ptr<AsyncLoad> load = world.Scenes().LoadAsync(1);
    // Set before the first tick, so that the load cannot activate the scene by itself.
    load->allowSceneActivation = false;
    EXPECT_EQ(load->progress, 0);
    float last = 0;
    for (int frame = 0; frame < 3; ++frame) {
        Frames(1);
        // Progress has to rise in each of the three frames and stand at 0.9 after the third.
        EXPECT_GT(load->progress, last);
        last = load->progress;
    }
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    Frames(100);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(world.Scenes().ActiveIndex(), 0);
    // 3 frames of loading and 100 held ones; the two from SetUp were cleared with the trace.
    EXPECT_EQ(loader->Count("Update"), 103);
    EXPECT_EQ(loader->Count("OnDestroy"), 0);

    load->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(load->isDone);
    EXPECT_FLOAT_EQ(load->progress, 1);
    EXPECT_EQ(world.Scenes().ActiveIndex(), 1);
    EXPECT_EQ(RootNames(world), (std::vector<std::string>{"Services", "Home", "Board"}));
    EXPECT_EQ(Traced("loader:OnDestroy"), 1);
    EXPECT_EQ(services->Count("OnDestroy"), 0);
}

TEST_F(SceneTest, BackgroundLoadWithActivationAllowedFinishesByItself) {
    std::shared_ptr<AsyncLoad> load = world.Scenes().LoadAsync(1);
    // The cap of ten frames makes a load that never finishes fail the test instead of hanging it.
    for (int frame = 0; frame < 10 && !load->isDone; ++frame) Frames(1);
    EXPECT_TRUE(load->isDone);
    EXPECT_FLOAT_EQ(load->progress, 1);
    EXPECT_EQ(world.Scenes().ActiveName(), "Game");
}

TEST_F(SceneTest, AnUnknownSceneIsRefusedWithAnErrorAndTheCurrentOneStays) {
    LogCapture log;
    world.Scenes().Load(7);
    world.Scenes().LoadNow(8);
    // Gives the refused Load the end of a frame, where a pending change would take effect.
    Frames(1);
    EXPECT_TRUE(log.Contains("Scene 7 is not registered", LogLevel::Error));
    EXPECT_TRUE(log.Contains("Scene 8 is not registered", LogLevel::Error));
    EXPECT_EQ(world.Scenes().ActiveIndex(), 0);
    EXPECT_EQ(RootNames(world), (std::vector<std::string>{"Services", "Loader"}));
}
