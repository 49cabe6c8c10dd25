// LevelCommandsTest.cpp: the progress a first start stores and a won level leaves, read through the headless
// host's level, leave and print progress commands, and the commands' refusals.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "board/GameCtrll.h"
#include "engine/KeyValueStore.h"
#include "engine/Random.h"
#include "engine/TextResource.h"
#include "screens/MenuPicture.h"
#include "screens/SourcePictures.h"
#include "sim/CommandRegistry.h"
#include "sim/Script.h"
#include "sim/Session.h"
#include "tests/sim/ScriptSession.h"

namespace {

using Json = nlohmann::ordered_json;

// Plays levels by script and checks the progress and saved boards that the print commands give
// back as JSON text. Lines() holds the answers of the latest Run, while the store and the level in
// play carry over from one Run to the next within a test, so later scripts build on earlier ones.
// Expected progress is made from the shipped list, with the few fields a win should change edited
// in. Scripts that begin with kReturning skip the first start, and its reset clears what earlier
// scripts stored.
struct LevelScript : ScriptSession {
    LevelScript() : ScriptSession(7) {}
};

// The ordered JSON type keeps members in the order of the text, where the plain one would sort
// them by name. That is what lets dump() be compared with stored progress as a string, and parsing
// first drops any difference in white space.
Json ShippedList() { return Json::parse(*eng::LoadTextResource("DataClassic")); }

// Gives the names in stored order, so comparing two lists checks the order of the fields as well
// as their presence.
std::vector<std::string> MemberNames(const Json& object) {
    std::vector<std::string> names;
    for (const auto& member : object.items()) names.push_back(member.key());
    return names;
}

// The order counts here: it is compared as a list with what MemberNames returns.
const std::vector<std::string> kEntryFields{"level", "col", "row", "bestTime", "isDone", "isUnlock"};

// A returning player's start: the first start and its tutorial are behind them.
const char* kReturning = "reset\nset int vgfhrgs 1\nset int Tutorial 3\nrestart\n";

}  // namespace

TEST_F(LevelScript, AnEmptyStoreStartsWithTheShippedClassicListAtLevelOneInFieldOrder) {
    ASSERT_EQ(Run("reset\nprint progress classic\n"), kExitOk) << errors.str();
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    // This compares the stored text exactly, so number formats and spacing count too.
    EXPECT_EQ(lines[0], "{\"currentLevel\":1,\"childDataClassics\":" + ShippedList().dump() + "}");
    const Json stored = Json::parse(lines[0]);
    EXPECT_EQ(MemberNames(stored), (std::vector<std::string>{"currentLevel", "childDataClassics"}));
    const Json& entries = stored["childDataClassics"];
    ASSERT_EQ(entries.size(), 120u);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(MemberNames(entries[i]), kEntryFields) << "entry " << i;
        // Levels count from 1 and entries from 0, so entry 0 is level 1 and the last, entry 119,
        // is level 120.
        EXPECT_EQ(entries[i]["level"], i + 1);
    }
}

// Two ways of winning must store the same thing. In the second, the layout has the empty cell (9)
// at cell 7 and tile 8 at cell 8, so tapping cell 8 slides the tile left and solves the board.
TEST_F(LevelScript, WinningLevelOneMovesTheCurrentLevelStoresTheBestTimeAndUnlocksLevelTwo) {
    struct Way {
        const char* name;
        std::string script;
    } ways[] = {
        {"the tutorial's three presses on a first start",
         "reset\nrun 1.5\nclick TutorialStep1\nrun 0.6\nclick TutorialStep2\nrun 0.6\nclick TutorialStep3\nrun 2\n"},
        {"a layout and a tap on the level opened by a returning player",
         std::string(kReturning) + "level classic 1\nrun 4.5\nlayout 1 2 3 4 5 6 7 9 8\ntap 8\nrun 2\n"},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // The four print commands answer with one line each, and the indexes below follow their
        // order: state, time, progress, save.
        ASSERT_EQ(Run(way.script + "print state\nprint time\nprint progress classic\nprint save classic\n"), kExitOk)
            << errors.str();
        const std::vector<std::string> lines = Lines();
        ASSERT_EQ(lines.size(), 4u);
        ASSERT_EQ(lines[0].rfind("state isComplete 1 ", 0), 0u) << lines[0];
        int seconds = -1;
        ASSERT_EQ(std::sscanf(lines[1].c_str(), "time %d", &seconds), 1) << lines[1];
        // A clock that never ran would read 0 and make the best time check below prove little.
        EXPECT_GT(seconds, 1);

        const Json stored = Json::parse(lines[2]);
        EXPECT_EQ(stored["currentLevel"], 2);
        // The edits overwrite members that the entries already have, which keeps their places, so
        // the dump still lines up with the stored text. Entry 0 is level 1 and entry 1 is level 2.
        Json expected = ShippedList();
        expected[0]["bestTime"] = seconds;
        expected[0]["isDone"] = true;
        expected[1]["isUnlock"] = true;
        EXPECT_EQ(stored["childDataClassics"].dump(), expected.dump()) << "only levels 1 and 2 change";
        // A won level keeps its entry in the save list, but with no board to resume: isSave is
        // false and the moves are empty.
        EXPECT_EQ(lines[3], "[{\"level\":1,\"isSave\":false,\"currentTime\":0,\"timeCountDown\":0,\"pathMoves\":[]}]");

        // What was stored is what the next start finds.
        ASSERT_EQ(Run("restart\nprint progress classic\n"), kExitOk) << errors.str();
        EXPECT_EQ(Lines(), (std::vector<std::string>{lines[2]}));
    }
}

