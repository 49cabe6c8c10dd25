// TimersTest.cpp: the elapsed time, the count-down by board size, game over at time scale 0, continue and replay.
#include <climits>

#include "board/model/PuzzleMap.h"
#include "engine/EventSystem.h"
#include "engine/Log.h"
#include "engine/UiGraphics.h"
#include "tests/board/PlayFixture.h"

// Times the level clocks frame by frame. SetUpLevel runs no frame itself, so the frame counts in
// these tests start at the set-up, at 60 frames a second; a board stored with StoreLevelOne has to
// be in place before SetUpLevel opens level 1.
struct Timers : PlayFixture {
    // The set-up itself, without the fixture's half second of growing.
    void SetUpLevel(int col, int row, int level = 0) {
        game->SetCurrentLevel(level);
        game->InitLevel({nullptr, col, row});
    }
    double TimeScale() const { return world->time.timeScale; }
    // A stored, unfinished board of classic level 1 (3 x 3), as leaving it would have stored it.
    void StoreLevelOne(int currentTime, int timeCountDown) {
        DataSave record;
        record.level = 1;
        record.isSave = true;
        record.currentTime = currentTime;
        record.timeCountDown = timeCountDown;
        // The last entry is the board that opens: its 8, the empty cell's value, stands on cell 5.
        // The first number of an entry is the cell that was empty before it.
        record.pathMoves = {{8, {0, 1, 2, 3, 4, 5, 6, 8, 7}}, {7, {0, 1, 2, 3, 4, 8, 6, 7, 5}}};
        GameManager::instance->SaveGame(true, record);
    }
};

TEST_F(Timers, CountDownTableByColumnsPlusRows) {
    // Only the sum counts: 4 x 5 and 3 x 6 both make 9 and get 90 s. The time does not rise
    // throughout, as 14 x 15 (29) gets less than 12 x 12 (24).
    struct Case {
        int col, row, seconds;
    } cases[] = {{3, 3, 60}, {4, 3, 75}, {4, 4, 90}, {4, 5, 90}, {3, 6, 90}, {6, 6, 240}, {12, 12, 750}, {14, 15, 500}};
    for (const Case& c : cases)
        EXPECT_EQ(game->GetCountDownTimeForSizeMap(c.col, c.row), c.seconds) << c.col << " x " << c.row;
}

TEST_F(Timers, ElapsedTimeCountsItsFirstSecondAfterOneAndAHalfSeconds) {
    SetUpLevel(3, 3);
    Frames(89);
    EXPECT_EQ(game->currentSec, 0);
    Frames(1);
    EXPECT_EQ(game->currentSec, 1);
    // After the first second the clock keeps an even pace, so ten more seconds give exactly ten
    // more.
    Seconds(10);
    EXPECT_EQ(game->currentSec, 11);
}

TEST_F(Timers, AThreeByThreeLevelLeftAloneEndsInGameOverAfterSixtyAndAHalfSeconds) {
    SetUpLevel(3, 3);
    EXPECT_EQ(game->currentCountDownSec, 60);
    // The count-down's wait for its start value takes one frame, then 1.5 s pass before the first second.
    Frames(90);
    EXPECT_EQ(game->currentCountDownSec, 60);
    Frames(1);
    EXPECT_EQ(game->currentCountDownSec, 59);
    // The count reached 59 on frame 91 and drops every 60 frames, so zero falls 59 x 60 = 3540
    // frames later; this stops one frame short of it.
    Frames(60 * 59 - 1);
    EXPECT_EQ(game->currentCountDownSec, 1);
    EXPECT_FALSE(game->IsGameOverShown());
    Frames(1);  // 60.5 s and one frame after the set-up
    EXPECT_EQ(game->currentCountDownSec, 0);
    EXPECT_TRUE(game->IsGameOverShown());
    EXPECT_TRUE(game->objMaskGamePlay->ActiveSelf());
    EXPECT_EQ(TimeScale(), 0);
    const int elapsed = game->currentSec;
    Seconds(5);
    EXPECT_EQ(game->currentSec, elapsed) << "the clock stands still at game over";
    EXPECT_EQ(game->currentCountDownSec, 0);
}

