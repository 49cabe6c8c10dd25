// BackKeyTest.cpp: Escape in the desktop game: it skips a simulated advertisement once its skip shows, and on the
// home screen it asks before quitting, whose Quit ends the program.
#include <gtest/gtest.h>

#include "board/GameCtrll.h"
#include "screens/HomeCtrll.h"
#include "screens/MenuClassic.h"
#include "services/BridgeController.h"
#include "tests/desktop/GameWindow.h"

namespace desktoptest {
namespace {

TEST(BackKey, EscapeSkipsAnAdvertisementOnlyOnceItsSkipShowsAndGrantsNothing) {
    desktop::Settings settings;
    // A fill rate of 1 with one second of latency leaves the advertisement time to load: 0.5 s and
    // 1.5 s of running pass before the skip button is pressed.
    settings.adFillRate = 1;
    settings.adLatencySeconds = 1;
    Game game({540, 960}, &settings);
    game.Run(0.5);
    MenuClassic::instance->NextLevel(1, false, true);
    game.Run(1.5);
    ASSERT_TRUE(game.PressButton("ButtonSkipLevel"));
    EXPECT_TRUE(BridgeController::instance->IsFullScreenAdShowing()) << "loaded beforehand, it shows at once";
    // Escape is sent only after this second, because it closes the advertisement only once the
    // skip is showing.
    game.Run(1);
    game.Key(eng::Key::Escape);
    EXPECT_FALSE(BridgeController::instance->IsFullScreenAdShowing());
    // A level change that came late would land within this second, so the check of the level below
    // would catch it.
    game.Run(1);
    EXPECT_EQ(GameCtrll::instance->currentLevel, 1) << "a skipped advertisement skips no level";
    EXPECT_TRUE(HomeCtrll::instance->objUI_GamePlay->ActiveSelf()) << "the back key went no further than the ad";
}

TEST(BackKey, OnTheHomeScreenEscapeAsksAndQuitEndsTheProgram) {
    Game game;
    game.Run(0.5);
    game.Key(eng::Key::Escape);
    ASSERT_TRUE(HomeCtrll::instance->objUI_Quit->ActiveSelf());
    ASSERT_TRUE(game.PressButton("ButtonQuitStay"));
    EXPECT_FALSE(HomeCtrll::instance->objUI_Quit->ActiveSelf());
    // Staying closed the question, so a second Escape has to bring it back before its Quit can be
    // pressed.
    game.Key(eng::Key::Escape);
    // Press and release go to the router by hand, so that the test itself runs the frame after the
    // release and can read its result.
    game.host->Router().PressAt(*eng::PressPointOf(game.World(), "ButtonQuit"));
    game.host->Frame();
    game.host->Router().ReleaseAt(*eng::PressPointOf(game.World(), "ButtonQuit"));
    EXPECT_FALSE(game.host->Frame()) << "the frame of the Quit is the program's last";
}

}  // namespace
}  // namespace desktoptest
