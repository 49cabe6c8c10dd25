// LoadingDemoTest.cpp: the simpler loader counts up to its drawn percentage at its pace, follows the load to the
// end without going back, and hands over to the scene it loads.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/KeyValueStore.h"
#include "engine/Node.h"
#include "engine/SceneManager.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"
#include "screens/LoadingDemo.h"

namespace {

constexpr double kFrame = 1.0 / 60;

struct Shown {
    double time;
    int percent;
    float fill;
};

struct DemoRun {
    int countedTo = -1;
    std::vector<Shown> shown;  // each change of the percentage, with the bar at that frame
    int loaded = -1;           // the scene that took over
};

// A loading scene holding the demo loader (with its text and bar) that loads scene `target` (1 or 2).
DemoRun RunDemo(unsigned seed, int target = 1) {
    eng::MemoryStore store;
    eng::World world(store);
    LoadingDemo* demo = nullptr;
    eng::UiText* text = nullptr;
    eng::UiImage* bar = nullptr;
    world.Scenes().Register(0, "Loading", [&](eng::World& at) {
        eng::Node& root = at.CreateNode("Loader");
        text = &at.CreateNode("Text", &root).AddComponent<eng::UiText>();
        bar = &at.CreateNode("Bar", &root).AddComponent<eng::UiImage>();
        demo = &root.AddComponent<LoadingDemo>();
        demo->textProcess = text;
        demo->imageProcess = bar;
        demo->seed = seed;
        demo->sceneToLoad = target;
    });
    world.Scenes().Register(1, "Game", [](eng::World& at) { at.CreateNode("Game"); });
    world.Scenes().Register(2, "Other", [](eng::World& at) { at.CreateNode("Other"); });
    world.Scenes().LoadNow(0);
    DemoRun run;
    std::string last;
    for (int frame = 0; frame < 10 * 60 && world.Scenes().ActiveIndex() == 0; ++frame) {
        world.Tick(kFrame);
        if (world.Scenes().ActiveIndex() != 0) break;
        run.countedTo = demo->CountedTo();
        if (text->text != last) {
            last = text->text;
            run.shown.push_back({world.time.realtimeSinceStartup, std::stoi(last), bar->fillAmount});
        }
    }
    if (world.FindNode(target == 1 ? "Game" : "Other")) run.loaded = world.Scenes().ActiveIndex();
    return run;
}

TEST(LoadingDemo, CountsToItsDrawAtItsPaceThenFollowsTheLoadToTheScene) {
    std::set<int> draws;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const DemoRun run = RunDemo(seed);
        const int f = run.countedTo;
        draws.insert(f);
        ASSERT_GE(f, 60);
        ASSERT_LE(f, 79);
        EXPECT_EQ(run.loaded, 1);
        ASSERT_FALSE(run.shown.empty());
        EXPECT_EQ(run.shown.front().percent, 0);
        for (std::size_t k = 1; k < run.shown.size(); ++k) {
            EXPECT_GT(run.shown[k].percent, run.shown[k - 1].percent) << "the display went back at " << k;
            EXPECT_FLOAT_EQ(run.shown[k].fill, std::min(1.0f, run.shown[k].percent / 100.0f));
        }
        // Every percentage of the count shows, one step of 0.03 s (two frames at 60 a second) after the other, the
        // first after the waits that a quicker count makes longer.
        const auto at = [&run](int percent) {
            for (const Shown& s : run.shown)
                if (s.percent == percent) return s.time;
            return -1.0;
        };
        for (int i = 1; i < f; ++i) ASSERT_GE(at(i), 0) << i << "% never showed";
        const double beforeCount = 0.3 + (3.2 - 0.04 * f) + 2 * 0.03;
        EXPECT_GE(at(1), beforeCount - 1e-9);
        EXPECT_LE(at(1), beforeCount + 3 * kFrame);
        for (int i = 2; i < f; ++i) {
            EXPECT_GE(at(i) - at(i - 1), 0.03 - 1e-9) << i << "%";
            EXPECT_LE(at(i) - at(i - 1), 0.03 + kFrame) << i << "%";
        }
        // Then the load: from the drawn percentage on, after the half-second pause.
        const Shown& loading = run.shown[f];
        EXPECT_GE(loading.percent, f);
        EXPECT_GE(loading.time - at(f - 1), 0.5 - 1e-9);
        EXPECT_LE(loading.time - at(f - 1), 0.5 + kFrame);
        EXPECT_LE(run.shown.back().percent, 100);
    }
    EXPECT_GT(draws.size(), 3u) << "the draws do not differ from seed to seed";
}

TEST(LoadingDemo, LoadsTheSceneItIsGiven) {
    const DemoRun run = RunDemo(1, 2);
    EXPECT_EQ(run.loaded, 2);
    ASSERT_FALSE(run.shown.empty());
    EXPECT_GE(run.shown.back().percent, run.countedTo);
}

}  // namespace
