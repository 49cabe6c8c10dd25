// ProgressCommandsTest.cpp: the headless host's progress commands: reset, restart, set key and int, print progress
// and save.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <sstream>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "services/BridgeController.h"
#include "sim/CommandRegistry.h"
#include "sim/Script.h"
#include "sim/Session.h"
#include "tests/sim/ScriptSession.h"

namespace {

// The fixed seed makes the random choices of a run repeat, so that output kept from one start can
// be compared with that of a later one.
struct ProgressScript : ScriptSession {
    ProgressScript() : ScriptSession(std::mt19937::default_seed) {}
};

// The text stops after the comma that follows level 1, so it works as a prefix: the levels behind
// it are left open and may change without breaking the test.
const char* kLevelOne =
    "{\"currentLevel\":1,\"childDataClassics\":[{\"level\":1,\"col\":3,\"row\":3,\"bestTime\":0,"
    "\"isDone\":false,\"isUnlock\":true},";

}  // namespace

TEST_F(ProgressScript, ResetStartsAsOnAFirstStart) {
    // Both values go straight into the store before the script runs, so the two "absent" answers
    // below can only come from the reset.
    session->store.SetString("SaveClassic", "[]");
    session->store.SetInt("Sounds", 0);
    ASSERT_EQ(Run("reset\nprint progress classic\nprint progress picture\nprint save classic\nprint key Sounds\n"),
              kExitOk)
        << errors.str();
    // Each print command in the script answers with one line, so the four reads must keep the
    // order of the prints.
    std::istringstream lines(out.str());
    std::string classic, picture, save, sounds;
    std::getline(lines, classic), std::getline(lines, picture), std::getline(lines, save), std::getline(lines, sounds);
    // rfind with position 0 tests whether the text starts with the prefix: it gives 0 on a match
    // and npos otherwise.
    EXPECT_EQ(classic.rfind(kLevelOne, 0), 0u) << classic;
    EXPECT_EQ(picture.rfind("{\"currentLevel\":1,\"childDataPicture\":[{\"level\":1,", 0), 0u) << picture;
    EXPECT_EQ(save, "absent");
    EXPECT_EQ(sounds, "absent");
}

TEST_F(ProgressScript, RestartReadsWhatWasSetAndKeepsDamagedTextAside) {
    ASSERT_EQ(Run("reset\nprint progress classic\n"), kExitOk) << errors.str();
    // The progress of a first start is kept as the reference for what unreadable progress must
    // fall back to after the restart.
    const std::string first = out.str();
    // The saved times add up to the 60 seconds of a level, 9 played and 51 left.
    const std::string stored =
        "[{\"level\":4,\"isSave\":true,\"currentTime\":9,\"timeCountDown\":51,"
        "\"pathMoves\":[{\"beforeEmpty\":8,\"puzzleMap\":[0,1,2,3,4,5,6,8,7]}]}]";
    // The text of set key runs to the end of the line, so values with spaces need no quotes. The
    // restart then reads both keys: the save comes back unchanged, while the damaged record moves
    // to a key ending in ".unreadable" and the progress starts anew.
    ASSERT_EQ(Run("set key SaveClassic " + stored +
                  "\nset key DataPlayerClassic not a record\nrestart\n"
                  "print save classic\nprint progress classic\nprint key DataPlayerClassic.unreadable\n"),
              kExitOk)
        << errors.str();
    EXPECT_EQ(out.str(), stored + "\n" + first + "not a record\n");
    EXPECT_TRUE(log.Contains("\"DataPlayerClassic\" cannot be read", eng::LogLevel::Error));
}

TEST_F(ProgressScript, BadModesAndMissingTextsStopTheScript) {
    struct Case {
        const char* script;
        const char* error;
    } cases[] = {
        {"print progress arcade",
         "line 1: expected classic or picture, got \"arcade\" (usage: print progress "
         "classic|picture)\n"},
        {"print save", "line 1: expected 1 argument, got 0 (usage: print save classic|picture)\n"},
        {"set key Music", "line 1: expected a key name and a text (usage: set key NAME TEXT)\n"},
        {"restart now", "line 1: expected 0 arguments, got 1 (usage: restart)\n"},
        {"set int Tutorial three",
         "line 1: expected a whole number from -2147483648 to 2147483647, got \"three\" (usage: set int NAME N)\n"},
    };
    for (const Case& c : cases) {
        // The comparison below is exact, so the message of the case before must be gone.
        errors.str("");
        EXPECT_EQ(Run(c.script), kExitBadScript) << c.script;
        EXPECT_EQ(errors.str(), c.error);
    }
}

TEST_F(ProgressScript, RestartStartsTheWholeGameAgainWithItsScreensAndAFreshBridge) {
    ASSERT_EQ(Run("reset\nprint screen\n"), kExitOk) << errors.str();
    EXPECT_EQ(out.str(), "play\nplay-interface\ntutorial\nflags swipe 0 classic 1 store 0\n") << "a first start";
    ASSERT_TRUE(BridgeController::instance);
    BridgeController::instance->isCheckFirebase = false;  // as if this first run's services were never checked
    // What the first start stored survives the restart, so this second start opens at home and not
    // in the tutorial.
    ASSERT_EQ(Run("restart\nprint screen\nclick ButtonClassic\nprint screen\n"), kExitOk) << errors.str();
    EXPECT_EQ(out.str(), "home\nflags swipe 0 classic 0 store 0\nmenu-classic\nflags swipe 1 classic 1 store 0\n");
    ASSERT_TRUE(BridgeController::instance);
    EXPECT_TRUE(BridgeController::instance->isCheckFirebase) << "the bridge outlives scene changes, not a restart";
    EXPECT_TRUE(BridgeController::instance->isLoadGameSuccess);
}

TEST_F(ProgressScript, RestartAfterAGameOverStartsWithTheClockRunning) {
    // Running 62 seconds outlasts the 60-second countdown, and the game over leaves the time scale
    // at 0. If the restart kept that scale, the last two seconds would not move the clock and the
    // countdown could not read 59.
    ASSERT_EQ(Run("set int vgfhrgs 1\nset int Tutorial 3\nrestart\nlevel classic 1\nrun 62\nprint state\nrestart\n"
                  "level classic 1\nrun 2\nprint state\nprint time\n"),
              kExitOk)
        << errors.str();
    EXPECT_EQ(out.str(),
              "state isComplete 0 isBusyMove 0 timeScale 0 gameOver 1\n"
              "state isComplete 0 isBusyMove 0 timeScale 1 gameOver 0\ntime 1 countdown 59\n");
}
