// HintControlTest.cpp: the row hint after its reward, stopping and restarting it, the undo hint's replay,
// and the keys.
#include <gtest/gtest.h>

#include "hints/HintControl.h"
#include "tests/hints/support/HintHarness.h"

namespace {

// Holds the reward of the last offer until the test grants it.
struct FakeAds : HintAds {
    int offers = 0;
    std::vector<std::string> placements, events;
    // One slot: a new offer replaces the callback of the one before.
    std::function<void()> onRewarded;

    // The unnamed last callback is dropped, so a test plays an ad closed without reward by
    // clearing onRewarded.
    void ShowRewarded(const std::string& placement, std::function<void()> rewarded, std::function<void()>) override {
        ++offers;
        placements.push_back(placement);
        onRewarded = std::move(rewarded);
    }
    void LogEvent(const std::string& eventName) override { events.push_back(eventName); }
    // The slot is emptied before the call, so a second Reward does nothing and an offer made
    // inside the callback keeps its own. The explicit null is needed because a moved-from
    // std::function has an unspecified state.
    void Reward() {
        auto reward = std::move(onRewarded);
        onRewarded = nullptr;
        if (reward) reward();
    }
};

// The play controller's part: the keys, read every frame.
struct KeyReader : eng::Component {
    HintControl* control = nullptr;
    // There is no null check, so control must point to a living HintControl on each frame in which
    // this component is enabled.
    void Update() override { control->ReadKeys(GetWorld().input); }
};

// A 5 x 5 board whose row 0 needs the row-finish sequence, among others.
const std::vector<int> fiveByFive{6,  2,  3,  4,  13, 23, 17, 9,  0,  5,  1,  7, 8,
                                  10, 11, 12, 14, 15, 16, 18, 19, 20, 21, 22, 24};

// The control is declared last because it is built from the board and the ads; it is also
// destroyed before them.
struct HintControlTest : ::testing::Test, HintHarness {
    FakeAds ads;
    TestBoard board{world, 5, 5, fiveByFive};
    HintControl control{host, board, ads};

    // Frames until the slide in progress, if any, has ended.
    void FinishSlide() {
        while (board.isBusyMove()) Frames(1);
    }
    // The limit turns a hint that does not end into a failed check in the caller instead of a test
    // that hangs.
    int FramesUntilRowHintEnds(int limit = 20000) {
        int frames = 0;
        while (control.hintRowRoutine.IsRunning() && frames < limit) Frames(1), ++frames;
        return frames;
    }
};

}  // namespace

TEST_F(HintControlTest, RowHintStartsWhenTheRewardIsEarnedAndLogsItsEventThen) {
    control.ActiveHintRow();
    ASSERT_EQ(ads.offers, 1);
    EXPECT_EQ(ads.placements.front(), "");
    EXPECT_FALSE(board.isRunHint());
    EXPECT_FALSE(board.boxHint);
    EXPECT_TRUE(ads.events.empty()) << "the event is logged when the hint starts, not when it is offered";

    ads.onRewarded = nullptr;  // closed without the reward: nothing at all
    Frames(10);
    EXPECT_EQ(board.moveCount, 0);
    EXPECT_FALSE(control.hintRowRoutine.IsRunning());

    control.ActiveHintRow();
    ads.Reward();
    EXPECT_TRUE(board.isRunHint());
    // The overlay and the run flag are set as soon as the reward is granted, before another frame
    // runs.
    EXPECT_TRUE(board.boxHint);
    EXPECT_EQ(ads.events, std::vector<std::string>{"hint_row"});
    FramesUntilRowHintEnds();
    EXPECT_FALSE(control.hintRowRoutine.IsRunning()) << board;
    EXPECT_TRUE(board.IsRowComplete(0)) << board;
    EXPECT_FALSE(board.boxHint);
    EXPECT_EQ(board.durationMove, durationMoveNormal);
    EXPECT_TRUE(board.isRunHint()) << "isRunHint stays set until StopHintRow";
    EXPECT_EQ(ads.events.size(), 1u);
}

TEST_F(HintControlTest, NoHintStartsWhileTheOverlayShows) {
    control.ActiveHintRow();
    ads.Reward();
    Frames(3);
    control.ActiveHintRow();
    control.Hint();
    EXPECT_EQ(ads.offers, 1);
    // Both hints set durationMove when they start, so the row hint's value still standing here
    // shows that the undo hint did not take over.
    EXPECT_EQ(board.durationMove, durationMoveHintRow) << "the undo hint did not start";
    FramesUntilRowHintEnds();
    EXPECT_TRUE(board.IsRowComplete(0)) << board;
}

