// ScreenCommandsTest.cpp: the headless host's screen commands, and a whole first game through them: the
// tutorial's win, the menus' states, a level opened from its button and won.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "engine/KeyValueStore.h"
#include "engine/Random.h"
#include "sim/CommandRegistry.h"
#include "sim/Script.h"
#include "sim/Session.h"
#include "tests/sim/ScriptSession.h"

namespace {

// A fixed seed keeps the random parts of these long scripts the same from run to run.
struct ScreenScript : ScriptSession {
    ScreenScript() : ScriptSession(5) {}
};

// Plays the tutorial from loading to its win panel. The pauses of 0.6 seconds let one step finish
// before the next button is clicked, and the closing newline lets callers append commands
// directly.
const char* kTutorialWin = R"(load game
run 1.5
click TutorialStep1
run 0.6
click TutorialStep2
run 0.6
click TutorialStep3
run 2
)";

}  // namespace

TEST_F(ScreenScript, AFirstGameFromTheTutorialToALevelOpenedFromItsButton) {
    ASSERT_EQ(Run(std::string(kTutorialWin) + "print board\nprint screen\nprint sounds\n"), kExitOk) << errors.str();
    // The sounds follow the script: one wood sound for each of the three tutorial steps, then the
    // win.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"board 1 2 3 4 5 6 7 8 9", "play", "play-interface", "win",
                                                 "flags swipe 0 classic 1 store 0",
                                                 "sounds Wood.mp3 Wood.mp3 Wood.mp3 win.mp3"}));

    ASSERT_EQ(Run("click ButtonStage\nprint screen\nprint level-buttons classic\n"), kExitOk) << errors.str();
    std::vector<std::string> lines = Lines();
    // The lines are read by index below, so a short answer has to stop the test here.
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "menu-classic");
    EXPECT_EQ(lines[1], "flags swipe 1 classic 1 store 0");
    EXPECT_EQ(lines[2].substr(0, 9), "1 done - ") << lines[2];
    EXPECT_NE(lines[2].find("preview 1 2 3 4 5 6 7 8"), std::string::npos) << lines[2];
    // The label changes with the state: a playable level is written with a capital X and a locked
    // one with a small x.
    EXPECT_EQ(lines[3], "2 playable 3 X 3 -");
    EXPECT_EQ(lines[4], "3 locked 3 x 3 -");
    // Two lines describe the screen and one follows for each of the 120 levels, so level n stands
    // at index n + 1.
    EXPECT_EQ(lines.size(), 2u + 120u);

    // Level 2 is laid out one slide from solved and won by moving tile 8, after which the game
    // returns home and the list shows the result.
    ASSERT_EQ(
        Run("click LevelClassic2\nprint screen\nlayout 1 2 3 4 5 6 7 9 8\ntile 8\nrun 2\nclick ButtonBackHomeInGame\n"
            "print screen\nprint level-buttons classic\n"),
        kExitOk)
        << errors.str();
    lines = Lines();
    EXPECT_EQ(lines[0], "play");
    EXPECT_EQ(lines[4], "home");
    EXPECT_EQ(lines[7].substr(0, 7), "2 done ") << lines[7];
    EXPECT_EQ(lines[8], "3 playable 3 X 3 -");
    ASSERT_EQ(Run("print key vgfhrgs\n"), kExitOk);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"1"}));
}

TEST_F(ScreenScript, TheHomeLabelFollowsTheCurrentLevel) {
    // Printing the sounds also empties their list; the tutorial's sounds are printed here so that
    // the next print holds button clicks alone.
    ASSERT_EQ(Run(std::string(kTutorialWin) + "print sounds\n"), kExitOk) << errors.str();
    ASSERT_EQ(Run("click ButtonBackHomeInGame\nclick ButtonSetting\nclick ButtonSetSounds\nprint sounds\n"
                  "print key Sounds\nclick ButtonCloseSetting\nprint screen\n"),
              kExitOk)
        << errors.str();
    // Three clicks come before the print and three sounds are listed, so the click that turns the
    // sounds off is still heard itself.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"sounds Button.mp3 Button.mp3 Button.mp3", "0", "home",
                                                 "flags swipe 0 classic 0 store 0"}));
}