TEST_F(Timers, TheMaskKeepsAPressOffTheBoardAtGameOver) {
    SetUpLevel(3, 3);
    // Past the 60.5 s and one frame at which a 3 x 3 level ends.
    Seconds(62);
    ASSERT_TRUE(game->IsGameOverShown());
    const int empty = game->GetIndexEmpty();
    const int beside = empty % 3 == 0 ? empty + 1 : empty - 1;
    // A real press on the tile beside the empty cell, through the board camera.
    eng::Camera* camera = eng::Camera::Main(*world);
    ASSERT_NE(camera, nullptr);
    eng::Vec2 at = camera->WorldToScreen(NodeOn(beside).WorldPosition(), world->screenWidth, world->screenHeight);
    world->input.PressPointer(at);
    Frames(1);
    world->input.ReleasePointer(at);
    Frames(1);
    EXPECT_EQ(game->move_count, 0) << Board();
    // The mask alone, without the panel above it, still keeps the press off the board.
    game->imgPanelGameOver->GetNode().SetActive(false);
    world->input.PressPointer(at);
    Frames(1);
    world->input.ReleasePointer(at);
    Frames(1);
    EXPECT_EQ(game->move_count, 0) << Board();
    // The same press once the mask is gone moves the tile.
    game->objMaskGamePlay->SetActive(false);
    world->input.PressPointer(at);
    Frames(1);
    world->input.ReleasePointer(at);
    Frames(1);
    EXPECT_EQ(game->move_count, 1) << Board();
}

TEST_F(Timers, ContinueAfterAGrantedRewardGivesThirtySeconds) {
    SetUpLevel(3, 3);
    Seconds(62);
    ASSERT_TRUE(game->IsGameOverShown());
    ads->isGrant = true;
    game->_click_ContinueWithADS();
    // No frame has run since the click: the reward, the new time and the closed panel all arrive
    // within the call.
    EXPECT_EQ(game->currentCountDownSec, 30);
    EXPECT_FALSE(game->IsGameOverShown());
    EXPECT_FALSE(game->objMaskGamePlay->ActiveSelf());
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_EQ(game->currentMaxSecForSizeMap, 60) << "the bar keeps the full length of the size";
    // Here the first second takes 60 frames, without the extra half second that a fresh count-down
    // waits.
    Frames(59);
    EXPECT_EQ(game->currentCountDownSec, 30);
    Frames(1);
    EXPECT_EQ(game->currentCountDownSec, 29);
    Seconds(29);
    EXPECT_TRUE(game->IsGameOverShown()) << "a second game over after the thirty seconds";
}

TEST_F(Timers, ARefusedRewardLeavesTheGameOverPanelOpen) {
    SetUpLevel(3, 3);
    Seconds(62);
    ads->isGrant = false;
    game->_click_ContinueWithADS();
    EXPECT_TRUE(game->IsGameOverShown());
    EXPECT_EQ(game->currentCountDownSec, 0);
    EXPECT_EQ(TimeScale(), 0);
    // One advertisement was asked for, so the panel stays open because of the refusal and not
    // because no request was made.
    EXPECT_EQ(ads->RewardedPlacements().size(), 1u);
}

TEST_F(Timers, ReplayFromGameOverShufflesANewBoardWithTheFullTime) {
    SetUpLevel(3, 3, 1);
    Seconds(1);
    const std::vector<int> before = Values();
    // One move gives the history an entry, so that finding it empty after the replay means
    // something.
    Tap(game->GetIndexEmpty() % 3 == 0 ? game->GetIndexEmpty() + 1 : game->GetIndexEmpty() - 1);
    Seconds(62);
    ASSERT_TRUE(game->IsGameOverShown());
    game->TrackingLose();  // leaving stores the board with no time left
    // Without a stored board at this point, the last check would pass even if replay discarded
    // nothing.
    ASSERT_TRUE(GameManager::instance->isExistDataSave(true, 1));
    game->_click_Replay();
    EXPECT_FALSE(game->IsGameOverShown());
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_EQ(game->currentCountDownSec, 60);
    EXPECT_TRUE(game->pathMoves.empty());
    // The fixture seeds the random numbers with a fixed value, so this comparison comes out the
    // same on every run.
    EXPECT_NE(Values(), before) << Board();
    EXPECT_FALSE(GameManager::instance->isExistDataSave(true, 1)) << "replay discards the stored board";
}