TEST_F(HintControlTest, StoppedHalfWayTheBoardKeepsItsLayoutAndAnotherHintFinishesTheRow) {
    control.ActiveHintRow();
    ads.Reward();
    // Far enough for a first slide but not for the whole row; the two assertions below guard that
    // assumption.
    Frames(40);
    ASSERT_TRUE(control.hintRowRoutine.IsRunning());
    control.StopHintRow();
    EXPECT_FALSE(control.hintRowRoutine.IsRunning());
    EXPECT_FALSE(board.isRunHint());
    EXPECT_FALSE(board.boxHint);
    EXPECT_EQ(board.durationMove, durationMoveNormal);
    FinishSlide();  // a slide already started finishes on its own
    const int moves = board.moveCount;
    const auto layout = board.Values();
    ASSERT_GT(moves, 0);
    ASSERT_FALSE(board.IsRowComplete(0)) << board;
    // Idle frames in which a routine that outlived the stop would tap again.
    Frames(120);
    EXPECT_EQ(board.moveCount, moves);
    EXPECT_EQ(board.Values(), layout) << board;

    control.ActiveHintRow();
    ads.Reward();
    FramesUntilRowHintEnds();
    EXPECT_TRUE(board.IsRowComplete(0)) << board;
    // The second hint begins on a board the first left half solved, and still must not tap during
    // a slide.
    EXPECT_EQ(board.refusedWhileBusy, 0) << board;
    EXPECT_EQ(ads.events, (std::vector<std::string>{"hint_row", "hint_row"}));
}

// Possible only when the overlay was hidden meanwhile. The reward arrives in the middle of a slide: the
// running hint is replaced, and the new one waits for the slide before its first tap.
TEST_F(HintControlTest, RewardArrivingWhileARowHintRunsReplacesIt) {
    control.ActiveHintRow();
    ads.Reward();
    // A copy of the handle, because the control's own field will refer to the new routine after
    // the second reward.
    const eng::RoutineHandle first = control.hintRowRoutine;
    Frames(20);
    while (!board.isBusyMove()) Frames(1);
    // While the overlay shows, ActiveHintRow makes no offer, and there would be no second reward
    // to grant.
    board.boxHint = false;
    control.ActiveHintRow();
    ads.Reward();
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(control.hintRowRoutine.IsRunning());
    EXPECT_TRUE(board.boxHint);
    FramesUntilRowHintEnds();
    EXPECT_TRUE(board.IsRowComplete(0)) << board;
    EXPECT_EQ(board.refusedWhileBusy, 0) << board;
}

TEST_F(HintControlTest, StopWithoutAHintOnlyResetsTheHintFields) {
    board.boxHint = true;
    board.runHint = true;
    // The three fields are set by hand with no routine running, so the reset cannot depend on
    // there being one to stop.
    board.durationMove = durationMoveUndoHint;
    control.StopHintRow();
    EXPECT_FALSE(board.boxHint);
    EXPECT_FALSE(board.isRunHint());
    EXPECT_EQ(board.durationMove, durationMoveNormal);
    EXPECT_EQ(board.moveCount, 0);
}

// The player's taps, each played to the end of its slide.
struct UndoHint : HintControlTest {
    // Each slide is played out first, so that no tap falls into the slide before it.
    void Play(std::initializer_list<int> cells) {
        for (int cell : cells) {
            board.Tap(cell);
            FinishSlide();
        }
    }
    // The hidden overlay marks the end of the undo. The loop gives up after 2000 frames, leaving
    // the caller's checks to fail.
    void Undo() {
        control.Hint();
        int frames = 0;
        while (board.boxHint && frames++ < 2000) Frames(1);
    }
};

