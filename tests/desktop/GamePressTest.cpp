// GamePressTest.cpp: in the game's own scene, a press on a tile moves it on the very frame of the press.
#include <gtest/gtest.h>

#include "board/GameCtrll.h"
#include "engine/Render.h"
#include "progress/GameManager.h"
#include "scenes/GameApp.h"
#include "screens/MenuClassic.h"
#include "tests/desktop/DesktopFixture.h"

namespace desktoptest {
namespace {

TEST(GamePress, APressOnATileNextToTheGapMovesItOnTheFrameOfThePress) {
    RunningHost run(Headless());
    GameApp app(run.World(), GameServices{});
    StartOptions start;
    start.isLoadingSkipped = true;
    app.Start(start);
    run.host->Frame();
    ASSERT_TRUE(MenuClassic::instance && GameManager::instance);
    MenuClassic::instance->NextLevel(1, false, false);  // a first start: the fixed 3 x 3 board, gap in cell 0
    for (int i = 0; i < 90; ++i) run.host->Frame();     // the tiles grow in
    GameCtrll& game = *GameCtrll::instance;
    eng::Node& board = *game.trsfParentCube;
    ASSERT_EQ(board.GetChild(3)->name, "0") << "tile 1 is not on cell 3";
    ASSERT_FALSE(game.isBusyMove);

    // Cell 3 (column 0, row 1), wherever the board camera shows it: at the window point of its tile's centre.
    const eng::Vec2 at =
        eng::Camera::Main(run.World())
            ->WorldToScreen(board.GetChild(3)->WorldPosition(), run.World().screenWidth, run.World().screenHeight);
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = static_cast<int>(at.x);
    event.button.y = run.World().screenHeight - static_cast<int>(at.y);
    SDL_PushEvent(&event);
    run.host->Frame();
    EXPECT_TRUE(game.isBusyMove);
    EXPECT_EQ(board.GetChild(0)->name, "0") << "the board was not re-ordered on the frame of the press";
    event.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&event);
    for (int i = 0; i < 20; ++i) run.host->Frame();
    EXPECT_FALSE(game.isBusyMove);
}

}  // namespace
}  // namespace desktoptest
