// AdvertisementPauseTest.cpp: the desktop game stands still under the simulated full-screen advertisement: the
// level's count-down and its clock lose no time to the row hint's advertisement, and run on once it closes.
#include <gtest/gtest.h>

#include "board/GameCtrll.h"
#include "screens/MenuClassic.h"
#include "services/BridgeController.h"
#include "tests/desktop/GameWindow.h"

namespace desktoptest {
namespace {

TEST(AdvertisementPause, TheCountDownAndTheClockStandStillWhileARewardedAdvertisementShows) {
    desktop::Settings settings;
    settings.adFillRate = 1;
    settings.adLatencySeconds = 0.5;
    Game game({540, 960}, &settings);
    game.Run(0.5);
    MenuClassic::instance->NextLevel(1, false, true);
    game.Run(3.2);
    const GameCtrll& board = *GameCtrll::instance;
    const int countDown = board.currentCountDownSec, elapsed = board.currentSec;
    ASSERT_GT(elapsed, 1) << "the level's clock did not run";

    ASSERT_TRUE(game.PressButton("ButtonHintRow"));
    game.Run(0.2);
    EXPECT_TRUE(BridgeController::instance->IsFullScreenAdShowing()) << "loading covers the game too";
    game.Run(6);
    EXPECT_EQ(game.World().time.timeScale, 0);
    EXPECT_EQ(board.currentCountDownSec, countDown) << "the count-down ran under the advertisement";
    EXPECT_EQ(board.currentSec, elapsed);
    ASSERT_TRUE(game.PressButton("AdvertisementClose"));
    EXPECT_FALSE(BridgeController::instance->IsFullScreenAdShowing());
    EXPECT_EQ(game.World().time.timeScale, 1);
    EXPECT_EQ(board.currentCountDownSec, countDown);
    game.Run(2.1);
    EXPECT_EQ(board.currentCountDownSec, countDown - 2) << "the count-down goes on once the advertisement is gone";
}

}  // namespace
}  // namespace desktoptest
