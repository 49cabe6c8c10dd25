// ScreenShapesTest.cpp: the real game scene in the desktop host at six shapes of the screen, from a tall phone to
// a landscape window: on every screen the board and every control are in the window and nothing overlaps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/CubeCtrll.h"
#include "board/GameCtrll.h"
#include "engine/KeyValueStore.h"
#include "engine/RectTransform.h"
#include "scenes/GameScene.h"
#include "screens/HomeCtrll.h"
#include "screens/MenuClassic.h"
#include "tests/desktop/DesktopFixture.h"
#include "tests/desktop/GameWindow.h"
#include "tests/desktop/LayoutCheck.h"

namespace desktoptest {
namespace {

std::string Lines(const std::vector<std::string>& faults) {
    std::string text;
    for (const std::string& fault : faults) text += "\n  " + fault;
    return text;
}

class ScreenShapes : public ::testing::TestWithParam<Shape> {};

TEST_P(ScreenShapes, HomeMenuPlayWinAndGameOverKeepEverythingInViewAndApart) {
    Game game(GetParam());
    game.Run(0.5);
    const std::vector<std::string> homeDisplays = {"Title", "Subtitle"};
    EXPECT_EQ(Lines(game.Faults(homeDisplays, false)), "") << "home";
    EXPECT_GE(LaidOut(game.World(), {}).size(), 8u) << "the home screen's buttons do not all show";

    ASSERT_TRUE(game.PressButton("ButtonClassic"));
    game.Run(0.7);
    ASSERT_TRUE(HomeCtrll::instance->objUI_MenuClassic->ActiveSelf());
    EXPECT_EQ(Lines(game.Faults({"Title"}, false)), "") << "classic menu";

    const std::vector<std::string> playDisplays = {"KhungInfo", "CountDownTime"};
    // 3 x 5, 12 x 11, 3 x 3 and 11 x 12, each played, and the square and the tallest won too.
    for (int level : {11, 109, 1, 108}) {
        MenuClassic::instance->NextLevel(level, false, true);
        game.Run(1.5);
        EXPECT_EQ(Lines(game.Faults(playDisplays, true)), "") << "level " << level;
        if (level != 1 && level != 108) continue;
        // One move from the end: the last tile but one stands on the last cell, the gap beside it.
        const int count = GameCtrll::instance->Col() * GameCtrll::instance->Row();
        std::vector<int> map;
        for (int k = 0; k < count; ++k) map.push_back(k);
        std::swap(map[count - 1], map[count - 2]);
        ASSERT_TRUE(GameCtrll::instance->ReplaceLayout(map));
        game.PressTile(count - 2);
        game.Run(3);
        ASSERT_TRUE(GameCtrll::instance->isComplete) << "level " << level;
        // The won board stands clear of the panel's darkened backdrop too: it shows bright.
        EXPECT_EQ(Lines(game.Faults({"KhungInfo", "PanelWin", "UI_Win"}, true)), "") << "won level " << level;
    }

    ASSERT_TRUE(game.PressButton("ButtonNextLevel"));
    game.Run(1.5);
    ASSERT_FALSE(HomeCtrll::instance->objUI_Win->ActiveSelf());
    HomeCtrll::instance->DisplayCountDownTimeInGame(0, 60, false);
    game.Run(0.5);
    ASSERT_TRUE(GameCtrll::instance->imgPanelGameOver->GetNode().ActiveSelf());
    EXPECT_EQ(Lines(game.Faults({"TitleGameOver"}, false)), "") << "game over";
    EXPECT_EQ(LaidOut(game.World(), {}).size(), 3u) << "only the game-over panel's three buttons take a press";
}

INSTANTIATE_TEST_SUITE_P(Phones, ScreenShapes,
                         ::testing::Values(Shape{432, 960}, Shape{1080, 2400}, Shape{540, 960}, Shape{800, 800},
                                           Shape{960, 540}, Shape{300, 1000}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace desktoptest
