// AdCommandsTest.cpp: the ad policy steered and read from a script: a held advertisement and its close, loads
// that fail, the spacing timer, the opening advertisement of a second start, and bad arguments.
#include "tests/sim/ScriptSession.h"

namespace {

using Answers = std::vector<std::string>;

// A returning player: the tutorial of the first start would hold the play screen's controls.
constexpr const char* kReturning = "set int vgfhrgs 1\nset int Tutorial 3\n";

// `ad hold on` keeps an advertisement up until `ad close`, which lets the script run 10 s beneath
// it and find the level still at 0 with 60 left. Between the two `print ads` the rewarded count
// goes from 0 to 1: the one shown was used up, and another is loaded after its close.
TEST_F(ScriptSession, AHeldRewardedAdvertisementPaysOnlyWhenClosedEarned) {
    EXPECT_EQ(AnswersOf(std::string(kReturning) +
                        "level classic 1\nad hold on\nrun 1\nskip\nprint ads\nprint ad-timers\nrun 10\n"
                        "print time\nad close earned\nrun 1\nprint ads\nprint ad-shows\n"),
              (Answers{"ads showing rewarded banner 0 collapsible 1 ready interstitial 1 rewarded 0 "
                       "admob-interstitial 1 app-open 1",
                       "ad-timers since-interstitial 4.93 spacing 20 idle 4.93 idle-after 40 first-shown 0 "
                       "resume-from-ads 1 paused 1 revenue 0",
                       "time 0 countdown 60",
                       "ads showing interstitial banner 0 collapsible 1 ready interstitial 0 "
                       "rewarded 1 admob-interstitial 1 app-open 1",
                       "ad-shows 2", "show rewarded placement -", "show interstitial placement -"}))
        << "the level's clock stands still under the advertisement; the skipped-to level opens behind the start's "
           "first interstitial, held too";
    // This script goes on in the session the first one left. rfind with position 0 matches only at
    // the start of the line, so "12 playable" would not pass.
    EXPECT_EQ(AnswersOf("print level-buttons classic\n")[1].rfind("2 playable", 0), 0u) << "the skip was granted";
}

// `load game` comes first so that a rewarded advertisement is already loaded when the failure is
// set; the failure then falls on the reload after the first skip. The first print, 1 s later, is
// before the 2 s retry, and the further 2.1 s carry the script past it.
TEST_F(ScriptSession, AFailedLoadLeavesNothingToShowUntilItsRetry) {
    EXPECT_EQ(AnswersOf(std::string(kReturning) +
                        "load game\nad next rewarded fail NoFill\nlevel classic 1\nskip\nrun 1\nprint ads\n"
                        "skip\nrun 2.1\nprint ads\n"),
              (Answers{"ads showing none banner 0 collapsible 1 ready interstitial 1 rewarded 0 "
                       "admob-interstitial 1 app-open 1",
                       "ads showing none banner 0 collapsible 1 ready interstitial 1 rewarded 1 "
                       "admob-interstitial 1 app-open 1"}))
        << "the skip used the loaded one; its reload failed, the second skip found none, the retry 2 s later fills";
    // Logged by the second skip, the one that found nothing loaded.
    EXPECT_TRUE(log.Contains("Ad Reward not ready"));
}

// `restart` keeps the store, which is what makes this a second start; the first shows no
// advertisement, as "ad-shows 0" confirms. The hold has to be set before `restart`, or the opening
// advertisement would not stay up to be printed.
TEST_F(ScriptSession, TheSecondStartOpensWithTheAppOpenAdvertisement) {
    EXPECT_EQ(AnswersOf("load game\nprint ad-shows\nad hold on\nrestart\nprint ads\nad close unearned\nrun 3\n"
                        "print ads\nprint screen\n"),
              (Answers{"ad-shows 0",
                       "ads showing app-open banner 0 collapsible 0 ready interstitial 1 rewarded 1 "
                       "admob-interstitial 1 app-open 0",
                       "ads showing none banner 1 collapsible 0 ready interstitial 1 rewarded 1 admob-interstitial 1 "
                       "app-open 1",
                       "home", "flags swipe 0 classic 0 store 0"}))
        << "the loading screen waits under the opening advertisement, then the home screen; its close asks for the "
           "mediation banner";
}

TEST_F(ScriptSession, BadAdArgumentsNameWhatWasExpected) {
    EXPECT_EQ(Run("ad next video fill\n"), kExitBadScript);
    EXPECT_NE(errors.str().find("expected interstitial|rewarded|banner|app-open|admob-interstitial|collapsible"),
              std::string::npos);
    EXPECT_EQ(Run("ad next rewarded fail Lost\n"), kExitBadScript);
    // The argument is valid here. What is missing is an advertisement to close, since loading the
    // game for the first time shows none.
    EXPECT_EQ(Run("load game\nad close earned\n"), kExitBadScript);
    EXPECT_NE(errors.str().find("no full-screen advertisement is on screen"), std::string::npos);
}

}  // namespace