TEST_F(ScreenScript, SwipesTurnTheClassicTabsAndCoveredOrMissingButtonsAreRefused) {
    // A refused command stops the script, and Run returns 2.
    ASSERT_EQ(Run("load game\nclick ButtonClassic\n"), 2) << "the tutorial's mask covers every button";
    EXPECT_NE(errors.str().find("no button ButtonClassic is shown"), std::string::npos) << errors.str();
    // The tutorial script loads the game anew, so the refusal above leaves nothing behind. Level
    // 40 is on the second page and cannot be clicked while the first one is in view.
    ASSERT_EQ(Run(std::string(kTutorialWin) + "click ButtonStage\nrun 1\nclick LevelClassic40\n"), 2);
    EXPECT_NE(errors.str().find("out of view"), std::string::npos) << errors.str();
    ASSERT_EQ(Run("swipe left\nrun 1\nclick LevelClassic40\nprint screen\n"), kExitOk) << errors.str();
    EXPECT_EQ(Lines().front(), "play") << "a locked level opens after the granted reward";
    ASSERT_EQ(Run("swipe up\n"), 2);
    ASSERT_EQ(Run("print level-buttons photos\n"), 2);
}

// A press on a level button, whatever column it stands in, never turns the page; leaving the level, or going
// home and back, finds the menu on the page the player left it on.
TEST_F(ScreenScript, TheClassicMenuStaysOnThePageThePlayerLeftItOn) {
    // The tab is printed four times: after leaving a level and after a trip home, first from level
    // 3 on page 0 and then from level 33 on page 1.
    ASSERT_EQ(Run(std::string(kTutorialWin) +
                  "click ButtonStage\nrun 1\nclick LevelClassic3\nrun 1\nclick ButtonStage\nrun 1\nprint tab classic\n"
                  "click ButtonBackHome\nclick ButtonClassic\nrun 1\nprint tab classic\n"
                  "swipe left\nrun 1\nclick LevelClassic33\nrun 1\nclick ButtonStage\nrun 1\nprint tab classic\n"
                  "click ButtonBackHome\nclick ButtonClassic\nrun 1\nprint tab classic\n"),
              kExitOk)
        << errors.str();
    // One page is 1620 wide, so the strip stands at 0 for the first page and at -1620 for the
    // second.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"tab 0 strip 0 title Easy", "tab 0 strip 0 title Easy",
                                                 "tab 1 strip -1620 title Medium", "tab 1 strip -1620 title Medium"}));
}

// The back key steps back from every screen and panel: nothing during the tutorial, the win and a level to the
// menu, a menu and the panels to home, and on the home screen the question before quitting, which it closes.
TEST_F(ScreenScript, EscapeStepsBackFromEveryScreenAndAsksBeforeQuittingAtHome) {
    ASSERT_EQ(Run("load game\nrun 1.5\nkey escape\nprint screen\n"), kExitOk) << errors.str();
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{"play", "play-interface", "tutorial", "flags swipe 0 classic 1 store 0"}));
    const std::vector<std::string> menu = {"menu-classic", "flags swipe 1 classic 1 store 0"};
    const std::vector<std::string> home = {"home", "flags swipe 0 classic 0 store 0"};
    struct Step {
        const char* script;
        std::vector<std::string> screen;
    };
    // The steps share one session and each begins on the screen where the one before ended, so
    // they cannot be reordered or run alone. The first finishes the tutorial left open above. The
    // last runs 62 seconds, past the 60-second countdown, so that escape is also tried after a
    // game over.
    const Step steps[] = {
        {"click TutorialStep1\nrun 0.6\nclick TutorialStep2\nrun 0.6\nclick TutorialStep3\nrun 2\nkey escape\nrun "
         "0.5\n",
         menu},
        {"click LevelClassic2\nrun 1\nkey escape\nrun 0.5\n", menu},
        {"key escape\n", home},
        {"key escape\n", {"home", "quit", "flags swipe 0 classic 0 store 0"}},
        {"key escape\n", home},
        {"click ButtonSetting\nkey escape\n", home},
        {"click ButtonPhoto\nkey escape\n", home},
        {"click ButtonPicture\nrun 0.5\nkey escape\n", home},
        {"click ButtonClassic\nrun 1\nclick LevelClassic2\nrun 62\nkey escape\nrun 0.5\n", menu},
    };
    for (const Step& step : steps) {
        ASSERT_EQ(Run(std::string(step.script) + "print screen\n"), kExitOk) << step.script << errors.str();
        EXPECT_EQ(Lines(), step.screen) << step.script;
    }
    // A key name the host does not know stops the script.
    ASSERT_EQ(Run("key hyper\n"), 2);
}

