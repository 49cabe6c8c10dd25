// DisplaysTest.cpp: the time format, the count-down bar with its colours and the game over at zero, the size
// text, and the win panel's fade in and out.
#include "engine/Render.h"
#include "tests/screens/ScreenFixture.h"

// Whole hours are dropped rather than shown, so 3600 reads 00:00 and 3725, which is 62 minutes and
// 5 seconds, reads 02:05 just as 125 does. A negative time reads as zero instead of showing a
// minus sign.
TEST(TimeText, ShowsMinutesWithinTheHourAndSecondsInTwoDigitsEach) {
    struct Case {
        int sec;
        const char* text;
    };
    for (const Case& c : {Case{0, "00:00"}, Case{7, "00:07"}, Case{59, "00:59"}, Case{60, "01:00"}, Case{125, "02:05"},
                          Case{3599, "59:59"}, Case{3600, "00:00"}, Case{3725, "02:05"}, Case{-3, "00:00"}})
        EXPECT_EQ(HomeCtrll::ConverIntToStringTime(c.sec), c.text) << c.sec;
}

namespace {

// Each test starts as a returning player with the play screen already switched on, so the
// count-down, size text and win panel can be driven directly without opening a level through a
// menu.
struct Displays : ScreenFixture {
    void SetUp() override {
        ScreenFixture::SetUp();
        LoadReturningGame();
        Home().ActiveUI_GamePlay(true);
    }
};

}  // namespace

TEST_F(Displays, TheCountDownBarFillsAndColoursByTheTimeLeft) {
    struct Case {
        int sec, maxSec;
        bool isSmooth;
        float fill;
        eng::Color color;
    };
    // The scene's three colours, high to low, distinct from each other.
    const eng::Color green = Home().colorCountDownHigh, yellow = Home().colorCountDownMid,
                     red = Home().colorCountDownLow;
    // If two of the colours were equal, a bar in the wrong band could still pass, so the scene
    // itself is checked first.
    ASSERT_FALSE(green == yellow || yellow == red || green == red);
    // The expected fill is sec / maxSec, or (sec - 1) / maxSec when smooth: 30 of 100 gives 0.29.
    // The pairs 69 and 68, and 29 and 28, sit on both sides of the two colour changes, so moving
    // either threshold by a hundredth breaks a case.
    const std::vector<Case> cases = {
        {100, 100, true, 0.99f, green},  // the smooth bar shows one second less than the text
        {100, 100, false, 1, green},     {69, 100, false, 0.69f, green}, {68, 100, false, 0.68f, yellow},
        {29, 100, false, 0.29f, yellow}, {28, 100, false, 0.28f, red},   {30, 100, true, 0.29f, yellow},
    };
    eng::UiImage& bar = *Home().processCountDownTime;
    for (const Case& c : cases) {
        Home().DisplayCountDownTimeInGame(c.sec, c.maxSec, c.isSmooth);
        EXPECT_EQ(Home().textCountDownTimeInGame->text, HomeCtrll::ConverIntToStringTime(c.sec));
        // The smooth bar glides to its value and gets just over a second to arrive; the other one
        // is read after a few frames.
        Seconds(c.isSmooth ? 1.05 : 0.05);
        EXPECT_NEAR(bar.fillAmount, c.fill, 1e-5) << c.sec << "/" << c.maxSec;
        EXPECT_NEAR(bar.color.r, c.color.r, 1e-5) << c.sec << "/" << c.maxSec;
        EXPECT_NEAR(bar.color.g, c.color.g, 1e-5) << c.sec << "/" << c.maxSec;
        EXPECT_NEAR(bar.color.b, c.color.b, 1e-5) << c.sec << "/" << c.maxSec;
    }
    // No case above reached zero, so the game clock must still run at its normal rate.
    EXPECT_EQ(world->time.timeScale, 1);
}

TEST_F(Displays, ZeroSecondsLeftStopsTheGameClockAndOpensTheGameOverPanel) {
    Game().SetCurrentLevel(1);
    Game().InitLevel({nullptr, 3, 3});
    Frames(2);
    // No frame runs between this call and the checks: the call itself must stop the clock and open
    // the panel, without waiting for a later update.
    Home().DisplayCountDownTimeInGame(0, 90, false);
    EXPECT_EQ(world->time.timeScale, 0);
    EXPECT_TRUE(Game().IsGameOverShown());
}

TEST_F(Displays, TheSizeTextNamesColumnsThenRows) {
    // The two numbers differ, so swapped columns and rows would show up as "6 x 4".
    Home().DisplayColRowInGame(4, 6);
    EXPECT_EQ(Home().textColRowInGame->text, "4 x 6");
}