TEST_F(Timers, ABoardStoredWithNoTimeLeftOpensAtGameOverAndContinuesFromThirty) {
    StoreLevelOne(12, 0);
    SetUpLevel(3, 3, 1);
    // Game over shows before a frame has run: the set-up itself acts on the stored 0.
    EXPECT_TRUE(game->IsGameOverShown());
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_EQ(game->currentSec, 12);
    EXPECT_EQ(Values(), (std::vector<int>{1, 2, 3, 4, 5, 9, 7, 8, 6})) << Board();
    game->_click_ContinueWithADS();
    // In 120 frames the count-down loses two seconds, 30 to 28. The elapsed clock waits 1.5 s for
    // its first second and would reach the next at 2.5 s, so it gains only one.
    Seconds(2);
    EXPECT_EQ(game->currentCountDownSec, 28) << "one second a second: the first count-down no longer runs";
    EXPECT_EQ(game->currentSec, 13) << "the clock goes on from the stored 12 s";
}

TEST_F(Timers, ARestoredBoardResumesItsTimeCountDownAndHistory) {
    StoreLevelOne(12, 40);
    SetUpLevel(3, 3, 1);
    EXPECT_FALSE(game->IsGameOverShown());
    EXPECT_EQ(game->currentSec, 12);
    EXPECT_EQ(game->currentCountDownSec, 40);
    EXPECT_EQ(game->pathMoves.size(), 2u);
    EXPECT_EQ(game->GetIndexEmpty(), 5);
    // The elapsed clock needs 90 frames for its first second and the count-down 91, so this is the
    // first frame on which both have moved.
    Frames(91);
    EXPECT_EQ(game->currentSec, 13);
    EXPECT_EQ(game->currentCountDownSec, 39);
}

TEST_F(Timers, ADamagedStoredBoardIsNotAppliedAndTheLevelIsShuffled) {
    StoreLevelOne(12, 40);
    // The live record loses a tile, as a fault elsewhere could leave it.
    GameManager::instance->LoadLevel(true, 1)->pathMoves.back().puzzleMap = {0, 0, 2, 3, 4, 8, 6, 7, 5};
    eng::LogCapture log;
    SetUpLevel(3, 3, 1);
    EXPECT_TRUE(log.Contains("the stored board of level 1 is damaged", eng::LogLevel::Error));
    EXPECT_TRUE(IsPuzzleMapOf(Map(), 9)) << Board();
    EXPECT_TRUE(game->pathMoves.empty());
    // The record is refused as a whole: its 40 s and 12 s are dropped together with its layout and
    // history.
    EXPECT_EQ(game->currentCountDownSec, 60);
    EXPECT_EQ(game->currentSec, 0);
}

TEST_F(Timers, NoCountDownRunsForAPhotoPuzzleOrBeforeTheTutorialIsDone) {
    for (int which = 0; which < 2; ++which) {
        SCOPED_TRACE(which == 0 ? "photo puzzle" : "tutorial not done");
        // Each pass switches off one condition and keeps the other met: first a photo puzzle with
        // the tutorial done, then a classic level with the tutorial open.
        TouchCtrll::instance->isStoreMode = which == 0;
        TutorialCtrll::instance->isDoneTut = which == 0;
        SetUpLevel(3, 3);
        EXPECT_FALSE(game->countDownRoutine.IsRunning());
        EXPECT_FALSE(HomeCtrll::instance->objCountDownTime->ActiveSelf());
        Seconds(70);
        EXPECT_FALSE(game->IsGameOverShown());
        // The elapsed clock has passed the 60 s limit, so game over is absent because no
        // count-down runs and not because time stood still.
        EXPECT_GT(game->currentSec, 60);
    }
    // The board left by the second pass: an unfinished tutorial gets this fixed layout instead of
    // a shuffled one.
    EXPECT_EQ(Values(), (std::vector<int>{9, 2, 3, 1, 4, 5, 7, 8, 6})) << "the tutorial's board" << Board();
}

