// PlayFixture.h: the game scene in a world on the virtual clock, with helpers that lay boards out, press tiles
// and print the board when a check fails.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "board/CubeCtrll.h"
#include "board/GameCtrll.h"
#include "board/SelectObject3D.h"
#include "board/TouchCtrll.h"
#include "engine/KeyValueStore.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "platform/AnalyticsSink.h"
#include "progress/GameManager.h"
#include "scenes/GameApp.h"
#include "screens/HomeCtrll.h"
#include "screens/TutorialCtrll.h"
#include "services/BridgeController.h"
#include "tests/support/FakeGameServices.h"

struct PlayFixture : ::testing::Test {
    static constexpr int kFps = 60;

    eng::MemoryStore store;
    FakeMediationSdk* ads = nullptr;  // the fakes' mediation: the rewarded advertisements
    RecordingAnalytics analytics;
    GameServices services;  // a fixture that needs more services adds them before SetUp
    std::unique_ptr<eng::World> world;
    std::unique_ptr<FakeGameServices> fakes;
    std::unique_ptr<GameApp> app;
    GameCtrll* game = nullptr;

    void SetUp() override {
        eng::Random::Seed(7);
        StartGame();
    }
    void TearDown() override {
        app.reset();
        world.reset();
    }

    // The next start of the application on the same store, as after the process was killed: nothing is told
    // to the game that ends.
    void Restart() {
        TearDown();
        StartGame();
    }
    void StartGame() {
        world = std::make_unique<eng::World>(store);
        services.analytics = &analytics;
        fakes = std::make_unique<FakeGameServices>(world->mainThread);
        fakes->HandTo(services);
        ads = &fakes->mediation;
        app = std::make_unique<GameApp>(*world, services);
        // A returning player: the first start would open classic level 1 with the tutorial over the board.
        StartOptions start;
        start.isReturningPlayer = true;
        start.isLoadingSkipped = true;
        app->Start(start);
        Frames(1);
        TutorialCtrll::instance->isDoneTut = true;
        TouchCtrll::instance->SetUp(false, true);
        // The game opens on the home screen; a level plays in the play area, as a level button shows it.
        HomeCtrll::instance->ActiveUI_GamePlay(true);
        game = GameCtrll::instance;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Tick(1.0 / kFps);
    }
    void Seconds(double s) { Frames(static_cast<int>(std::lround(s * kFps))); }

    // A numbers level of the given size (level 0: no progress entry), its tiles grown in and the move counter
    // cleared.
    void Start(int col, int row, int level = 0) {
        game->SetCurrentLevel(level);
        game->InitLevel({nullptr, col, row});
        Seconds(0.5);
    }
    // Tile values in cell order, the empty cell written as col × row.
    void Lay(const std::vector<int>& values) {
        std::vector<int> map;
        for (int v : values) map.push_back(v - 1);
        ASSERT_TRUE(game->ReplaceLayout(map)) << Text(values);
    }
    // The board model's layout; every read also checks that the board node's children stand in its order.
    std::vector<int> Map() const {
        const std::vector<int>& map = game->GetBoard().PuzzleMap();
        EXPECT_EQ(NodeMap(), map) << "the board node's children do not follow the board model" << Text(Plus1(map));
        return map;
    }
    std::vector<int> Values() const { return Plus1(Map()); }
    // The pool index of the tile node standing on each cell, in the board node's child order.
    std::vector<int> NodeMap() const {
        std::vector<int> map;
        for (int k = 0; k < game->Col() * game->Row(); ++k) {
            const eng::Node* child = game->trsfParentCube->GetChild(k);
            int index = 0;
            while (index < static_cast<int>(game->listCube.size()) && &game->listCube[index]->GetNode() != child)
                ++index;
            map.push_back(index);
        }
        return map;
    }
    static std::vector<int> Plus1(std::vector<int> map) {
        for (int& v : map) v += 1;
        return map;
    }
    eng::Node& NodeOn(int cell) const { return *game->trsfParentCube->GetChild(cell); }
    // A player's press on the tile standing on the cell, through its pointer relay.
    void Tap(int cell) { NodeOn(cell).GetComponent<SelectObject3D>()->OnMouseDown(); }
    // Long enough for a slide to end.
    void Settle() { Seconds(0.25); }

    std::string Text(const std::vector<int>& values) const {
        std::ostringstream out;
        const int col = game->Col(), count = col * game->Row();
        out << "\n";
        for (int k = 0; k < static_cast<int>(values.size()); ++k) {
            if (values[k] == count)
                out << "  _";
            else
                out << (values[k] < 10 ? "  " : " ") << values[k];
            if ((k + 1) % col == 0) out << "\n";
        }
        return out.str();
    }
    // The board as rows of values with _ for the empty cell, for failure messages.
    std::string Board() const { return Text(Plus1(game->GetBoard().PuzzleMap())); }
};
