// HandlersTest.cpp: the buttons of the screens: where each leads, through which advertisement, with which
// sound and vibration; and the settings panel's toggles with their stored values.
#include "platform/AudioSource.h"
#include "screens/ChildLevelClassic.h"
#include "sound_clock/SoundMusicController.h"
#include "tests/screens/ScreenFixture.h"

namespace {

struct Handlers : ScreenFixture {
    // A returning player in classic level `level`, opened from its menu button, sounds and vibrations cleared.
    void PlayClassic(int level) {
        LoadReturningGame();
        Home()._click_Classic();
        // Levels count from 1 and the list of buttons from 0.
        MenuClassic::instance->childLevelClassics[level - 1]->_click_Play(false);
        Seconds(0.5);
        TakeSounds();
        TakeVibrations();
    }
    // One tile press that moves, so that the level has something to store when it is left.
    void MoveOnce() {
        const int empty = Game().GetIndexEmpty();
        // Picks a neighbour in the same row: the left one, or the right one when the gap is in the
        // first column. With three columns a gap at 3 gives 4, and a gap at 8 gives 7. Without the
        // column test, 3 would give 2, which lies at the end of the row above.
        const int beside = empty % Game().Col() == 0 ? empty + 1 : empty - 1;
        std::vector<int> map = Game().GetBoard().PuzzleMap();
        // The map turns the board position into the index of the tile lying there, which is what
        // the lookup takes.
        Game().GetCubeCtrll(map[beside])->ClickJigsaw();
        Seconds(0.3);
        // A fatal check inside a helper ends only the helper, not the test that called it; the
        // test is still marked as failed.
        ASSERT_EQ(Game().move_count, 1);
    }
};

}  // namespace

TEST_F(Handlers, SkippingNeedsTheRewardAndThenOpensTheNextLevelUnlocked) {
    PlayClassic(1);
    // The refusal comes first, in the same level, so that the later success can only be due to the
    // granted reward.
    ads->isGrant = false;
    ASSERT_TRUE(Click("ButtonSkipLevel"));
    Seconds(1);
    EXPECT_EQ(Game().currentLevel, 1) << "a refused reward leaves the player in the level";
    EXPECT_EQ(ads->RewardedPlacements().size(), 1u);
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"Button.mp3"}));
    EXPECT_EQ(TakeVibrations(), 1);

    ads->isGrant = true;
    ASSERT_TRUE(Click("ButtonSkipLevel"));
    Seconds(1);
    EXPECT_EQ(Game().currentLevel, 2);
    // The list is never cleared, so the count covers both presses: one refused request and one
    // granted.
    EXPECT_EQ(ads->RewardedPlacements().size(), 2u)
        << "the skipped-to level opens behind an interstitial, not a second reward";
    EXPECT_TRUE(GameManager::instance->GetChildDataClassic(2)->isUnlock);
    EXPECT_FALSE(GameManager::instance->GetChildDataClassic(1)->isDone) << "a skipped level is not done";
    EXPECT_TRUE(Shown(Home().objGamePlay));
}

TEST_F(Handlers, LeavingALevelStoresItsBoardAndReturnsToTheMenuOfItsMode) {
    PlayClassic(1);
    // A level without a move has nothing to store, so the check on the saved data would fail
    // without this one.
    MoveOnce();
    TakeSounds();
    ASSERT_TRUE(Click("ButtonStage"));
    EXPECT_TRUE(Shown(Home().objUI_MenuClassic));
    EXPECT_FALSE(Shown(Home().objGamePlay));
    EXPECT_TRUE(GameManager::instance->isExistDataSave(true, 1)) << "the left level's board is stored";
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"Button.mp3"}));

    // From here the modes are set by hand and the handler is called directly, because only the
    // choice of destination matters.
    TouchCtrll::instance->isClassicMode = false;
    Home()._click_Stage();
    EXPECT_TRUE(Shown(Home().objUI_MenuPicture)) << "a picture level returns to the picture menu";
    // The classic flag is still false, which alone would lead to the picture menu: the photo mode
    // has to take precedence.
    TouchCtrll::instance->isStoreMode = true;
    Home()._click_Stage();
    EXPECT_TRUE(Shown(Home().objUI_Home)) << "a photo puzzle returns to the home screen";
}

TEST_F(Handlers, BackHomeFromALevelStoresItsBoard) {
    PlayClassic(1);
    MoveOnce();
    ASSERT_TRUE(Click("ButtonBackHomeInGame"));
    EXPECT_TRUE(Shown(Home().objUI_Home));
    EXPECT_TRUE(GameManager::instance->isExistDataSave(true, 1));
}