TEST_F(Displays, TheWinPanelFadesInAfterItsDelayAndIsLeftTransparentWhenHidden) {
    HomeCtrll& home = Home();
    // The times are one hour apart and therefore share the same text, since the format leaves
    // hours out.
    Home().DisplayInfoWin(125, 3725);
    EXPECT_EQ(home.textTimeWin->text, "02:05");
    EXPECT_EQ(home.textBestTimeWin->text, "02:05");
    struct Case {
        const char* what;
        bool isClassic;
        double delay;
    };
    // The third case opens the panel again after two full rounds of showing and hiding, so
    // anything a fade leaves behind would spoil its start.
    for (const Case& c : {Case{"classic", true, 0.8}, Case{"picture", false, 1.8}, Case{"classic again", true, 0.8}}) {
        // The mode has to be set before the panel opens, because the length of the wait depends on
        // it.
        TouchCtrll::instance->isClassicMode = c.isClassic;
        home.ActiveUI_Win(true);
        EXPECT_TRUE(Shown(home.objUI_Win)) << c.what;
        EXPECT_TRUE(Shown(home.objBaseNextLevel)) << c.what;
        EXPECT_FALSE(Shown(home.objNextLevelCamOrStore)) << c.what;
        Seconds(c.delay);
        EXPECT_FLOAT_EQ(home.textTitleWin->color.a, 0) << c.what << ": still waiting for its delay";
        // Together with the check before it, this brackets the fade: in classic mode it is still
        // fully transparent at 0.8 s and complete by 1.4 s, in picture mode 1.8 s and 2.4 s.
        Seconds(0.6);
        for (eng::UiText* text : {home.textTitleWin, home.testNextLevel, home.textTimeWin, home.textBestTimeWin})
            EXPECT_FLOAT_EQ(text->color.a, 1) << c.what;
        for (eng::UiImage* image : home.UI_Win) EXPECT_FLOAT_EQ(image->color.a, 1) << c.what;
        // The backdrop stops at a partial alpha, unlike the texts and images, which become fully
        // opaque.
        EXPECT_FLOAT_EQ(home.parentUI_Win->color.a, 0.588f) << c.what;
        home.ActiveUI_Win(false);
        EXPECT_TRUE(Shown(home.objUI_Win)) << c.what << ": hidden once its fade ends";
        Frames(2);
        EXPECT_FALSE(Shown(home.objUI_Win)) << c.what;
        // Every part must be back at zero, or the next opening would show it at once instead of
        // after the delay.
        for (eng::UiText* text : {home.textTitleWin, home.testNextLevel, home.textTimeWin, home.textBestTimeWin})
            EXPECT_FLOAT_EQ(text->color.a, 0) << c.what;
        EXPECT_FLOAT_EQ(home.parentUI_Win->color.a, 0) << c.what;
    }
}

TEST_F(Displays, HidingTheWinPanelBeforeItsFadeBeganKeepsItTransparent) {
    HomeCtrll& home = Home();
    TouchCtrll::instance->isClassicMode = true;
    home.ActiveUI_Win(true);
    // Still inside the classic delay of 0.8 s, so the fade-in is pending and nothing has become
    // visible yet.
    Seconds(0.2);
    home.ActiveUI_Win(false);
    // Runs to 2.2 s after the opening, well beyond the 1.4 s by which an uncancelled fade-in would
    // have finished.
    Seconds(2);
    EXPECT_FALSE(Shown(home.objUI_Win));
    EXPECT_FLOAT_EQ(home.textTitleWin->color.a, 0) << "the fade-in that was still waiting must not run";
}

TEST_F(Displays, APhotoPuzzleWinOffersANewPhotoInsteadOfTheNextLevel) {
    HomeCtrll& home = Home();
    TouchCtrll::instance->isStoreMode = true;
    home.ActiveUI_Win(true);
    EXPECT_FALSE(Shown(home.objBaseNextLevel));
    EXPECT_TRUE(Shown(home.objNextLevelCamOrStore));
    // The photo text keeps the longer wait: transparent at 1.7 s and opaque by 2.5 s.
    Seconds(1.7);
    EXPECT_FLOAT_EQ(home.textCamOrStore->color.a, 0);
    Seconds(0.8);
    EXPECT_FLOAT_EQ(home.textCamOrStore->color.a, 1);
}

TEST_F(Displays, TheWinEffectPlaysAndStopsWithItsChildren) {
    HomeCtrll& home = Home();
    const auto effects = home.effectWin->GetNode().GetComponentsInChildren<eng::ParticleEffect>(true);
    // With a single effect the loops below would say nothing about the children, so at least two
    // are required.
    ASSERT_GE(effects.size(), 2u);
    home.ActiveEffectWin(true);
    for (const eng::ParticleEffect* effect : effects) EXPECT_TRUE(effect->IsPlaying());
    home.ActiveEffectWin(false);
    for (const eng::ParticleEffect* effect : effects) EXPECT_FALSE(effect->IsPlaying());
}
