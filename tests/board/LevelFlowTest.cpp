// LevelFlowTest.cpp: the win and what it stores, leaving a level with and without moves, skip and next level.
#include "engine/Button.h"
#include "engine/Log.h"
#include "tests/board/PlayFixture.h"

// Plays classic levels through taps and the screen's buttons and checks what a win, leaving,
// refresh, skip, next level and game over do to the level entries, the stored board and the
// reported events. Each test lays a board one move short of solved: a tap on cell 8 wins it, while
// a tap on cell 7, the empty cell itself, counts as a move without winning. Delayed effects are
// checked after letting the world run for some seconds. The entries, the store and the event list
// keep their state within a test, so loops set or clear what the next round depends on.
struct LevelFlow : PlayFixture {
    // Classic level `level` (3 x 3 for levels 1 to 4), one move short of solved.
    void StartNearlySolved(int level) {
        // Leaving through the stage button hides the play area, so a test that starts a second
        // level needs it shown again first.
        HomeCtrll::instance->ActiveUI_GamePlay(true);
        Start(3, 3, level);
        Lay({1, 2, 3, 4, 5, 6, 7, 9, 8});
    }
    // A reference to the manager's own entry, so a test can also write through it, as the best
    // times below do.
    ChildDataClassic& Entry(int level) { return *GameManager::instance->GetChildDataClassic(level); }
    bool Logged(const std::string& event) const {
        const std::vector<std::string> events = analytics.EventNames();
        return std::find(events.begin(), events.end(), event) != events.end();
    }
};

