// HintCommandsTest.cpp: the hint, undo and print trace commands on the real board: the trace as the rules write
// it, the undo hint over the real history, a reward that arrives during a hint, and a hint cut off by leaving.
#include <algorithm>

#include "platform/AnalyticsSink.h"
#include "screens/HomeCtrll.h"
#include "sim/BoardCommands.h"
#include "sim/HintCommands.h"
#include "tests/sim/HintSession.h"

namespace {

using Answers = std::vector<std::string>;

constexpr const char* kFirstRunBoard = "layout 9 2 3 1 4 5 7 8 6\n";

Answers Concat(std::initializer_list<Answers> parts) {
    Answers all;
    for (const Answers& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace

// The first-run board: row 0 by one push from below (U17), row 1 by two pushes left (P1) and one up (P5).
TEST_F(HintSession, TheTraceGivesEveryLabelOfTheRulesInOrder) {
    const Answers upperPush{
        "hàng cần hoàn thành không phải là 2 hàng cuối cùng", "vị trí hàng của target khác với vị trí hàng Goal",
        "vị trí cột của target trùng với vị trí cột của Goal", "Empty cùng cột target", "Empty nằm trên target"};
    const Answers pushLeft{"hàng cần hoàn thành là hàng áp chót",
                           "vị trí hàng của target trùng với vị trí hàng của Goal",
                           "vị trí hàng của Empty trùng với vị trí hàng của Target", "Empty nằm bên trái Target"};
    const Answers pushUp{"hàng cần hoàn thành là hàng áp chót", "vị trí hàng của target khác với vị trí hàng của Goal",
                         "vị trí cột của Target trùng với vị trí cột của Goal",
                         "vị trí của Empty trùng với vị trí của Goal"};
    const Answers notLast{"isLastJigsawInRow: False"};

    Answers lines = Play(std::string("classic 3 3\nrun 0.5\n") + kFirstRunBoard + "hint\nprint trace\nprint moves\n" +
                         "print trace\nhint\nprint trace\nprint board\nprint moves\nhint\nprint trace\nprint moves\n");
    const Answers expected = Concat({upperPush,
                                     notLast,
                                     {"moves 1"},
                                     pushLeft,
                                     pushLeft,
                                     pushUp,
                                     notLast,
                                     {"board 1 2 3 4 5 6 7 8 9", "moves 4"},
                                     {"moves 4"}});
    EXPECT_EQ(lines, expected) << Board();
}

// Each tap of the undo hint goes to the cell the empty cell left, from the last recorded move back; a move
// that returns to a recorded layout has cut the loop out, so it is not replayed.
TEST_F(HintSession, TheUndoHintReplaysTheRealHistoryBackToTheLaidOutBoard) {
    const std::string start = "1 2 3 4 5 6 7 8 9 10 11 12 13 14 16 15";  // the empty cell on cell 14
    struct Case {
        const char* name;
        std::vector<int> taps;
        std::vector<int> undoTaps;
    } cases[] = {
        {"three moves", {10, 9, 13}, {9, 10, 14}},
        {"a move undone by hand", {10, 9, 10}, {14}},
        {"two moves each back to a recorded layout", {13, 12, 8, 12, 13}, {14}},
        {"back to the laid-out board, which is not recorded", {13, 12, 14}, {12, 13, 14}},
        {"no moves", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string script = "classic 4 4\nrun 0.5\nlayout " + start + "\n";
        for (int cell : c.taps) script += "tap " + std::to_string(cell) + "\nrun 0.2\n";
        Play(script + "print history\n");
        std::vector<int> undoTaps;
        std::string error;
        ASSERT_TRUE(RunUndoHint(*session, undoTaps, error)) << error << Board();
        EXPECT_EQ(undoTaps, c.undoTaps) << Board();
        const Answers after = Play("print board\nprint history\nprint moves\n");
        EXPECT_EQ(after, (Answers{"board " + start, "history 0",
                                  "moves " + std::to_string(c.taps.size() + c.undoTaps.size())}))
            << Board();
        EXPECT_EQ(Game().durationMove, 0.18);
        EXPECT_TRUE(Game().isAllowAddPathMove);
    }
}

// The row hint's moves are recorded like a player's, loops cut; the undo hint takes them all back.
TEST_F(HintSession, TheUndoHintTakesARowHintBack) {
    const std::string start = "layout 1 2 3 4 13 23 17 9 25 5 6 7 8 10 11 12 14 15 16 18 19 20 21 22 24\n";
    const Answers hinted = Play("classic 5 5\nrun 0.5\n" + start + "hint\nprint history\nprint moves\nundo\n" +
                                "print board\nprint history\nprint moves\nprint trace\n");
    ASSERT_GE(hinted.size(), 5u);
    EXPECT_EQ(hinted[0], "history 8");  // the row finish visits no layout twice
    EXPECT_EQ(hinted[1], "moves 8");
    EXPECT_EQ(hinted[2], "board 1 2 3 4 13 23 17 9 25 5 6 7 8 10 11 12 14 15 16 18 19 20 21 22 24") << Board();
    EXPECT_EQ(hinted[3], "history 0");
    EXPECT_EQ(hinted[4], "moves 16");
    // The undo hint writes no trace: the labels are the row hint's, ending with its last-tile mode.
    EXPECT_EQ(hinted.back(), "isLastJigsawInRow: True");
}

// A reward that arrives while a row hint runs (its overlay hidden meanwhile) stops that hint and starts one
// from the board as it stands, here in the middle of a slide: one routine taps on, and the row is completed.
TEST_F(HintSession, ARewardDuringAHintRestartsItFromTheCurrentBoard) {
    Play(
        "classic 6 6\nrun 0.5\nlayout 36 35 34 33 32 31 30 29 28 27 26 25 24 23 22 21 20 19 18 17 16 15 14 13 12 "
        "11 10 9 8 7 6 5 4 3 2 1\n");
    GameCtrll& game = Game();
    RecordingAnalytics& analytics = session->analytics;
    game.ActiveHintRow();
    while (game.move_count < 5 || !game.isBusyMove) session->Frames(1);
    ASSERT_TRUE(game.IsHintRowRunning());
    game.objBoxHint->SetActive(false);
    game.ActiveHintRow();
    EXPECT_TRUE(game.objBoxHint->ActiveSelf());
    const std::vector<std::string> events = analytics.EventNames();
    EXPECT_EQ(std::count(events.begin(), events.end(), "hint_row"), 2);
    for (int frame = 0; frame < kMaxHintFrames && game.IsHintRowRunning(); ++frame) session->Frames(1);
    EXPECT_FALSE(game.IsHintRowRunning()) << Board();
    EXPECT_GE(FirstUnfinishedRow(), 1) << Board();
    // Nothing taps after the hint's end: the first routine did not run on.
    const std::vector<int> ended = Map();
    const int endedMoves = game.move_count;
    session->RunSeconds(3);
    EXPECT_EQ(Map(), ended) << Board();
    EXPECT_EQ(game.move_count, endedMoves);
    EXPECT_FALSE(game.objBoxHint->ActiveSelf());
    EXPECT_EQ(game.durationMove, 0.18);
}

// Leaving the level stops the hint between two steps; the board is stored as the last slide left it, and on
// coming back a new hint completes the row from there.
TEST_F(HintSession, AHintCutOffByLeavingIsTakenUpAgainOnTheStoredBoard) {
    Play("classic 5 5\nrun 0.5\nlayout 25 24 23 22 21 20 19 18 17 16 15 14 13 12 11 10 9 8 7 6 5 4 3 1 2\n");
    GameCtrll& game = Game();
    const int level = game.currentLevel;
    ASSERT_GT(level, 0) << "a level of the list, so that its board is stored";
    game.ActiveHintRow();
    while (game.move_count < 6) session->Frames(1);
    HomeCtrll::instance->_click_Stage();
    EXPECT_FALSE(game.isRunHint);
    EXPECT_FALSE(game.objBoxHint->ActiveSelf());
    EXPECT_EQ(game.durationMove, 0.18);
    const std::vector<int> left = Map();
    session->RunSeconds(3);
    EXPECT_EQ(Map(), left) << "the hint moved on after the level was left" << Board();
    ASSERT_LT(FirstUnfinishedRow(), 1) << "the hint had finished its row before the level was left";

    HomeCtrll::instance->ActiveUI_GamePlay(true);
    game.SetCurrentLevel(level);
    game.InitLevel({nullptr, 5, 5});
    session->RunSeconds(0.5);
    EXPECT_EQ(Map(), left) << "the stored board is not the one left" << Board();
    const Answers lines = Play("hint\nprint moves\n");
    EXPECT_GE(FirstUnfinishedRow(), 1) << Board();
    EXPECT_EQ(game.durationMove, 0.18);
}

// The undo hint cannot be stopped, but a level refreshed under it gets a new board and history: the replay
// ends at its next step instead of tapping the old history's cells on the new board.
TEST_F(HintSession, RefreshingTheLevelEndsTheUndoReplay) {
    Play(
        "classic 4 4\nrun 0.5\nlayout 1 2 3 4 5 6 7 8 9 10 11 12 13 14 16 15\n"
        "tap 10\nrun 0.2\ntap 9\nrun 0.2\ntap 13\nrun 0.2\ntap 12\nrun 0.2\ntap 8\nrun 0.2\n");
    GameCtrll& game = Game();
    game.Hint();
    session->Frames(8);  // two taps of the replay
    ASSERT_TRUE(game.objBoxHint->ActiveSelf());
    Play("refresh\n");
    const std::vector<int> fresh = Map();
    session->RunSeconds(2.5);
    EXPECT_EQ(Map(), fresh) << "the replay moved the new board" << Board();
    EXPECT_EQ(game.move_count, 0);
    EXPECT_TRUE(game.isAllowAddPathMove);
    EXPECT_EQ(game.durationMove, 0.18);
    const int empty = game.GetIndexEmpty();
    Play("tap " + std::to_string(empty % 4 == 0 ? empty + 1 : empty - 1) + "\nrun 0.3\n");
    EXPECT_EQ(Play("print history\n"), (std::vector<std::string>{"history 1"})) << "the new board's moves are recorded";
}

// Their buttons and keys are on the play screen: with the level left, neither hint starts (the undo replay would
// wait for ever on the hidden board).
TEST_F(HintSession, NeitherHintPlaysOnABoardLeftBehind) {
    Play("classic 3 3\nrun 0.5\nlayout 1 2 3 4 5 6 7 9 8\ntap 4\nrun 0.5\nleave\n");
    for (const char* hint : {"hint", "undo"}) {
        SCOPED_TRACE(hint);
        EXPECT_EQ(Run(std::string(hint) + "\n"), kExitBadScript);
        EXPECT_EQ(errors.str(), std::string("line 1: no level is in play (usage: ") + hint + ")\n");
        EXPECT_FALSE(Game().objBoxHint->ActiveSelf());
    }
}
