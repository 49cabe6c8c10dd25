// HostRunTest.cpp: whole runs of the host: a replayed script with its screenshots, pausing, and the clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <thread>

#include "tests/desktop/DesktopFixture.h"

namespace desktoptest {
namespace {

// Notes the application's pause and focus events.
struct LifecycleRecorder : eng::Component {
    std::vector<std::string> events;
    void OnApplicationPause(bool paused) override { events.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { events.push_back(focused ? "focus" : "blur"); }
};

void BuildRecordedBoard(eng::World& world) {
    BuildBoard(world);
    world.CreateNode("Recorder").AddComponent<LifecycleRecorder>();
}

void PushWindowEvent(SDL_Window* window, Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    event.window.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&event);
}

TEST(HostRun, AScriptClicksAtWindowAndCanvasPointsAndItsShotsAreSaved) {
    TempDir out;
    std::string script = out.File("run.txt");
    // Tile 1 is at world (1.2, 0): window point (270 + 1.2 × 96, 480). The button is canvas (0..200, 0..200).
    std::ofstream(script) << "wait 2 frames\nclick 385 480\nwait 2 frames\nclick canvas 100 100\nwait 1 frames\n"
                             "shot clicked\nwait 1 frames\n";
    desktop::Options options = Headless();
    options.scriptPath = script;
    options.screenshotPath = out.File("shots/run.png");
    options.screenshotEvery = 3;
    RunningHost run(options);
    int clicks = 0;
    run.World().FindNode("Button")->GetComponent<eng::Button>()->onClick.AddListener([&] { ++clicks; });
    EXPECT_EQ(run.host->Run(), 0);
    EXPECT_EQ(run.Recorder(1).presses, 1);
    EXPECT_EQ(run.Recorder(1).firstFrame, 3);  // the script's frame 2 is the world's third
    EXPECT_EQ(run.Recorder(0).presses + run.Recorder(2).presses, 0);
    EXPECT_EQ(clicks, 1);
    // The run ends once the script is played out, its last wait included: 7 frames, numbered shots at 3 and 6.
    EXPECT_EQ(run.host->FrameCount(), 7);
    for (const char* name : {"run-clicked.png", "run-000003.png", "run-000006.png"}) {
        std::string path = out.File(std::string("shots/") + name);
        EXPECT_TRUE(SameColor(PngPixel(path, 385, 480), kTileColors[1])) << name;
        EXPECT_TRUE(SameColor(PngPixel(path, 20, 940), {0, 0, 1, 1})) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(out.File("shots/run-000009.png")));
}

// A control named in the script is pressed wherever it stands; one that does not show fails the run.
TEST(HostRun, AScriptPressesAControlByNameAndOneThatDoesNotShowFailsTheRun) {
    TempDir out;
    for (const bool isShown : {true, false}) {
        std::string script = out.File(isShown ? "shown.txt" : "missing.txt");
        std::ofstream(script) << "wait 2 frames\nclick " << (isShown ? "Button" : "NoSuchButton")
                              << "\nwait 2 frames\n";
        desktop::Options options = Headless(960, 540);
        options.scriptPath = script;
        RunningHost run(options);
        int clicks = 0;
        run.World().FindNode("Button")->GetComponent<eng::Button>()->onClick.AddListener([&] { ++clicks; });
        EXPECT_EQ(run.host->Run(), isShown ? 0 : 1);
        EXPECT_EQ(clicks, isShown ? 1 : 0);
    }
}

TEST(HostRun, AMinimisedWindowPausesTheGameClockAndNothingJumpsWhenItComesBack) {
    RunningHost run(Headless(), BuildRecordedBoard);
    eng::World& world = run.World();
    SDL_Window* window = SDL_RenderGetWindow(run.host->Renderer());
    run.host->Frame();
    double before = world.time.time;
    long framesBefore = world.time.frameCount;
    PushWindowEvent(window, SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(window, SDL_WINDOWEVENT_MINIMIZED);
    for (int i = 0; i < 3; ++i) run.host->Frame();
    EXPECT_TRUE(world.IsPaused());
    EXPECT_DOUBLE_EQ(world.time.time, before);
    EXPECT_EQ(world.time.frameCount, framesBefore);
    EXPECT_GT(world.time.realtimeSinceStartup, before);
    PushWindowEvent(window, SDL_WINDOWEVENT_RESTORED);
    PushWindowEvent(window, SDL_WINDOWEVENT_FOCUS_GAINED);
    run.host->Frame();
    EXPECT_FALSE(world.IsPaused());
    EXPECT_NEAR(world.time.time, before + 1.0 / 60, 1e-9);
    auto& recorder = *world.FindNode("Recorder")->GetComponent<LifecycleRecorder>();
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

TEST(HostRun, OnTheRealClockALongStallCountsAsAShortFrame) {
    // A window on the offscreen driver, but played on the real clock as a player's window is. It draws in
    // memory: a graphics context on this driver would load the system's GL library, which leaks at exit.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    desktop::Options options = Headless();
    options.headless = false;
    RunningHost run(options);
    run.host->Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    double before = run.World().time.time;
    run.host->Frame();
    double step = run.World().time.time - before;
    EXPECT_GT(step, 0);
    EXPECT_LE(step, 0.1 + 1e-9);
}

TEST(HostRun, AScriptThatDoesNotReadStopsTheHostBeforeAnyWindow) {
    TempDir out;
    std::ofstream(out.File("bad.txt")) << "wait 1\nclick 10\n";
    desktop::Options options = Headless();
    options.scriptPath = out.File("bad.txt");
    options.dataFolder = out.File("data");
    desktop::Host host(options);
    std::string error;
    EXPECT_FALSE(host.Open(error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
}

// The window is opened without the locale's compose table, a setting meant for the game's own input method alone:
// a program the game starts (the browser of a link) sees the environment as the player had it.
TEST(HostRun, OpeningTheWindowLeavesTheComposeTableSettingAsItWas) {
    for (const char* before : {static_cast<const char*>(nullptr), "/home/player/.XCompose"}) {
        SCOPED_TRACE(before ? before : "unset");
        before ? setenv("XCOMPOSEFILE", before, 1) : unsetenv("XCOMPOSEFILE");
        TempDir dir;
        desktop::Options options = Headless();
        options.dataFolder = dir.File("data");
        desktop::Host host(options);
        std::string error;
        ASSERT_TRUE(host.Open(error)) << error;
        const char* after = std::getenv("XCOMPOSEFILE");
        if (before) {
            ASSERT_NE(after, nullptr);
            EXPECT_STREQ(after, before);
        } else {
            EXPECT_EQ(after, nullptr) << after;
        }
    }
    unsetenv("XCOMPOSEFILE");
}

}  // namespace
}  // namespace desktoptest