TEST_F(LevelFlow, AWinStoresTheBetterTimeAndTheDoneFlagAndClearsTheStoredBoard) {
    struct Case {
        // Seconds. A stored best of 0 stands for no time yet, so 25 replaces it although it is
        // larger; 30 gives way to 25, and 20 stays.
        int storedBest, playedSec, expectedBest;
    } cases[] = {{30, 25, 25}, {0, 25, 25}, {20, 25, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE("stored best " + std::to_string(c.storedBest));
        // Set anew each round, because the win of the round before has changed it.
        Entry(2).bestTime = c.storedBest;
        StartNearlySolved(2);
        game->currentSec = c.playedSec;
        eng::LogCapture log;
        Tap(8);
        ASSERT_TRUE(game->isComplete) << Board();
        EXPECT_TRUE(log.Contains("Win!!!"));
        EXPECT_EQ(Entry(2).bestTime, c.expectedBest);
        EXPECT_TRUE(Entry(2).isDone);
        EXPECT_TRUE(Entry(3).isUnlock);
        EXPECT_FALSE(GameManager::instance->isExistDataSave(true, 2));
        EXPECT_FALSE(game->timerRoutine.IsRunning());
        EXPECT_FALSE(game->countDownRoutine.IsRunning());
        EXPECT_TRUE(HomeCtrll::instance->objUI_Win->ActiveSelf());
        EXPECT_EQ(analytics.Property("move_count"), "1");
        EXPECT_TRUE(Logged("win"));
    }
}

TEST_F(LevelFlow, AWonBoardRisesAndShrinksAfterTheWinDelay) {
    StartNearlySolved(1);
    Tap(8);
    const InfoScaleLevel& scale = game->currentInfoScaleLevel;
    Seconds(1);
    EXPECT_EQ(game->trsfGamePlay->localPosition.y, 0.3f) << "the board waits a second";
    Seconds(0.5);
    // 1.5 s after the win the wait and the movement are both over, so the board must have reached
    // its final height and size.
    EXPECT_NEAR(game->trsfGamePlay->localPosition.y, scale.posY_Win * game->delta, 1e-4);
    EXPECT_NEAR(game->trsfGamePlay->localScale.x, scale.scaleWin * game->delta, 1e-4);
    game->InitLevel({nullptr, 3, 3});
    EXPECT_EQ(game->trsfGamePlay->localPosition, (eng::Vec3{0, 0.3f, 0}));
    EXPECT_EQ(game->trsfGamePlay->localScale, eng::Vec3::One());
    // A level set up while the won board still waits to rise is not moved by it.
    Lay({1, 2, 3, 4, 5, 6, 7, 9, 8});
    Tap(8);
    // The new level arrives halfway through the one-second wait. The 1.5 s after it run past the
    // time the old board would have risen, so a rise still pending would show.
    Seconds(0.5);
    game->InitLevel({nullptr, 3, 3});
    Seconds(1.5);
    EXPECT_EQ(game->trsfGamePlay->localPosition, (eng::Vec3{0, 0.3f, 0}));
    EXPECT_EQ(game->trsfGamePlay->localScale, eng::Vec3::One());
}

TEST_F(LevelFlow, LeavingALevelWithMovesStoresItsBoardAndReportsTheLoss) {
    StartNearlySolved(1);
    Tap(7);  // the empty cell takes cell 7's place: not solved
    Settle();
    game->currentSec = 17;
    const int countDown = game->currentCountDownSec;
    HomeCtrll::instance->_click_Stage();
    EXPECT_FALSE(game->GetNode().ActiveSelf()) << "the play area is hidden, its timers with it";
    EXPECT_FALSE(game->countDownRoutine.IsRunning());
    ASSERT_TRUE(GameManager::instance->isExistDataSave(true, 1));
    const DataSave* stored = GameManager::instance->LoadLevel(true, 1);
    EXPECT_EQ(stored->currentTime, 17);
    EXPECT_EQ(stored->timeCountDown, countDown);
    EXPECT_EQ(stored->pathMoves, game->pathMoves);
    // The last history entry holds the layout as it stands, which is what the stored board is
    // restored from.
    EXPECT_EQ(stored->pathMoves.back().puzzleMap, Map());
    EXPECT_TRUE(Logged("lose"));
    EXPECT_EQ(analytics.Property("move_count"), "1");
    // Back to 0 once the loss is reported. A mere pause keeps the count.
    EXPECT_EQ(game->move_count, 0);
}

TEST_F(LevelFlow, LeavingALevelWithoutMovesOrAfterTheWinStoresAndReportsNothing) {
    for (bool isWon : {false, true}) {
        SCOPED_TRACE(isWon ? "won" : "no move");
        StartNearlySolved(1);
        if (isWon) Tap(8);
        // Drops the events of the start and of the win, so that only those of leaving are looked
        // at; the stored text is read after the win for the same reason.
        analytics.entries.clear();
        const std::string storedBefore = store.GetString("SaveClassic");
        HomeCtrll::instance->_click_Stage();
        EXPECT_FALSE(GameManager::instance->isExistDataSave(true, 1));
        EXPECT_EQ(store.GetString("SaveClassic"), storedBefore);
        EXPECT_FALSE(Logged("lose"));
    }
}

TEST_F(LevelFlow, RefreshDiscardsTheStoredBoardAndShufflesAnew) {
    StartNearlySolved(1);
    Tap(7);
    Settle();
    const std::vector<int> before = Values();
    HomeCtrll::instance->_click_RefreshLevel();
    EXPECT_FALSE(HomeCtrll::instance->ButtonRefreshLevel->IsInteractable());
    EXPECT_FALSE(GameManager::instance->isExistDataSave(true, 1));
    EXPECT_TRUE(Logged("lose")) << "the board left behind is reported";
    EXPECT_NE(Values(), before) << Board();
    // The full time of level 1, not what was left of it.
    EXPECT_EQ(game->currentCountDownSec, 60);
    Seconds(0.3);
    EXPECT_TRUE(HomeCtrll::instance->ButtonRefreshLevel->IsInteractable()) << "again once the tiles have grown";
}

TEST_F(LevelFlow, NextLevelAfterAWinUnlocksTheFollowingLevelAndStartsItLater) {
    StartNearlySolved(3);
    Tap(8);
    ASSERT_TRUE(game->isComplete);
    HomeCtrll::instance->_click_NextLevel();
    EXPECT_TRUE(Entry(4).isUnlock);
    EXPECT_EQ(game->currentLevel, 3);
    Seconds(0.5);
    // The two looks, at 0.5 s and 0.6 s after the press, close in on the delay of 0.58 s from both
    // sides.
    EXPECT_EQ(game->currentLevel, 3);
    Seconds(0.1);  // 0.58 s after the press
    EXPECT_EQ(game->currentLevel, 4);
    EXPECT_FALSE(game->isComplete);
    EXPECT_EQ(game->Col(), Entry(4).col);
    EXPECT_FALSE(HomeCtrll::instance->objUI_Win->ActiveSelf());
}

TEST_F(LevelFlow, SkipOpensTheFollowingLevelOnlyWhenTheRewardIsEarned) {
    StartNearlySolved(1);
    Tap(7);
    Settle();
    // The refusal comes first, on the same board, so that it also shows the level can still be
    // skipped afterwards.
    ads->isGrant = false;
    HomeCtrll::instance->_click_SkipLevel();
    Seconds(1);
    EXPECT_EQ(game->currentLevel, 1) << "a refused skip leaves the level in play";
    EXPECT_FALSE(Entry(2).isUnlock);
    EXPECT_FALSE(Logged("skip_level"));

    ads->isGrant = true;
    HomeCtrll::instance->_click_SkipLevel();
    EXPECT_TRUE(Logged("skip_level"));
    EXPECT_TRUE(Logged("lose"));
    EXPECT_TRUE(GameManager::instance->isExistDataSave(true, 1)) << "the skipped board is kept";
    Seconds(0.6);
    EXPECT_EQ(game->currentLevel, 2);
    EXPECT_TRUE(Entry(2).isUnlock);
    // Skipping unlocks the following level but does not mark the skipped one as done.
    EXPECT_FALSE(Entry(1).isDone);
}

TEST_F(LevelFlow, SkippingAWonLevelDoesNothing) {
    StartNearlySolved(1);
    Tap(8);
    // Counted before the call, so the check below concerns only requests that the skip itself
    // would make.
    const std::size_t asked = ads->RewardedPlacements().size();
    game->NextLevel(true);
    Seconds(1);
    EXPECT_EQ(ads->RewardedPlacements().size(), asked);
    EXPECT_EQ(game->currentLevel, 1);
}

TEST_F(LevelFlow, BackToTheMenuFromGameOverStopsTheClockAndKeepsTheBoardAtZero) {
    StartNearlySolved(1);
    Tap(7);
    // Longer than the 60 s that level 1 allows, so the countdown runs out. The tap before it gives
    // the board a move, without which leaving would store nothing.
    Seconds(62);
    ASSERT_TRUE(game->IsGameOverShown());
    game->_click_BackToMenu();
    EXPECT_EQ(world->time.timeScale, 1);
    EXPECT_FALSE(game->IsGameOverShown());
    EXPECT_FALSE(game->objMaskGamePlay->ActiveSelf());
    ASSERT_TRUE(GameManager::instance->isExistDataSave(true, 1));
    // The board is stored with its time used up, not with a fresh countdown.
    EXPECT_EQ(GameManager::instance->LoadLevel(true, 1)->timeCountDown, 0);
}
