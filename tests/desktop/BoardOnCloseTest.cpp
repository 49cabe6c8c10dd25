// BoardOnCloseTest.cpp: a level left by closing the window: its board is in the save file before the program
// exits, and the next start restores it.
#include <gtest/gtest.h>

#include <vector>

#include "backends/SqliteStore.h"
#include "board/GameCtrll.h"
#include "progress/RecordParse.h"
#include "scenes/GameApp.h"
#include "tests/desktop/DesktopFixture.h"

namespace desktoptest {
namespace {

// The game in a headless window on `dataFolder`, as the program starts it with --level 1: classic level 1 open,
// as a returning player, and its tiles grown in.
struct LevelOneRun {
    std::unique_ptr<desktop::Host> host;
    std::unique_ptr<GameApp> app;

    explicit LevelOneRun(const std::string& dataFolder) {
        desktop::Options options = Headless();
        options.dataFolder = dataFolder;
        host = std::make_unique<desktop::Host>(options);
        std::string error;
        if (!host->Open(error)) throw std::runtime_error("host did not open: " + error);
        app = std::make_unique<GameApp>(host->World(), GameServices{});
        StartOptions start;
        start.isReturningPlayer = true;
        start.classicLevel = 1;
        start.isLoadingSkipped = true;
        host->Start([this, start] { app->Start(start); });
        for (int i = 0; i < 90; ++i) host->Frame();
    }
};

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
        LevelOneRun run(data);
        desktop::Host* host = run.host.get();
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
    LevelOneRun run(data);
    GameCtrll& game = *GameCtrll::instance;
    EXPECT_EQ(game.GetBoard().PuzzleMap(), left);
    EXPECT_GE(game.currentSec, elapsed) << "the clock goes on from the stored time";
    EXPECT_LE(game.currentSec, elapsed + 2);
    EXPECT_LE(game.currentCountDownSec, countDown);
    EXPECT_GE(game.currentCountDownSec, countDown - 2);
}

}  // namespace
}  // namespace desktoptest
