// TileInputTest.cpp: a press reaching a tile through the board camera, the menu swipe, and the delayed action.
#include <algorithm>
#include <cmath>

#include "board/CubeCtrll.h"
#include "board/QuentaDelay.h"
#include "tests/board/PlayFixture.h"

struct TileInput : PlayFixture {
    void PressAndRelease(eng::Vec2 at, eng::Vec2 releaseAt) {
        world->input.PressPointer(at);
        Frames(1);
        world->input.ReleasePointer(releaseAt);
        Frames(1);
    }
    eng::Vec2 ScreenOf(const eng::Node& node) const {
        return eng::Camera::Main(*world)->WorldToScreen(node.WorldPosition(), world->screenWidth, world->screenHeight);
    }
};

TEST_F(TileInput, APressOnATileMovesItOnTheFrameOfThePress) {
    Start(4, 4);
    Lay({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 15});
    world->input.PressPointer(ScreenOf(NodeOn(15)));
    Frames(1);
    EXPECT_EQ(game->move_count, 1) << "the move starts on the press, before the release";
    EXPECT_TRUE(game->isComplete) << Board();
    world->input.ReleasePointer(ScreenOf(NodeOn(15)));
    Frames(1);
}

// A tile that cannot move shakes about where it stands and comes back to it; a move of its line during the shake
// starts from its cell, so that it lands on the next one.
TEST_F(TileInput, ATileThatCannotMoveShakesInPlaceAndAMoveDuringTheShakeLandsOnItsCell) {
    Start(3, 3);
    Lay({1, 2, 3, 4, 5, 6, 7, 8, 9});  // the empty cell last: tile 1 on cell 0 cannot move
    eng::Node& tile = NodeOn(0);
    const float rest = tile.localPosition.x;
    float widest = 0;
    Tap(0);
    for (int frame = 0; frame < 12; ++frame) {
        Frames(1);
        widest = std::max(widest, std::fabs(tile.localPosition.x - rest));
    }
    EXPECT_GT(widest, 0.03f) << "no shake";
    EXPECT_LT(widest, 0.15f) << "a shake, not a move";
    Seconds(CubeCtrll::kShakeSeconds);
    EXPECT_FLOAT_EQ(tile.localPosition.x, rest);
    EXPECT_EQ(game->move_count, 0) << Board();

    // Tile 4 (cell 3) shakes; meanwhile 6 slides down, which brings the empty cell into its row; a press then
    // slides it right, mid-shake: it lands on the middle cell, not beside it.
    const float middleX = NodeOn(4).localPosition.x;
    Tap(3);
    Frames(2);
    Tap(5);
    Seconds(0.2);
    Tap(3);
    Settle();
    EXPECT_EQ(Values(), (std::vector<int>{1, 2, 3, 9, 4, 5, 7, 8, 6})) << Board();
    EXPECT_FLOAT_EQ(NodeOn(4).localPosition.x, middleX) << "the slide started off its cell";
    Seconds(CubeCtrll::kShakeSeconds);
    EXPECT_FLOAT_EQ(NodeOn(4).localPosition.x, middleX);
}

TEST_F(TileInput, APressOnAHiddenEmptyCellReachesNoTile) {
    Start(3, 3);
    Lay({1, 2, 3, 4, 9, 5, 7, 8, 6});
    PressAndRelease(ScreenOf(NodeOn(4)), ScreenOf(NodeOn(4)));
    EXPECT_EQ(game->move_count, 0) << Board();
}

TEST_F(TileInput, ASwipeMustTravelMoreThanTheSceneDistance) {
    TouchCtrll& touch = *TouchCtrll::instance;
    touch.SetUp(true, true);
    touch.xStart = 500;
    touch.xFinish = 500 - touch.distanceOK;
    EXPECT_FALSE(touch.IsSwipe());
    touch.xFinish -= 1;
    EXPECT_TRUE(touch.IsSwipe());
    // Play clears the flag: presses over the play area record nothing.
    HomeCtrll::instance->ActiveUI_GamePlay(true);
    EXPECT_FALSE(touch.isCheckLeftRight);
    EXPECT_TRUE(touch.isCurrentClassicMode());
    world->input.PressPointer({100, 100});
    touch.OnMouseDown();
    EXPECT_EQ(touch.xStart, 500);
}

TEST_F(TileInput, ADelayedActionRunsOnceAfterItsGameTimeAndNeverOnAHiddenObject) {
    int runs = 0;
    auto count = [&runs] { ++runs; };
    eng::RoutineHandle none = game->StartRoutine(QuentaDelay::wait(1, nullptr));
    EXPECT_FALSE(none.IsRunning()) << "without an action it ends at once";
    game->StartRoutine(QuentaDelay::wait(0, count));
    EXPECT_EQ(runs, 0);
    Frames(1);
    EXPECT_EQ(runs, 1) << "a delay of 0 runs at the next resumption";
    game->StartRoutine(QuentaDelay::wait(0.5, count));
    world->time.timeScale = 0;
    Seconds(2);
    EXPECT_EQ(runs, 1) << "the game clock is stopped";
    world->time.timeScale = 1;
    Seconds(0.5);
    EXPECT_EQ(runs, 2);
    game->StartRoutine(QuentaDelay::wait(0.5, count));
    game->GetNode().SetActive(false);
    game->GetNode().SetActive(true);
    Seconds(1);
    EXPECT_EQ(runs, 2);
}
