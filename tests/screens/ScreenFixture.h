// ScreenFixture.h: the game scene in a world on the virtual clock, with recording advertisements, analytics,
// audio and vibrator, and a player's press on a button through the pointer.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "board/CubeCtrll.h"
#include "board/GameCtrll.h"
#include "board/TouchCtrll.h"
#include "engine/Button.h"
#include "engine/KeyValueStore.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/UiGraphics.h"
#include "engine/UiTree.h"
#include "engine/World.h"
#include "platform/AnalyticsSink.h"
#include "platform/AudioSource.h"
#include "platform/SoundPlayer.h"
#include "platform/Vibrator.h"
#include "progress/GameManager.h"
#include "scenes/GameApp.h"
#include "screens/HomeCtrll.h"
#include "screens/MenuClassic.h"
#include "screens/MenuPicture.h"
#include "screens/TutorialCtrll.h"
#include "services/BridgeController.h"
#include "tests/support/FakeGameServices.h"

struct ScreenFixture : ::testing::Test {
    static constexpr int kFps = 60;

    eng::MemoryStore store;
    FakeMediationSdk* ads = nullptr;  // the fakes' mediation: the rewarded advertisements
    RecordingAnalytics analytics;
    RecordingSoundPlayer sounds;
    RecordingAudioSource music;
    RecordingAudioSource effects;
    RecordingVibrator vibrator;
    std::unique_ptr<eng::World> world;
    std::unique_ptr<FakeGameServices> fakes;
    std::unique_ptr<GameApp> app;

    void SetUp() override { eng::Random::Seed(3); }
    void TearDown() override {
        app.reset();
        world.reset();
    }

    // The game on the store as it is, built and started but before its first frame.
    void BuildGame() {
        app.reset();
        world = std::make_unique<eng::World>(store);
        GameServices services;
        services.analytics = &analytics;
        services.soundPlayer = &sounds;
        services.musicSource = &music;
        services.effectSource = &effects;
        services.vibrator = &vibrator;
        fakes = std::make_unique<FakeGameServices>(world->mainThread);
        fakes->HandTo(services);
        ads = &fakes->mediation;
        app = std::make_unique<GameApp>(*world, services);
        StartOptions start;
        start.isLoadingSkipped = true;
        app->Start(start);
    }
    // Starts the game on the store as it is, and runs its first frame.
    void LoadGame() {
        BuildGame();
        Frames(1);
    }
    // A returning player: the first start and its tutorial are behind them.
    void LoadReturningGame() {
        store.SetInt("vgfhrgs", 1);
        store.SetInt("Tutorial", 3);
        LoadGame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Tick(1.0 / kFps);
    }
    void Seconds(double s) { Frames(static_cast<int>(std::lround(s * kFps))); }

    HomeCtrll& Home() const { return *HomeCtrll::instance; }
    GameCtrll& Game() const { return *GameCtrll::instance; }
    static bool Shown(const eng::Node* node) { return node && node->ActiveInHierarchy(); }

    // The names of the effects played since the last call.
    std::vector<std::string> TakeSounds() {
        std::vector<std::string> played = sounds.Played();
        sounds.plays.clear();
        return played;
    }
    int TakeVibrations() {
        const int count = static_cast<int>(vibrator.calls.size());
        vibrator.calls.clear();
        return count;
    }

    eng::Node* FindShown(eng::Node& node, const std::string& name) const {
        if (!node.ActiveInHierarchy()) return nullptr;
        if (node.name == name && node.GetComponent<eng::Button>()) return &node;
        for (eng::Node* child : node.Children())
            if (eng::Node* found = FindShown(*child, name)) return found;
        return nullptr;
    }
    // A press and release on the middle of a shown button, as a player makes it; false when no such button
    // shows or something covers it.
    bool Click(const std::string& name) {
        eng::Node* node = nullptr;
        for (eng::Node* root : world->Roots())
            if (!node) node = FindShown(*root, name);
        return node && Click(*node);
    }
    // The same on a given node: false when it is off the screen or something covers it.
    bool Click(eng::Node& node) {
        auto* rect = node.GetComponent<eng::RectTransform>();
        if (!rect || !node.ActiveInHierarchy()) return false;
        const eng::Rect r = rect->ScreenRect();
        const eng::Vec2 point{r.x + r.width / 2, r.y + r.height / 2};
        const eng::Rect screen{0, 0, static_cast<float>(world->screenWidth), static_cast<float>(world->screenHeight)};
        eng::Node* hit = screen.Contains(point) ? eng::RaycastUi(*world, point) : nullptr;
        if (!hit || (hit != &node && !hit->IsDescendantOf(&node))) return false;
        world->input.PressPointer(point);
        world->input.ReleasePointer(point);
        Frames(1);
        return true;
    }

    // The board one slide from solved: the last tile beside the empty corner.
    void LayOneFromSolved() {
        const int n = Game().Col() * Game().Row();
        std::vector<int> map;
        for (int k = 0; k < n; ++k) map.push_back(k);
        std::swap(map[n - 1], map[n - 2]);
        ASSERT_TRUE(Game().ReplaceLayout(map));
    }
    // Solves the board in play with one slide and lets the win sequence run.
    void WinLevel() {
        Seconds(1);
        LayOneFromSolved();
        Game().GetCubeCtrll(Game().Col() * Game().Row() - 2)->ClickJigsaw();
        Seconds(1);
        ASSERT_TRUE(Game().isComplete);
    }
};
