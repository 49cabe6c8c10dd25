// AppCommandsTest.cpp: pause, focus and quit reach the game as a phone's system sends them: the board in play is
// stored, a kill after that finds it at the next start, and quit ends the script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GameCtrll.h"
#include "progress/RecordParse.h"
#include "tests/sim/ScriptSession.h"

namespace {

struct AppScript : ScriptSession {};

// A returning player in classic level 1, one move made on a known board, 2 s after the move.
const std::string kOneMoveMade =
    "reset\nset int vgfhrgs 1\nset int Tutorial 3\nrestart\nlevel classic 1\nrun 1\n"
    "layout 1 2 3 4 5 6 7 9 8\ntap 4\nrun 2\nprint board\nprint time\n";

}  // namespace

TEST_F(AppScript, APauseOrAFocusLossStoresTheBoardAndAKillAfterItFindsTheBoardAtTheNextStart) {
    for (const char* event : {"pause", "focus lost"}) {
        SCOPED_TRACE(event);
        // `restart` starts the game again without telling the old one anything, as after a kill.
        const std::vector<std::string> lines = AnswersOf(kOneMoveMade + event +
                                                         "\nrun 5\nprint time\nrestart\nlevel classic 1\n"
                                                         "print board\nprint time\nprint moves\n");
        ASSERT_EQ(lines.size(), 6u);
        EXPECT_EQ(lines[0], "board 1 2 3 4 9 6 7 5 8");
        if (std::string(event) == "pause") {
            EXPECT_EQ(lines[2], lines[1]) << "a paused game's clocks stand still";
        }
        EXPECT_EQ(lines[3], lines[0]) << "the board is the one left";
        EXPECT_EQ(lines[4], lines[1]) << "its times are those it had when the event came";
        EXPECT_EQ(lines[5], "moves 0");
    }
}

TEST_F(AppScript, QuitStoresTheBoardAndEndsTheScriptThere) {
    const std::vector<std::string> lines = AnswersOf(kOneMoveMade + "quit\nprint board\nbogus\n");
    ASSERT_EQ(lines.size(), 2u) << "nothing after quit runs";
    EXPECT_TRUE(session->world.IsClosed());
    std::string why;
    auto stored = ParseDataSaveList(session->store.GetString("SaveClassic"), why);
    ASSERT_TRUE(stored) << why;
    ASSERT_EQ(stored->size(), 1u);
    const DataSave& board = stored->front();
    EXPECT_TRUE(board.isSave);
    EXPECT_EQ(board.level, 1);
    EXPECT_EQ(lines[1],
              "time " + std::to_string(board.currentTime) + " countdown " + std::to_string(board.timeCountDown));
    ASSERT_EQ(board.pathMoves.size(), 1u);
    EXPECT_EQ(board.pathMoves.back().puzzleMap, (std::vector<int>{0, 1, 2, 3, 8, 5, 6, 4, 7}));
}

TEST_F(AppScript, FocusNamesWhatHappened) {
    EXPECT_EQ(Run("focus\n"), kExitBadScript);
    EXPECT_EQ(errors.str(), "line 1: expected 1 argument, got 0 (usage: focus lost|gained)\n");
    EXPECT_EQ(Run("focus away\n"), kExitBadScript);
    EXPECT_EQ(errors.str(), "line 1: expected lost or gained, got \"away\" (usage: focus lost|gained)\n");
    EXPECT_EQ(Run("pause now\n"), kExitBadScript);
    EXPECT_EQ(errors.str(), "line 1: expected 0 arguments, got 1 (usage: pause)\n");
}
