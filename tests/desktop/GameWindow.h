// GameWindow.h: the real game scene in a headless desktop host, as a returning player, driven by presses at
// screen points through the host's input, a frame apart as a mouse gives them.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/CubeCtrll.h"
#include "board/GameCtrll.h"
#include "desktop/DesktopServices.h"
#include "desktop/Settings.h"
#include "desktop/WebClient.h"
#include "engine/Node.h"
#include "engine/UiTree.h"
#include "scenes/GameApp.h"
#include "screens/MenuClassic.h"
#include "tests/desktop/DesktopFixture.h"
#include "tests/desktop/LayoutCheck.h"

namespace desktoptest {

struct Shape {
    int width, height;
};

// The game scene, built at once, in a fresh data folder, as a returning player (or as on the first start, with its
// tutorial), on a window of the shape; with advertisement settings, the desktop's simulated networks serve it.
struct Game {
    TempDir data;
    desktop::WebClient web;  // the program's, as desktop/Main.cpp keeps it
    std::unique_ptr<desktop::Host> host;
    std::unique_ptr<GameApp> app;

    explicit Game(Shape shape = {540, 960}, const desktop::Settings* adSettings = nullptr,
                  bool isReturningPlayer = true) {
        desktop::Options options = Headless(shape.width, shape.height);
        options.dataFolder = data.File("data");
        host = std::make_unique<desktop::Host>(options);
        host->beforeTick = [this] { web.Poll(); };
        host->isWaiting = [this] { return web.Pending() > 0; };
        std::string error;
        if (!host->Open(error)) throw std::runtime_error("host did not open: " + error);
        GameServices services;
        if (adSettings) {
            eng::Node& node = World().CreateNode("DesktopServices");
            node.KeepOnSceneChange();
            node.AddComponent<desktop::DesktopServices>().Provide(*adSettings, host->DataFolder(), 1, &web, services);
        }
        app = std::make_unique<GameApp>(World(), services);
        StartOptions start;
        start.isReturningPlayer = isReturningPlayer;
        start.isLoadingSkipped = true;
        host->Start([this, start] { app->Start(start); });
    }
    eng::World& World() { return host->World(); }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) host->Frame();
    }
    // A press and a release at a screen point, a frame apart, as the mouse gives them.
    void Press(eng::Vec2 at) {
        host->Router().PressAt(at);
        host->Frame();
        host->Router().ReleaseAt(at);
        host->Frame();
    }
    // False when no such button shows for a press.
    bool PressButton(const std::string& name) {
        const std::optional<eng::Vec2> at = eng::PressPointOf(World(), name);
        if (!at) return false;
        Press(*at);
        return true;
    }
    void Key(eng::Key key) {
        host->Router().KeyDown(key);
        host->Frame();
        host->Router().KeyUp(key);
        host->Frame();
    }
    void PressTile(int tileIndex) {
        const eng::Camera* camera = eng::Camera::Main(World());
        const eng::Vec3 at = GameCtrll::instance->GetCubeCtrll(tileIndex)->GetNode().WorldPosition();
        Press(camera->WorldToScreen(at, World().screenWidth, World().screenHeight));
    }
    // The faults of the screen as it stands, with the board when it shows.
    std::vector<std::string> Faults(const std::vector<std::string>& displays, bool withBoard) {
        std::vector<Laid> laid = LaidOut(World(), displays);
        if (withBoard) {
            auto board = BoardOnScreen(World());
            if (!board) return {"no board shows"};
            laid.push_back(*board);
        }
        return LayoutFaults(World(), laid);
    }
};

}  // namespace desktoptest
