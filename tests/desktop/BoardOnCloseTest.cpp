// BoardOnCloseTest.cpp: a level left by closing the window: its board is in the save file before the program
// exits, and the next start restores it.
#include <gtest/gtest.h>

#include <vector>

#include "board/GameCtrll.h"
#include "board/TouchCtrll.h"
#include "desktop/SqliteStore.h"
#include "engine/KeyValueStore.h"
#include "progress/GameManager.h"
#include "progress/RecordParse.h"
#include "scenes/GameScene.h"
#include "screens/MenuClassic.h"
#include "tests/desktop/DesktopFixture.h"

namespace desktoptest {
namespace {

// The game in a headless window on `dataFolder`, as the program starts it for a returning player, with classic
// level 1 open and its tiles grown in.
std::unique_ptr<desktop::Host> OpenLevelOne(const std::string& dataFolder) {
    desktop::Options options = Headless();
    options.dataFolder = dataFolder;
    auto host = std::make_unique<desktop::Host>(options);
    std::string error;
    if (!host->Open(error)) throw std::runtime_error("host did not open: " + error);
    RegisterScenes(host->World());
    host->World().store.SetInt(MenuClassic::kKeyFirstStart, 1);
    host->World().store.SetInt("Tutorial", 3);
    host->Start(kSceneGame);
    host->Frame();
    TouchCtrll::instance->isClassicMode = true;  // as the home screen's Classic button leaves it
    MenuClassic::instance->NextLevel(1, false, false);
    for (int i = 0; i < 90; ++i) host->Frame();
    return host;
}

// A click on a cell of the 3 x 3 board: cells are 168 pixels apart around (270, 462) in a 540 x 960 window.
void ClickCell(desktop::Host& host, int cell) {
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = 270 + (cell % 3 - 1) * 168;
    event.button.y = 462 + (cell / 3 - 1) * 168;
    SDL_PushEvent(&event);
    host.Frame();
    event.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&event);
    for (int i = 0; i < 20; ++i) host.Frame();
}

void CloseWindow(desktop::Host& host) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    event.window.windowID = SDL_GetWindowID(SDL_RenderGetWindow(host.Renderer()));
    SDL_PushEvent(&event);
    event = {};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

TEST(BoardOnClose, ABoardLeftByClosingTheWindowIsRestoredAtTheNextStart) {
    TempDir dir;
    const std::string data = dir.File("data");
    std::vector<int> left;
    int elapsed = 0, countDown = 0;
    {
        auto host = OpenLevelOne(data);
        GameCtrll& game = *GameCtrll::instance;
        // The cell above or below the empty one holds a tile that slides into it.
        const int empty = game.GetIndexEmpty();
        ClickCell(*host, empty >= 3 ? empty - 3 : empty + 3);
        ASSERT_EQ(game.move_count, 1);
        left = game.GetBoard().PuzzleMap();
        elapsed = game.currentSec;
        countDown = game.currentCountDownSec;
        CloseWindow(*host);
        EXPECT_EQ(host->Run(), 0);

        // What a kill right after the window closed would leave: the save file as another reader sees it.
        std::string error;
        auto file = SqliteStore::Open(data + "/slidewood.db", error);
        ASSERT_TRUE(file) << error;
        std::string why;
        auto boards = ParseDataSaveList(file->GetString("SaveClassic"), why);
        ASSERT_TRUE(boards) << why;
        ASSERT_EQ(boards->size(), 1u);
        EXPECT_TRUE(boards->front().isSave);
        ASSERT_FALSE(boards->front().pathMoves.empty());
        EXPECT_EQ(boards->front().pathMoves.back().puzzleMap, left);
    }
    auto host = OpenLevelOne(data);
    GameCtrll& game = *GameCtrll::instance;
    EXPECT_EQ(game.GetBoard().PuzzleMap(), left);
    EXPECT_GE(game.currentSec, elapsed) << "the clock goes on from the stored time";
    EXPECT_LE(game.currentSec, elapsed + 2);
    EXPECT_LE(game.currentCountDownSec, countDown);
    EXPECT_GE(game.currentCountDownSec, countDown - 2);
}

}  // namespace
}  // namespace desktoptest