// However a win is left, the next level opens without the last win's effect bursting over it.
TEST_F(Handlers, EveryWayOutOfAWinEndsItsEffect) {
    const char* ways[] = {"ButtonBackHomeInGame", "ButtonStage", "ButtonNextLevel"};
    for (const char* way : ways) {
        PlayClassic(1);
        WinLevel();
        // Without an effect that is playing, the checks after the click would pass for no reason.
        ASSERT_TRUE(Home().effectWin->IsPlaying()) << way;
        ASSERT_TRUE(Click(way)) << way;
        EXPECT_FALSE(Home().effectWin->IsPlaying()) << way;
        // Two of the ways end on a menu, so the next level is opened by call; the effect must stay
        // silent there too, children included.
        MenuClassic::instance->NextLevel(2, false, true);
        Seconds(1);
        for (const eng::ParticleEffect* effect :
             Home().effectWin->GetNode().GetComponentsInChildren<eng::ParticleEffect>(true))
            EXPECT_FALSE(effect->IsPlaying()) << way << ": the next level shows the last win's effect";
        // Each way needs a fresh game: the win just stored would otherwise carry over into the
        // next round.
        world.reset();
        store.DeleteAll();
    }
}

TEST_F(Handlers, RefreshIsRefusedUntilTheNewShuffleHasGrownIn) {
    PlayClassic(1);
    ASSERT_TRUE(Click("ButtonRefreshLevel"));
    EXPECT_FALSE(Home().ButtonRefreshLevel->IsInteractable());
    const std::vector<int> shuffled = Game().GetBoard().PuzzleMap();
    // The click still reports success on the disabled button, so it only tells that the press
    // arrived. The unchanged map is the proof that it was refused.
    ASSERT_TRUE(Click("ButtonRefreshLevel"));
    EXPECT_EQ(Game().GetBoard().PuzzleMap(), shuffled) << "a second press before the tiles grew in does nothing";
    Seconds(0.5);
    EXPECT_TRUE(Home().ButtonRefreshLevel->IsInteractable());
}

// "New photo" on a photo puzzle's win panel: the photo panel takes the place of the play screen and its win panel.
TEST_F(Handlers, NextLevelAfterAPhotoPuzzleOpensThePhotoPanelWithoutAClick) {
    PlayClassic(1);
    // The level is an ordinary classic one; setting the flag before the win is enough to make its
    // win panel offer the new photo.
    TouchCtrll::instance->isStoreMode = true;
    WinLevel();
    // Drops the sounds of the win, so that whatever is recorded later comes from the button.
    TakeSounds();
    ASSERT_TRUE(Click("ButtonNewPhoto"));
    EXPECT_TRUE(Shown(Home().objUI_CameraOrStore));
    EXPECT_FALSE(Shown(Home().objGamePlay));
    // Hiding the win panel takes a few frames, as its fade has to end first, while the play screen
    // goes at once.
    Seconds(0.1);
    EXPECT_FALSE(Shown(Home().objUI_Win)) << "the win panel stays under the photo panel";
    EXPECT_FALSE(Shown(Home().objUI_GamePlay));
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_EQ(TakeVibrations(), 0);
    ASSERT_TRUE(Click("ButtonBackHomeFromPhoto"));
    EXPECT_TRUE(Shown(Home().objUI_Home));
}

TEST_F(Handlers, TheWinPanelsNextLevelOpensTheFollowingLevel) {
    PlayClassic(3);
    // The level was opened directly and not reached by winning, so its unlocked state is set by
    // hand.
    GameManager::instance->GetChildDataClassic(3)->isUnlock = true;
    WinLevel();
    ASSERT_TRUE(Click("ButtonNextLevel"));
    Seconds(1);
    EXPECT_EQ(Game().currentLevel, 4);
    EXPECT_FALSE(Game().isComplete);
    EXPECT_FALSE(Shown(Home().objUI_Win));
}

