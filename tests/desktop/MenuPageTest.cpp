// MenuPageTest.cpp: the classic menu in the desktop game stays on the page the player left it on, through a
// locked level opened by its advertisement and the way back.
#include <gtest/gtest.h>

#include "screens/MenuClassic.h"
#include "tests/desktop/GameWindow.h"

namespace desktoptest {
namespace {

TEST(MenuPage, AnAdvertisementsCloseAndTheWayBackTurnNoPage) {
    desktop::Settings settings;
    settings.adFillRate = 1;
    settings.adLatencySeconds = 0.2;
    Game game({540, 960}, &settings);
    game.Run(0.5);
    ASSERT_TRUE(game.PressButton("ButtonClassic"));
    game.Run(0.7);
    MenuClassic& menu = *MenuClassic::instance;
    auto page = [&menu] { return std::make_pair(menu.currentIndexTab, menu.trsfParentTabs->localPosition.x + 0.0f); };

    // Level 3 stands in the right column and is locked: its advertisement plays over the menu.
    ASSERT_TRUE(game.PressButton("LevelClassic3"));
    game.Run(5.5);
    ASSERT_TRUE(game.PressButton("AdvertisementClose"));
    game.Run(1.5);
    ASSERT_TRUE(GameCtrll::instance->GetNode().ActiveInHierarchy()) << "the level did not open";
    ASSERT_TRUE(game.PressButton("ButtonStage"));
    game.Run(3.2);
    ASSERT_TRUE(game.PressButton("AdvertisementClose")) << "the way back passes the start's first interstitial";
    game.Run(1);
    EXPECT_EQ(page(), std::make_pair(0, 0.0f)) << "back from the level";

    ASSERT_TRUE(game.PressButton("ButtonTab1"));
    game.Run(1);
    ASSERT_TRUE(game.PressButton("LevelClassic33"));
    game.Run(5.5);
    ASSERT_TRUE(game.PressButton("AdvertisementClose"));
    game.Run(1.5);
    ASSERT_TRUE(game.PressButton("ButtonBackHomeInGame"));
    game.Run(0.5);
    ASSERT_TRUE(game.PressButton("ButtonClassic"));
    game.Run(1);
    EXPECT_EQ(page(), std::make_pair(1, -1620.0f)) << "home and back";
}

}  // namespace
}  // namespace desktoptest
