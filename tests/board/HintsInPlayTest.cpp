// HintsInPlayTest.cpp: the hints played on the real board: the undo hint takes the history back, repeated row
// hints solve a shuffled board, and the keys start them.
#include <algorithm>

#include "tests/board/PlayFixture.h"

TEST_F(PlayFixture, TheUndoHintTakesEveryRecordedMoveBack) {
    Start(4, 4);
    const std::vector<int> start = Values();
    const int empty = game->GetIndexEmpty();
    // Three moves: along the empty cell's row, then its column, then its row again.
    Tap(empty % 4 == 0 ? empty + 1 : empty - 1);
    Settle();
    Tap(game->GetIndexEmpty() < 4 ? game->GetIndexEmpty() + 4 : game->GetIndexEmpty() - 4);
    Settle();
    Tap(game->GetIndexEmpty() % 4 == 0 ? game->GetIndexEmpty() + 1 : game->GetIndexEmpty() - 1);
    Settle();
    ASSERT_EQ(game->pathMoves.size(), 3u) << Board();
    world->input.PressKey(eng::Key::Space);
    Frames(1);
    world->input.ReleaseKey(eng::Key::Space);
    EXPECT_TRUE(game->objBoxHint->ActiveSelf());
    Seconds(1);
    EXPECT_EQ(Values(), start) << Board();
    EXPECT_TRUE(game->pathMoves.empty());
    EXPECT_FALSE(game->objBoxHint->ActiveSelf());
    EXPECT_EQ(game->durationMove, 0.18);
    EXPECT_TRUE(game->isAllowAddPathMove);
}

TEST_F(PlayFixture, RepeatedRowHintsSolveAShuffledBoard) {
    for (auto [col, row] : {std::pair{3, 3}, std::pair{4, 4}, std::pair{5, 4}}) {
        SCOPED_TRACE(std::to_string(col) + " x " + std::to_string(row));
        Start(col, row);
        for (int hint = 0; hint < 3 * row && !game->isComplete; ++hint) {
            game->ActiveHintRow();
            // The overlay shows while the hint plays.
            Frames(1);
            for (int frame = 0; frame < 60 * 20 && game->objBoxHint->ActiveSelf(); ++frame) Frames(1);
        }
        EXPECT_TRUE(game->isComplete) << Board();
    }
    const std::vector<std::string> events = analytics.EventNames();
    EXPECT_NE(std::find(events.begin(), events.end(), "hint_row"), events.end());
}

TEST_F(PlayFixture, NoRowHintWithoutTheReward) {
    Start(3, 3);
    ads->isGrant = false;
    const std::vector<int> before = Values();
    world->input.PressKey(eng::Key::M);
    Frames(1);
    world->input.ReleaseKey(eng::Key::M);
    Seconds(2);
    EXPECT_FALSE(game->isRunHint);
    EXPECT_EQ(Values(), before) << Board();
    EXPECT_EQ(ads->RewardedPlacements().size(), 1u);
}
