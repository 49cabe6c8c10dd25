// ScriptTest.cpp: input scripts and the command line are read exactly, and refused with a reason when malformed.
#include <gtest/gtest.h>

#include "desktop/Options.h"
#include "desktop/Script.h"

namespace desktoptest {
namespace {

using Kind = desktop::ScriptStep::Kind;

// Runs one script through most of the step forms and compares the whole list of steps, so a
// missing, extra or misplaced step fails as well as a wrong frame. Waits add up from frame 0 at 60
// frames a second: 0.5 gives frame 30, 3 frames more give 33, and 1.5 adds 90 to reach 123.
TEST(Script, StepsLandOnTheFramesTheWaitsBeforeThemReach) {
    std::string error;
    auto steps = desktop::ParseScript(
        "# a level\n"
        "click 270 480\n"
        "wait 0.5   # half a second\n"
        "press canvas 540.5 100\n"
        "wait 3 frames\n"
        "release canvas 540.5 100\n"
        "wait 1.5\n"
        "key Escape\n"
        "click ButtonStage\n"
        "shot won-1\n"
        "wait 0\n"
        "quit\n",
        error);
    ASSERT_TRUE(steps) << error;
    // The list is longer than the script's action lines because click becomes a press and a
    // release on one frame, key becomes a key down and a key up, and the parser closes the list
    // with an End step. Comments and waits leave no step of their own, and "wait 0" leaves the
    // frame at 123.
    struct Expect {
        Kind kind;
        long frame;
    } expected[] = {{Kind::Press, 0},     {Kind::Release, 0}, {Kind::Press, 30},  {Kind::Release, 33},
                    {Kind::KeyDown, 123}, {Kind::KeyUp, 123}, {Kind::Press, 123}, {Kind::Release, 123},
                    {Kind::Shot, 123},    {Kind::Quit, 123},  {Kind::End, 123}};
    // The sizes must match before the loop, which indexes expected by the position in steps.
    ASSERT_EQ(steps->size(), std::size(expected));
    for (std::size_t i = 0; i < steps->size(); ++i) {
        EXPECT_EQ((*steps)[i].kind, expected[i].kind) << "step " << i;
        EXPECT_EQ((*steps)[i].frame, expected[i].frame) << "step " << i;
    }
    // A bare pair of numbers is a point in the window, the word canvas makes it a canvas point,
    // and a name in place of the numbers makes it a control, whose name the step carries.
    EXPECT_EQ((*steps)[0].space, desktop::PointSpace::Window);
    EXPECT_EQ((*steps)[2].space, desktop::PointSpace::Canvas);
    EXPECT_FLOAT_EQ((*steps)[2].point.x, 540.5f);
    EXPECT_EQ((*steps)[4].key, eng::Key::Escape);
    EXPECT_EQ((*steps)[6].space, desktop::PointSpace::Control);
    EXPECT_EQ((*steps)[7].name, "ButtonStage");
    EXPECT_EQ((*steps)[8].name, "won-1");
}

// A frame's picture is drawn after its input: a shot written before a click must not show the click.
TEST(Script, InputWrittenAfterAShotOnItsFrameComesOnTheNextFrame) {
    std::string error;
    auto steps = desktop::ParseScript(
        "wait 1\nshot start\nclick 102 462\nwait 0.5\nshot before-last\nshot again\nkey space\nquit\n", error);
    ASSERT_TRUE(steps) << error;
    // The first shot holds frame 60, so the click moves to 61, and the half second is then counted
    // from there: 61 + 30 = 91. Two shots in a row share frame 91, since only input has to move
    // on. The key goes to 92, and quit and the end stay there with it.
    struct Expect {
        Kind kind;
        long frame;
    } expected[] = {{Kind::Shot, 60},    {Kind::Press, 61}, {Kind::Release, 61}, {Kind::Shot, 91}, {Kind::Shot, 91},
                    {Kind::KeyDown, 92}, {Kind::KeyUp, 92}, {Kind::Quit, 92},    {Kind::End, 92}};
    ASSERT_EQ(steps->size(), std::size(expected));
    for (std::size_t i = 0; i < steps->size(); ++i) {
        EXPECT_EQ((*steps)[i].kind, expected[i].kind) << "step " << i;
        EXPECT_EQ((*steps)[i].frame, expected[i].frame) << "step " << i;
    }
}

TEST(Script, AMalformedLineRefusesTheScriptAndNamesTheLine) {
    const char* bad[] = {
        "jump 1 2",
        "click 10",
        "click ten 20",
        "wait",
        "wait -1",
        "wait 2 hours",
        "wait 1.5 frames",
        "key",
        "key hyper",
        "shot",
        "shot ../escape",
        "press 1 2 3",
        "wait nan",
        "keydown f13",
        "type",
        "type 1+2",
        "type 1 2",
        "click Button/Stage",
        "move ButtonStage",
        // Longer than a day: refused, never wrapped into a short wait or none.
        "wait 86400.02",
        "wait 5184001 frames",
        "wait 1e300",
        "wait 9223372036854775808 frames",
        "wait inf",
    };
    for (const char* line : bad) {
        std::string error;
        EXPECT_FALSE(desktop::ParseScript(std::string("wait 1\n") + line + "\n", error)) << line;
        // Calling rfind with position 0 can match only at the start of the text, so this checks a
        // prefix.
        EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << line << " gave: " << error;
    }
}

// The limit holds for one wait, not for the script's sum: two waits of a full day, one in seconds
// and one in frames, bring the key to frame 10368000.
TEST(Script, AWaitOfADayIsTakenWhole) {
    std::string error;
    auto steps = desktop::ParseScript("wait 86400\nclick 1 1\nwait 5184000 frames\nkey space\n", error);
    ASSERT_TRUE(steps) << error;
    EXPECT_EQ((*steps)[0].frame, 5184000);
    EXPECT_EQ((*steps)[2].frame, 2 * 5184000L);
}

TEST(Script, TypedTextIsItsKeysOneAFrameInTheOrderWritten) {
    std::string error;
    auto steps = desktop::ParseScript("type 1-.\nkey a\n", error);
    ASSERT_TRUE(steps) << error;
    // Three typed characters give six steps, and then come the key's down and up and the End step,
    // which makes nine.
    ASSERT_EQ(steps->size(), 9u);
    const eng::Key keys[] = {eng::Key::Num1, eng::Key::Minus, eng::Key::Period};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ((*steps)[2 * i].kind, desktop::ScriptStep::Kind::KeyDown);
        EXPECT_EQ((*steps)[2 * i + 1].kind, desktop::ScriptStep::Kind::KeyUp);
        EXPECT_EQ((*steps)[2 * i].key, keys[i]);
        EXPECT_EQ((*steps)[2 * i].frame, i);
    }
    EXPECT_EQ((*steps)[6].frame, 3) << "the next line comes after the typing";
}

// Steps fall on frames 0, 2 and 4. The player is asked for frames 0 to 4 in turn, so a step handed
// out twice or late would change the counts.
TEST(Script, ThePlayerHandsOutEachStepOnceWhenItsFrameComes) {
    std::string error;
    desktop::ScriptPlayer player(*desktop::ParseScript("press 1 1\nwait 2 frames\nrelease 1 1\nwait 2 frames", error));
    std::vector<std::size_t> counts;
    for (long frame = 0; frame < 5; ++frame) counts.push_back(player.Due(frame).size());
    EXPECT_EQ(counts, (std::vector<std::size_t>{1, 0, 1, 0, 1}));  // the last is the end after the final wait
    EXPECT_TRUE(player.Finished());
}

// A check repeats: its draws start where they always do, unless a seed is given; a player's runs each draw a
// seed of their own from the clock.
TEST(Options, TheRunsSeedIsTheOneGivenFixedForAChecksAndFromTheClockForAPlayer) {
    struct Case {
        std::vector<std::string> args;
        // When this is true the seed below is not compared, because a value from the clock can't
        // be known beforehand; the test asks only that there is one. Otherwise an empty seed means
        // that RunSeed must return none, which holds for a script even without --headless.
        bool isFromClock;
        std::optional<unsigned> seed;
    };
    const std::vector<Case> cases = {
        {{"--seed", "7"}, false, 7u},
        {{"--headless", "--seed", "9"}, false, 9u},
        {{"--headless"}, false, std::nullopt},
        {{"--script", "s.txt"}, false, std::nullopt},
        {{}, true, std::nullopt},
    };
    for (const Case& c : cases) {
        std::string error;
        auto options = desktop::ParseOptions(c.args, error);
        ASSERT_TRUE(options) << error;
        if (c.isFromClock) {
            EXPECT_TRUE(options->RunSeed().has_value()) << "a player's run draws no seed";
        } else {
            EXPECT_EQ(options->RunSeed(), c.seed) << c.args.size();
        }
    }
}

TEST(Options, TheCommandLineIsReadAndMistakesAreRefused) {
    std::string error;
    auto options = desktop::ParseOptions(
        {"--headless", "--script", "s.txt", "--screenshot", "out/run.png", "--screenshot-every", "30", "--frames",
         "600", "--data", "/tmp/d", "--size", "720x1280", "--seed", "7", "--stats", "--level", "120"},
        error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless && options->stats && options->FixedClock());
    EXPECT_EQ(options->scriptPath, "s.txt");
    EXPECT_EQ(options->screenshotPath, "out/run.png");
    EXPECT_EQ(options->screenshotEvery, 30);
    EXPECT_EQ(options->frames, 600);
    EXPECT_EQ(options->dataFolder, "/tmp/d");
    EXPECT_EQ(options->windowWidth, 720);
    EXPECT_EQ(options->windowHeight, 1280);
    EXPECT_EQ(options->seed, 7u);
    EXPECT_EQ(options->level, 120);
    // With no arguments the clock is not fixed, in contrast to the headless, scripted run above.
    EXPECT_FALSE(desktop::ParseOptions({}, error)->FixedClock());

    // The screenshot interval is refused here on its own, though 30 was accepted above beside
    // --screenshot. The two sizes of the right form fail on their range, one too small and one too
    // large.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},        {"--frames", "0"},       {"--frames", "12x"},         {"--size", "540"},
        {"--size", "10x10"}, {"--size", "540x99999"}, {"--screenshot-every", "5"}, {"--seed", "-3"},
        {"--windowed"},      {"--level", "0"},
    };
    for (const auto& args : bad) {
        // Cleared so that the message of an earlier case can't pass for this one's.
        error.clear();
        EXPECT_FALSE(desktop::ParseOptions(args, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

}  // namespace
}  // namespace desktoptest