TEST_F(UndoHint, TakesBackEveryRecordedMoveInReverseOrder) {
    struct Case {
        const char* name;
        std::vector<int> taps;  // the empty cell starts on cell 8, (3, 1)
        int undoTaps;
    };
    // In the first case the empty cell goes from 8 to 5, 15 and 17, and three undo taps bring it
    // back. In the second it returns from 15 to 5, which cancels B, so one tap to 8 is left.
    const Case cases[] = {
        {"three moves A, B, C", {5, 15, 17}, 3},
        {"A, B, then a move that undoes B: the history holds A only", {5, 15, 5}, 1},
        {"a tap on the empty cell itself is recorded but has nothing to undo", {8, 5}, 1},
    };
    for (const Case& c : cases) {
        // A new board for each case keeps the history, move count and slide durations of one case
        // out of the next.
        TestBoard fresh(world, 5, 5, fiveByFive);
        FakeAds freshAds;
        HintControl freshControl(host, fresh, freshAds);
        for (int cell : c.taps) {
            fresh.Tap(cell);
            while (fresh.isBusyMove()) Frames(1);
        }
        // Marks where the player's moves end, so that the undo's moves and slide durations can be
        // checked apart from them.
        const int played = fresh.moveCount;
        freshControl.Hint();
        EXPECT_TRUE(fresh.boxHint) << c.name;
        for (int frames = 0; fresh.boxHint && frames < 2000; ++frames) Frames(1);
        EXPECT_EQ(fresh.Values(), fiveByFive) << c.name << "\n" << fresh;
        EXPECT_EQ(fresh.moveCount, played + c.undoTaps) << c.name;
        EXPECT_EQ(std::vector<double>(fresh.slideDurations.begin() + played, fresh.slideDurations.end()),
                  std::vector<double>(c.undoTaps, durationMoveUndoHint))
            << c.name;
        EXPECT_TRUE(fresh.pathMoves.empty()) << c.name;
        // Recording must be on again afterwards, while the empty pathMoves shows that the undo's
        // own taps were not recorded as new moves.
        EXPECT_TRUE(fresh.allowAddPathMove) << c.name;
        EXPECT_EQ(fresh.durationMove, durationMoveNormal) << c.name;
        EXPECT_EQ(fresh.refusedWhileBusy, 0) << c.name;
    }
}

TEST_F(UndoHint, EmptyHistoryEndsAtOnce) {
    control.Hint();
    // No frame is run first: with nothing to take back, Hint has already cleaned up when it
    // returns.
    EXPECT_FALSE(board.boxHint);
    EXPECT_EQ(board.durationMove, durationMoveNormal);
    EXPECT_TRUE(board.allowAddPathMove);
    EXPECT_EQ(board.moveCount, 0);
}

TEST_F(UndoHint, StartedDuringThePlayersSlideWaitsForIt) {
    Play({5, 15});
    // Tapped directly rather than through Play, which would wait for the slide to end. The
    // unfinished move must be undone too, since the full starting layout is expected.
    board.Tap(17);
    ASSERT_TRUE(board.isBusyMove());
    Undo();
    EXPECT_EQ(board.Values(), fiveByFive) << board;
    EXPECT_EQ(board.refusedWhileBusy, 0);
}

// Space starts the undo hint, M offers the row hint; in the same frame Space comes first, and the undo
// hint's overlay then keeps M from offering anything.
TEST_F(UndoHint, KeysSpaceAndM) {
    KeyReader& keys = node.AddComponent<KeyReader>();
    struct Case {
        std::vector<eng::Key> pressed;
        int offers;
        bool undoStarted;
    };
    const Case cases[] = {
        {{eng::Key::Space}, 0, true},
        {{eng::Key::M}, 1, false},
        {{eng::Key::Space, eng::Key::M}, 0, true},
    };
    for (const Case& c : cases) {
        TestBoard fresh(world, 5, 5, fiveByFive);
        FakeAds freshAds;
        HintControl freshControl(host, fresh, freshAds);
        keys.control = &freshControl;
        fresh.Tap(5);  // one move to undo
        while (fresh.isBusyMove()) Frames(1);
        // All keys go down before the one frame, so the control sees them together and its own
        // order of checks decides.
        for (eng::Key key : c.pressed) world.input.PressKey(key);
        Frames(1);
        // Released so that the next case begins with a new press rather than a key still held.
        for (eng::Key key : c.pressed) world.input.ReleaseKey(key);
        EXPECT_EQ(freshAds.offers, c.offers);
        EXPECT_EQ(fresh.boxHint, c.undoStarted);
        EXPECT_EQ(fresh.durationMove, c.undoStarted ? durationMoveUndoHint : durationMoveNormal);
        for (int frames = 0; fresh.boxHint && frames < 2000; ++frames) Frames(1);
        // With M alone the reward is not granted, so the player's move stays and the layout must
        // differ from the start.
        EXPECT_EQ(fresh.Values() == fiveByFive, c.undoStarted) << fresh;
    }
    // The control of the last case is already destroyed here. The pointer is cleared, and the
    // reader disabled so that no later Update follows a null pointer.
    keys.control = nullptr;
    keys.SetEnabled(false);
}