TEST_F(Handlers, TheSettingsPanelShowsTheStoredStates) {
    struct Case {
        int sounds, vibration;  // -1: absent; the music as the sounds
        bool soundsOn, vibrationOn;
    };
    // An absent key counts as on, so a new player has sound and vibration. Zero is off, and the 5
    // shows that vibration is not limited to a stored 1.
    for (const Case& c : {Case{-1, -1, true, true}, Case{0, 0, false, false}, Case{1, 5, true, true}}) {
        store.DeleteAll();
        // A value of -1 writes nothing at all, which differs from storing -1.
        if (c.sounds >= 0) store.SetInt("Sounds", c.sounds);
        if (c.sounds >= 0) store.SetInt("Music", c.sounds);
        if (c.vibration >= 0) store.SetInt("Vibration", c.vibration);
        LoadReturningGame();
        ASSERT_TRUE(Click("ButtonSetting"));
        EXPECT_TRUE(Shown(Home().objUI_Setting));
        EXPECT_EQ(Shown(Home().objOnSounds), c.soundsOn);
        EXPECT_EQ(Shown(Home().objOffSounds), !c.soundsOn);
        EXPECT_EQ(Shown(Home().objOnMusic), c.soundsOn);
        EXPECT_EQ(Shown(Home().objOffMusic), !c.soundsOn);
        EXPECT_EQ(Shown(Home().objOnVibration), c.vibrationOn);
        EXPECT_EQ(Shown(Home().objOffVibration), !c.vibrationOn);
        ASSERT_TRUE(Click("ButtonCloseSetting"));
        EXPECT_FALSE(Shown(Home().objUI_Setting));
        world.reset();
    }
}

TEST_F(Handlers, TheSoundToggleClicksOnceEachWayAndStoresItsSetting) {
    LoadReturningGame();
    ASSERT_TRUE(Click("ButtonSetting"));
    // Opening the panel clicked too; that sound is taken away here, so the next list holds the
    // toggle's press alone.
    TakeSounds();
    ASSERT_TRUE(Click("ButtonSetSounds"));
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"Button.mp3"})) << "off: the button's own click only";
    EXPECT_EQ(store.GetInt("Sounds", -1), 0);
    EXPECT_TRUE(Shown(Home().objOffSounds));
    ASSERT_TRUE(Click("ButtonSetSounds"));
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"Button.mp3"})) << "on: silent button, then the toggle's click";
    EXPECT_EQ(store.GetInt("Sounds", -1), 1);
    EXPECT_TRUE(Shown(Home().objOnSounds));
}

// The music's switch glides the music out and back in, and clicks once a press, its first press too.
TEST_F(Handlers, TheMusicToggleClicksOnceEachWayFadesTheMusicAndStoresItsSetting) {
    LoadReturningGame();
    ASSERT_TRUE(Click("ButtonSetting"));
    EXPECT_TRUE(Shown(Home().objOnMusic));
    TakeSounds();
    ASSERT_TRUE(Click("ButtonSetMusic"));
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"Button.mp3"}));
    // The setting and the icons change with the press, but the volume only glides, so it is read
    // after two seconds.
    EXPECT_EQ(store.GetInt("Music", -1), 0);
    EXPECT_TRUE(Shown(Home().objOffMusic));
    EXPECT_FALSE(Shown(Home().objOnMusic));
    Seconds(2);
    EXPECT_EQ(SoundMusicController::instance->musicSource->Volume(), 0) << "faded out";
    ASSERT_TRUE(Click("ButtonSetMusic"));
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"Button.mp3"}));
    EXPECT_EQ(store.GetInt("Music", -1), 1);
    EXPECT_TRUE(Shown(Home().objOnMusic));
    Seconds(2);
    // The same source has to return to full volume, not merely start playing again.
    EXPECT_EQ(SoundMusicController::instance->musicSource->Volume(), 1) << "faded back in";
}

TEST_F(Handlers, TheVibrationToggleVibratesOnceTurningOffAndTwiceTurningOn) {
    LoadReturningGame();
    ASSERT_TRUE(Click("ButtonSetting"));
    TakeVibrations();
    TakeSounds();
    ASSERT_TRUE(Click("ButtonSetVibration"));
    EXPECT_EQ(TakeVibrations(), 1);
    EXPECT_EQ(store.GetInt("Vibration", -1), 0);
    EXPECT_TRUE(Shown(Home().objOffVibration));
    // Any ordinary button would do here; it shows that the stored setting silences vibration
    // throughout the screens, not only on the settings panel.
    Home()._click_RateGame();
    EXPECT_EQ(TakeVibrations(), 0) << "with vibration off a button only clicks";
    ASSERT_TRUE(Click("ButtonSetVibration"));
    EXPECT_EQ(TakeVibrations(), 2);
    EXPECT_EQ(store.GetInt("Vibration", -1), 1);
    EXPECT_TRUE(Shown(Home().objOnVibration));
    // Three presses, three clicks: turning vibration off does not affect the sounds.
    EXPECT_EQ(TakeSounds().size(), 3u);
    // The earlier vibrations have already been taken, so the single call recorded next is the one
    // whose length and strength are checked.
    ASSERT_EQ(vibrator.calls.size(), 0u);
    Home()._PlayVibration();
    ASSERT_EQ(vibrator.calls.size(), 1u);
    EXPECT_EQ(vibrator.calls[0].milliseconds, 28);
    EXPECT_EQ(vibrator.calls[0].amplitude, 255);
}
