// BoardCommandsTest.cpp: the headless host's board commands: set-up, layout, presses, the controls and the prints.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "sim/CommandRegistry.h"
#include "sim/Script.h"
#include "sim/Session.h"
#include "tests/sim/ScriptSession.h"

namespace {

// Adds nothing to ScriptSession: TEST_F names the suite after its fixture class, so this gives the
// board tests a name of their own.
struct BoardScript : ScriptSession {};

}  // namespace

// A 3 x 3 level allows 60 s, so `run 61` passes the end without a move and leaves timeScale at 0.
// `replay` has to set it back to 1, or the new board's clock would stand still.
TEST_F(BoardScript, ReplayFromGameOverStartsAFreshBoardWithTheFullTime) {
    auto lines =
        AnswersOf("classic 3 3\nprint board\nrun 61\nprint state\nreplay\nprint state\nprint time\nprint board\n");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], "state isComplete 0 isBusyMove 0 timeScale 0 gameOver 1");
    EXPECT_EQ(lines[2], "state isComplete 0 isBusyMove 0 timeScale 1 gameOver 0");
    EXPECT_EQ(lines[3], "time 0 countdown 60");
    EXPECT_NE(lines[4], lines[0]);
}

// The layout has its empty cell, the 9, on cell 7. `tap 6` slides the 7 into it, which leaves the
// board unsolved with one move made. The skip stores that board as level 1, and "moves 0" belongs
// to the level opened after it.
TEST_F(BoardScript, SkipNeedsAGrantedRewardAndOpensTheFollowingLevel) {
    // Classic level 1 is the first 3 x 3 level; its follower is level 2.
    auto lines = AnswersOf(
        "classic 3 3\nrun 0.5\nlayout 1 2 3 4 5 6 7 9 8\ntap 6\nrun 0.3\nreward refuse\nskip\nrun 1\n"
        "print key SaveClassic\nreward grant\nskip\nrun 1\nprint key SaveClassic\nprint moves\n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "absent") << "a refused skip stores nothing";
    EXPECT_NE(lines[1].find("\"level\":1,\"isSave\":true"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[2], "moves 0");
}

// A board opened by size is opened as a player opens a level: the board left there goes on, it is not shuffled away.
TEST_F(BoardScript, ABoardOpenedAgainGoesOnWhereItWasLeft) {
    for (const char* open : {"classic 3 3\n", "picture 3 3\n"}) {
        SCOPED_TRACE(open);
        // Both rounds share one session, so each begins with `reset` to keep the first round's
        // stored board out of the second.
        auto lines = AnswersOf(std::string("reset\nset int vgfhrgs 1\nset int Tutorial 3\nrestart\n") + open +
                               "run 0.5\nlayout 1 2 3 4 5 6 7 9 8\ntap 6\nrun 0.5\nleave\n" + open +
                               "print board\nprint history\n");
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0], "board 1 2 3 4 5 6 9 7 8");
        // The single tap is still in the history after leaving and coming back, so it can still be
        // undone.
        EXPECT_EQ(lines[1], "history 1");
    }
}

TEST_F(BoardScript, NextAfterAWinOpensTheFollowingLevel) {
    auto lines = AnswersOf(
        "classic 3 3\nrun 0.5\nlayout 1 2 3 4 5 6 7 9 8\ntile 8\nprint state\nnext\nrun 0.6\n"
        "print state\nprint history\n");
    ASSERT_EQ(lines.size(), 3u);
    // Printed with no `run` after the press that slides the 8 from cell 8 to cell 7: the win is
    // set at once, while the slide is still under way.
    EXPECT_EQ(lines[0], "state isComplete 1 isBusyMove 1 timeScale 1 gameOver 0");
    EXPECT_EQ(lines[1], "state isComplete 0 isBusyMove 0 timeScale 1 gameOver 0");
    EXPECT_EQ(lines[2], "history 0");
}

TEST_F(BoardScript, RefreshShufflesAnewAndCountsNoMove) {
    auto lines =
        AnswersOf("classic 4 4\nrun 0.5\nprint board\nrefresh\nrun 0.5\nprint board\nprint moves\nprint time\n");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0], lines[1]);
    EXPECT_EQ(lines[2], "moves 0");
    EXPECT_EQ(lines[3], "time 0 countdown 90");
}

TEST_F(BoardScript, MistakesStopTheScriptWithAReason) {
    struct Case {
        const char* script;
        const char* reason;
    } cases[] = {
        {"print board\n", "no board is set up"},
        {"classic 3 3\nlayout 1 2 3\n", "expected 9 arguments"},
        {"classic 3 3\nlayout 1 1 2 3 4 5 6 7 8\n", "not each of 1 to 9 once"},
        {"classic 3 3\ntap 9\n", "from 0 to 8"},
        {"classic 3 3\ncontinue\n", "ButtonContinue is not shown"},
        {"classic 13 13\n", "cannot lay out a 13 x 13 board"},
        {"reward maybe\n", "expected grant or refuse"},
    };
    // The order matters for `print board`: the scripts share a session, so it has to run before a
    // script that sets up a board.
    for (const Case& c : cases) {
        AnswersOf(c.script, kExitBadScript);
        EXPECT_NE(errors.str().find(c.reason), std::string::npos) << c.script << " -> " << errors.str();
    }
}

// The first tap hits the empty cell itself, cell 4. By the second, 61 s have ended the game; cell
// 5 lies beside the empty cell and would slide if the board still took presses.
TEST_F(BoardScript, ATapOnTheHiddenEmptyCellOrAMaskedBoardMovesNothing) {
    auto lines =
        AnswersOf("classic 3 3\nrun 0.5\nlayout 1 2 3 4 9 5 7 8 6\ntap 4\nprint moves\nrun 61\ntap 5\nprint moves\n");
    EXPECT_EQ(lines, (std::vector<std::string>{"moves 0", "moves 0"}));
}