// One level goes through three scripts: opened, left half played and reopened, then won. The
// scripts depend on each other, since the last one plays on from the board the second one
// restored.
TEST_F(LevelScript, APictureLevelOpensWithItsOwnPictureAndIsStoredAndWonInItsOwnMode) {
    ASSERT_EQ(Run(std::string(kReturning) + "level picture 1\nprint screen\n"), kExitOk) << errors.str();
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{"play", "play-interface", "countdown", "flags swipe 0 classic 0 store 0"}));
    ASSERT_TRUE(GameCtrll::instance && MenuPicture::instance);
    const SourcePicture* source = MenuPicture::instance->GetSourcePicture(1, MenuPicture::instance->currentIndexTab);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->Name().rfind("1-", 0), 0u) << source->Name();
    // Comparing the pointers checks that the level uses the very same picture object, not an equal
    // copy.
    EXPECT_EQ(GameCtrll::instance->currentLevelInfo.pictureSource.get(), source->Picture().get());
    EXPECT_EQ(GameCtrll::instance->currentLevel, 1);

    // Tap 6 slides tile 7 right into the empty cell 7, which takes the board one move further from
    // solved and leaves the empty cell at 6. That board is easy to tell from the solved one when
    // the level is opened again.
    ASSERT_EQ(Run("run 1\nlayout 1 2 3 4 5 6 7 9 8\ntap 6\nrun 0.5\nprint board\nleave\nprint save picture\n"
                  "print save classic\nlevel picture 1\nprint board\n"),
              kExitOk)
        << errors.str();
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "board 1 2 3 4 5 6 9 7 8");
    EXPECT_EQ(lines[1].rfind("[{\"level\":1,\"isSave\":true,", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2], "absent") << "a picture level's board is not a classic one";
    // The board printed after reopening must match the one printed before leaving.
    EXPECT_EQ(lines[3], lines[0]);

    // The restored row reads 9 7 8: tap 7 brings tile 7 back to cell 6 and tap 8 brings tile 8 to
    // cell 7, which solves it.
    ASSERT_EQ(Run("run 1\ntap 7\nrun 0.5\ntap 8\nrun 3\nprint time\nprint best\nprint progress picture\n"
                  "print progress classic\n"),
              kExitOk)
        << errors.str();
    const std::vector<std::string> won = Lines();
    ASSERT_EQ(won.size(), 4u);
    int seconds = -1;
    ASSERT_EQ(std::sscanf(won[0].c_str(), "time %d", &seconds), 1) << won[0];
    // This is the level's first win, so its time is also the best time.
    EXPECT_EQ(won[1], "best " + std::to_string(seconds));
    // Only the start of the list is compared: level 1 done with its time and level 2 unlocked but
    // not played. The closing comma shows that more levels follow.
    EXPECT_EQ(won[2].rfind("{\"currentLevel\":2,\"childDataPicture\":[{\"level\":1,\"col\":3,\"row\":3,\"bestTime\":" +
                               std::to_string(seconds) +
                               ",\"isDone\":true,\"isUnlock\":true},{\"level\":2,\"col\":3,\"row\":3,\"bestTime\":0,"
                               "\"isDone\":false,\"isUnlock\":true},",
                           0),
              0u)
        << won[2].substr(0, 300);
    EXPECT_EQ(won[3], "{\"currentLevel\":1,\"childDataClassics\":" + ShippedList().dump() + "}")
        << "the classic progress is not touched";
}

TEST_F(LevelScript, OpeningALevelWhileAnotherIsInPlayLeavesThatOneFirstAndStoresItsBoard) {
    ASSERT_EQ(Run(std::string(kReturning) +
                  "level classic 1\nrun 1\nlayout 1 2 3 4 5 6 7 9 8\ntap 6\nrun 0.5\n"
                  "level picture 1\nprint screen\nprint save classic\nlevel classic 1\nprint board\n"),
              kExitOk)
        << errors.str();
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[3], "flags swipe 0 classic 0 store 0");
    EXPECT_EQ(lines[4].rfind("[{\"level\":1,\"isSave\":true,", 0), 0u) << lines[4];
    EXPECT_EQ(lines[5], "board 1 2 3 4 5 6 9 7 8");
}

// Level 121 lies inside the accepted number range but past the 120 shipped levels, so it gets a
// different refusal from level 0.
TEST_F(LevelScript, LevelsThatCannotBeOpenedAndALeaveWithoutALevelAreRefused) {
    struct Case {
        std::string script;
        const char* error;
    } cases[] = {
        {"level arcade 1", "expected classic or picture, got \"arcade\" (usage: level classic|picture N)"},
        {"level classic 0", "expected a whole number from 1 to 100000, got \"0\""},
        {"level classic 121", "there is no classic level 121"},
        {"level classic 2", "the classic level 2 is locked"},
        {"level picture 2", "the picture level 2 is locked"},
        {"level classic", "expected 2 arguments, got 1"},
        {"leave", "no level is in play"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(std::string(kReturning) + c.script + "\n"), kExitBadScript) << c.script;
        EXPECT_NE(errors.str().find("line 5: " + std::string(c.error)), std::string::npos) << errors.str();
    }
}