TEST_F(Timers, AWonLevelShowsNoGameOverLater) {
    SetUpLevel(3, 3);
    Seconds(0.5);
    Lay({1, 2, 3, 4, 5, 6, 7, 9, 8});
    Tap(8);
    ASSERT_TRUE(game->isComplete);
    Seconds(70);
    EXPECT_FALSE(game->IsGameOverShown());
    // Time still runs after the win, so a count-down left alive would have reached zero within the
    // 70 s.
    EXPECT_EQ(TimeScale(), 1);
}

// A stored time of 2147483647 once ran the clock past what an int holds: the win then stored a negative best
// time that no later win could beat.
TEST_F(Timers, AStoredElapsedTimeBeyondTheClockIsRefusedAndTheWinStoresAPlayedTime) {
    const std::string stored =
        "[{\"level\":1,\"isSave\":true,\"currentTime\":2147483647,\"timeCountDown\":40,"
        "\"pathMoves\":[{\"beforeEmpty\":8,\"puzzleMap\":[0,1,2,3,4,5,6,8,7]}]}]";
    store.SetString("SaveClassic", stored);
    eng::LogCapture log;
    // The stored text is read while the application starts, so it must be written, and the log
    // capture opened, before this. Restart also replaces the world and sets game anew; pointers
    // taken earlier are dead.
    Restart();
    EXPECT_TRUE(log.Contains("currentTime is not a time from 0 to", eng::LogLevel::Error));
    EXPECT_EQ(store.GetString("SaveClassic.unreadable"), stored) << "the player's text is kept aside";
    EXPECT_FALSE(GameManager::instance->isExistDataSave(true, 1));
    SetUpLevel(3, 3, 1);
    Seconds(3);
    // Seconds are counted at 1.5 s and 2.5 s, so 3 s of play make 2, the best time expected below.
    EXPECT_EQ(game->currentSec, 2);
    Lay({1, 2, 3, 4, 5, 6, 7, 9, 8});
    Tap(8);
    ASSERT_TRUE(game->isComplete) << Board();
    EXPECT_EQ(GameManager::instance->GetChildDataClassic(1)->bestTime, 2);
}

TEST_F(Timers, TheElapsedClockStopsAtItsEndAndNeverWrapsToANegativeTime) {
    // Three starts: just below the end, so that the clock reaches it and is held there; on the
    // end; and beyond it, where adding one to INT_MAX would overflow and the value must come down.
    for (int from : {kMaxPlaySeconds - 2, kMaxPlaySeconds, INT_MAX}) {
        SCOPED_TRACE(from);
        // Cleared on each pass, or the best time left by the pass before would satisfy the last
        // check without a new one being stored.
        GameManager::instance->GetChildDataClassic(1)->bestTime = 0;
        SetUpLevel(3, 3, 1);
        Seconds(2);
        Lay({1, 2, 3, 4, 5, 6, 7, 9, 8});
        // Set once the clock is past its first 1.5 s, so the 3 s that follow hold three counts,
        // one more than the lowest start needs.
        game->currentSec = from;
        Seconds(3);
        EXPECT_EQ(game->currentSec, kMaxPlaySeconds);
        Tap(8);
        ASSERT_TRUE(game->isComplete) << Board();
        EXPECT_EQ(GameManager::instance->GetChildDataClassic(1)->bestTime, kMaxPlaySeconds);
    }
}