TEST_F(ScreenScript, ThePictureTabsTurnOnTheirButtonsAndALevelOfTheSecondPlaysItsOwnPicture) {
    // The same swipe that turns the classic pages must do nothing here. Tab buttons count from 0,
    // so ButtonTab1 opens the second page.
    ASSERT_EQ(Run(std::string(kTutorialWin) +
                  "click ButtonBackHomeInGame\nclick ButtonPicture\nrun 0.5\nswipe left\nrun 1\nprint tab picture\n"
                  "click ButtonTab1\nrun 1\nprint tab picture\nprint level-buttons picture\n"),
              kExitOk)
        << errors.str();
    std::vector<std::string> lines = Lines();
    // Two tab lines and 20 levels make 22, so level n is again at index n + 1.
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[0], "tab 0 strip 0 title Nature") << "a swipe turns no picture page";
    EXPECT_EQ(lines[1], "tab 1 strip -1620 title Patterns");
    EXPECT_EQ(lines[2], "1 playable 3 X 3 -");
    EXPECT_EQ(lines[3], "2 locked 3 x 3 -");
    EXPECT_EQ(lines[21], "20 locked 11 x 12 -");

    // The level is played for three seconds before the winning slide, and its clock gives a best
    // time of 2. The picture is printed before and after going on to the next level.
    ASSERT_EQ(Run("click LevelPicture1\nprint picture\nrun 3\nlayout 1 2 3 4 5 6 7 9 8\ntile 8\nrun 2\n"
                  "print key DataPlayerPicture\nclick ButtonNextLevel\nrun 1\nprint picture\n"),
              kExitOk)
        << errors.str();
    lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "picture tab 1 level 1");
    // Winning level 1 must record its time and also unlock level 2, which has no time of its own
    // yet.
    EXPECT_NE(lines[1].find("{\"level\":1,\"col\":3,\"row\":3,\"bestTime\":2,\"isDone\":true,\"isUnlock\":true},"
                            "{\"level\":2,\"col\":3,\"row\":3,\"bestTime\":0,\"isDone\":false,\"isUnlock\":true}"),
              std::string::npos)
        << lines[1];
    EXPECT_EQ(lines[1].rfind("{\"currentLevel\":2,", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2], "picture tab 1 level 2") << "the next level stays on the page";

    // The last command is refused on purpose, as there is no photos tab to print. The run
    // therefore returns 2, while the answers printed before it can still be checked.
    ASSERT_EQ(Run("click ButtonBackHomeInGame\nclick ButtonPicture\nrun 1\nprint tab picture\n"
                  "print level-buttons picture\nprint tab classic\nprint tab photos\n"),
              2);
    lines = Lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "tab 0 strip 0 title Nature") << "from home the menu opens on its first page";
    // The level was won on the Patterns page but shows as done on Nature too, because the pages
    // share one progress record. The stored best time of 2 reads 00:02.
    EXPECT_EQ(lines[1], "1 done - 00:02") << "done on every page";
    EXPECT_EQ(lines.back(), "tab 0 strip 0 title Easy");
    EXPECT_NE(errors.str().find("expected classic or picture"), std::string::npos) << errors.str();
}
