// PictureTabsTest.cpp: the picture menu's themed tabs: the tab buttons turn its pages, every page holds the
// same levels with its own tab's pictures, and a level opened from a page plays that page's picture and records
// its win against the one shared level.
#include "engine/GridLayout.h"
#include "screens/ChildLevelPicture.h"
#include "screens/MenuPicture.h"
#include "screens/SourcePictures.h"
#include "tests/screens/ScreenFixture.h"

namespace {

// Opens the picture menu, turns its pages and plays from them, comparing pictures by identity with
// the sources of each tab. Three pages show one list of levels: a state or best time belongs to
// the level and appears on every page, while the picture belongs to the pair of tab and level.
// OpenMenu has to run, or the menu be opened by hand, before the button helpers are used, since
// the rows are made over the first frames. Tabs count from 0 and levels from 1 throughout.
struct PictureTabs : ScreenFixture {
    MenuPicture& Menu() const { return *MenuPicture::instance; }
    // The checked lookup throws if the page has no such button, for example while its rows are not
    // yet made.
    ChildLevelPicture& Button(int tab, int level) const { return *Menu().ButtonsOfTab(tab).at(level - 1); }
    // The helpers here take the tab first, but GetSourcePicture takes the level first. Both are
    // ints, so a mix-up would compile.
    const SourcePicture& Source(int tab, int level) const { return *Menu().GetSourcePicture(level, tab); }

    // The picture menu as a player opens it from home, its rows made.
    void OpenMenu() {
        LoadReturningGame();
        Home()._click_Picture();
        Seconds(0.5);
    }
    // A press on a tab button, then the slide played out.
    void ChooseTab(int tab) {
        ASSERT_TRUE(Click("ButtonTab" + std::to_string(tab)));
        // The wait outlasts the slide, so the page is at rest when the caller presses something on
        // it.
        Seconds(0.6);
    }
    // Groups that are on add their letter, so a button showing two at once gives two letters and
    // matches no expected state.
    static std::string State(const ChildLevelPicture& b) {
        return std::string(Shown(b.objInfoUnlock) ? "L" : "") + (Shown(b.objInfoPlay) ? "P" : "") +
               (Shown(b.objInfoPlayDone) ? "D" : "");
    }
    // Every tile of the board and the full picture wear `picture`.
    void ExpectBoardWears(const eng::TexturePtr& picture) const {
        // A board has col times row tiles, so a 3 x 3 level checks entries 0 to 8.
        const int n = Game().Col() * Game().Row();
        for (int k = 0; k < n; ++k) EXPECT_EQ(Game().listCube[k]->material->texture, picture) << "tile " << k;
        ASSERT_TRUE(Game().meshDonePicture);
        EXPECT_EQ(Game().meshDonePicture->material->texture, picture);
    }
};

}  // namespace

TEST_F(PictureTabs, TheTabButtonsTurnThePagesOutBackWhileSwipesLeaveThem) {
    OpenMenu();
    ASSERT_EQ(Menu().nameTabPicture, (std::vector<std::string>{"Nature", "Patterns", "Wonders"}));
    ASSERT_EQ(Menu().imgMenuTabs.size(), 3u);
    EXPECT_EQ(Menu().textMenuPicture->text, "Nature");
    struct Case {
        int tab;
        float x;
    };
    // Each page rests at -1620 times its tab. The list includes a move back to tab 0 and ends on
    // tab 2, which the drag and wrap checks below start from.
    for (const Case& c : {Case{1, -1620}, Case{2, -3240}, Case{0, 0}, Case{2, -3240}}) {
        ASSERT_TRUE(Click("ButtonTab" + std::to_string(c.tab))) << "tab " << c.tab;
        // The index changes with the press itself, before any frame of the slide.
        EXPECT_EQ(Menu().currentIndexTab, c.tab);
        Frames(15);
        const float x = Menu().trsfParentTabs->localPosition.x;
        // The overshoot is checked for moves to the left only. Going back to tab 0 would overrun
        // on the other side of 0.
        if (c.x < 0) {
            EXPECT_LT(x, c.x) << "out-back runs past the page first";
        }
        Seconds(0.5);
        EXPECT_FLOAT_EQ(Menu().trsfParentTabs->localPosition.x, c.x) << "tab " << c.tab;
        EXPECT_EQ(Menu().textMenuPicture->text, Menu().nameTabPicture[c.tab]);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(Menu().imgMenuTabs[k]->color, k == c.tab ? Menu().colorOn : Menu().colorOff) << "tab " << k;
    }

    // The picture menu leaves the swipe off: a drag across the page turns nothing.
    EXPECT_FALSE(TouchCtrll::instance->isCheckLeftRight);
    const float w = static_cast<float>(world->screenWidth), y = world->screenHeight * 0.6f;
    // The drag runs left over 60 % of the screen's width, with a frame between press, move and
    // release so that each step is seen by the game.
    world->input.PressPointer({w * 0.8f, y});
    Frames(1);
    world->input.MovePointer({w * 0.2f, y});
    Frames(1);
    world->input.ReleasePointer({w * 0.2f, y});
    Seconds(0.6);
    EXPECT_EQ(Menu().currentIndexTab, 2);
    EXPECT_FLOAT_EQ(Menu().trsfParentTabs->localPosition.x, -3240);

    Menu().NextTab(true);
    EXPECT_EQ(Menu().currentIndexTab, 0) << "right from the last tab wraps to the first";
    Menu().NextTab(false);
    EXPECT_EQ(Menu().currentIndexTab, 2) << "left from the first tab wraps to the last";

    // Home and back opens the first tab again.
    Home()._click_BackHome();
    Home()._click_Picture();
    Seconds(0.6);
    EXPECT_EQ(Menu().currentIndexTab, 0);
    EXPECT_FLOAT_EQ(Menu().trsfParentTabs->localPosition.x, 0);
}

TEST_F(PictureTabs, EveryPageShowsTheSameLevelsAndStatesWithItsOwnPictures) {
    OpenMenu();
    struct Case {
        ChildDataPicture data;
        std::string state;
        std::string text;  // the size text, or the best time when done
    };
    // The four entries cover each state, and level 4 is done without being unlocked: done takes
    // precedence. Its 75 seconds read "01:15".
    const std::vector<Case> cases = {
        {{1, 3, 3, 42, true, true}, "D", "00:42"},
        {{2, 3, 3, 0, false, true}, "P", "3 X 3"},
        {{3, 3, 4, 0, false, false}, "L", "3 x 4"},
        {{4, 4, 4, 75, true, false}, "D", "01:15"},
    };
    for (const Case& c : cases) GameManager::instance->SaveDataPlayerPicture(c.data, -1, nullptr);
    Seconds(0.2);  // every save sets the buttons up anew

    const int n = static_cast<int>(GameManager::instance->GetAllChildDataPicture().size());
    for (int tab = 0; tab < 3; ++tab) {
        const std::vector<ChildLevelPicture*> buttons = Menu().ButtonsOfTab(tab);
        ASSERT_EQ(static_cast<int>(buttons.size()), n) << "tab " << tab;
        for (int a = 0; a < n; ++a) {
            EXPECT_EQ(buttons[a]->Data.level, a + 1) << "tab " << tab << " button " << a;
            // Addresses are compared, so the button must point at the very source of its own tab
            // and level.
            EXPECT_EQ(buttons[a]->sourcePicture, &Source(tab, a + 1)) << "tab " << tab << " button " << a;
            EXPECT_TRUE(buttons[a]->GetNode().IsDescendantOf(&Menu().gridLevel[tab]->GetNode())) << "on its page";
        }
        for (const Case& c : cases) {
            const ChildLevelPicture& button = Button(tab, c.data.level);
            SCOPED_TRACE("tab " + std::to_string(tab) + " level " + std::to_string(c.data.level));
            EXPECT_EQ(State(button), c.state);
            // Only the shown group's text is read. Locked sizes have a small x and playable ones a
            // capital X.
            const eng::UiText* text = c.state == "D"   ? button.textBestTime
                                      : c.state == "P" ? button.textInfoColRow_Play
                                                       : button.textInfoColRow_Unlock;
            EXPECT_EQ(text->text, c.text);
            if (c.state == "D") {
                EXPECT_EQ(button.imgDone->texture, Source(tab, c.data.level).Thumbnail());
            }
        }
    }
    // The tabs' pictures of one level are different pictures, not one picture three times.
    const eng::Texture& nature = *Button(0, 1).imgDone->texture;
    const eng::Texture& patterns = *Button(1, 1).imgDone->texture;
    ASSERT_EQ(nature.width, patterns.width);
    // The pixel buffers are followed on the next line, so both must exist. Equal widths make the
    // comparison one of content and not of size.
    ASSERT_TRUE(nature.pixels && patterns.pixels);
    EXPECT_NE(*nature.pixels, *patterns.pixels);
    // The pictures stay with their pages whichever tab is shown when the store saves.
    ChooseTab(2);
    // The save comes while the third page is in view, yet the buttons of the first two must keep
    // their own pictures.
    GameManager::instance->SaveDataPlayerPicture({2, 3, 3, 0, false, true}, -1, nullptr);
    Seconds(0.2);
    EXPECT_EQ(Button(0, 1).imgDone->texture, Source(0, 1).Thumbnail());
    EXPECT_EQ(Button(1, 2).sourcePicture, &Source(1, 2));
}

TEST_F(PictureTabs, ALevelOpenedFromTheSecondPagePlaysItsPictureAndRecordsTheSharedLevel) {
    OpenMenu();
    ChooseTab(1);
    // The same level has a button on every page, so this makes sure the press below can only land
    // on the second page's.
    ASSERT_FALSE(Click(Button(0, 1).GetNode())) << "the first page is out of view";
    ASSERT_TRUE(Click(Button(1, 1).GetNode()));
    ASSERT_TRUE(Shown(Home().objGamePlay));
    EXPECT_EQ(Game().currentLevel, 1);
    const eng::TexturePtr picture = Game().currentLevelInfo.pictureSource;
    ASSERT_TRUE(picture);
    EXPECT_TRUE(Source(1, 1).IsPicture(picture)) << "the Patterns picture of level 1";
    EXPECT_FALSE(Source(0, 1).IsPicture(picture));
    ExpectBoardWears(picture);

    WinLevel();
    // The seconds are copied now because the next level opened below runs its own clock.
    const int seconds = Game().currentSec;
    const ChildDataPicture& won = *GameManager::instance->GetChildDataPicture(1);
    EXPECT_TRUE(won.isDone);
    EXPECT_EQ(won.bestTime, seconds);
    EXPECT_TRUE(GameManager::instance->GetChildDataPicture(2)->isUnlock);
    const std::string stored = store.GetString("DataPlayerPicture");
    EXPECT_NE(stored.find("{\"level\":1,\"col\":3,\"row\":3,\"bestTime\":" + std::to_string(seconds) +
                          ",\"isDone\":true,\"isUnlock\":true}"),
              std::string::npos)
        << stored;
    // Winning level 1 also unlocks level 2, and both changes must be in the stored text.
    EXPECT_NE(stored.find("{\"level\":2,\"col\":3,\"row\":3,\"bestTime\":0,\"isDone\":false,\"isUnlock\":true}"),
              std::string::npos)
        << stored;
    // The sixty buttons share twenty entries, so the pages must not add levels of their own to the
    // record.
    EXPECT_EQ(stored.find("\"level\":21"), std::string::npos) << "three pages, still twenty levels";

    // The next level opens on the page the player chose.
    Seconds(1);
    ASSERT_TRUE(Click("ButtonNextLevel"));
    Seconds(1);
    EXPECT_EQ(Game().currentLevel, 2);
    EXPECT_TRUE(Source(1, 2).IsPicture(Game().currentLevelInfo.pictureSource));
    ExpectBoardWears(Game().currentLevelInfo.pictureSource);

    // Back in the menu, still on the second page: level 1 is done on every page, each with its own picture.
    Home()._click_Stage();
    Seconds(0.2);
    EXPECT_EQ(Menu().currentIndexTab, 1);
    EXPECT_FLOAT_EQ(Menu().trsfParentTabs->localPosition.x, -1620);
    for (int tab = 0; tab < 3; ++tab) {
        // Each page shows the win made on the second one, because all three read the same entry.
        EXPECT_EQ(State(Button(tab, 1)), "D") << "tab " << tab;
        EXPECT_EQ(Button(tab, 1).textBestTime->text, HomeCtrll::ConverIntToStringTime(seconds)) << "tab " << tab;
        EXPECT_EQ(Button(tab, 1).imgDone->texture, Source(tab, 1).Thumbnail()) << "tab " << tab;
        EXPECT_EQ(State(Button(tab, 2)), "P") << "tab " << tab;
    }
}

TEST_F(PictureTabs, ASaveDuringTheFirstBuildMakesNoSecondSetOfRows) {
    LoadReturningGame();
    Home()._click_Picture();
    // No frame has passed since the menu was opened, so this save asks the buttons to update while
    // the rows are still being made.
    GameManager::instance->SaveDataPlayerPicture({2, 3, 3, 0, false, true}, -1, nullptr);
    Seconds(0.5);
    // A second set of rows would give 120 buttons and twenty rows to a page.
    EXPECT_EQ(Menu().childLevelPicture.size(), 60u);
    for (int tab = 0; tab < 3; ++tab) EXPECT_EQ(Menu().gridLevel[tab]->GetNode().ChildCount(), 10) << "tab " << tab;
    EXPECT_EQ(State(Button(1, 2)), "P");
}

TEST_F(PictureTabs, ThePicturesOfPagesOutOfViewArePaintedAFrameAtATimeAndAChosenPageAtOnce) {
    LoadReturningGame();
    std::vector<ChildDataPicture>& entries = GameManager::instance->GetAllChildDataPicture();
    // Set before the menu opens, so that four levels on each of three pages need a thumbnail: four
    // in view and eight out of view.
    for (int k = 0; k < 4; ++k) entries[k].isDone = true;
    Home()._click_Picture();
    auto waiting = [this](int tab) {
        int count = 0;
        for (const ChildLevelPicture* button : Menu().ButtonsOfTab(tab)) count += button->IsWaitingThumbnail();
        return count;
    };
    // Frames pass until the rows are complete and the fourth button shows as done, at most 60. The
    // size is tested first because Button would throw on a page without rows.
    for (int frame = 0; frame < 60 && !(Menu().childLevelPicture.size() == 60 && Shown(Button(0, 4).objInfoPlayDone));
         ++frame)
        Frames(1);
    ASSERT_TRUE(Shown(Button(2, 4).objInfoPlayDone));
    EXPECT_EQ(waiting(0), 0) << "the page in view shows its pictures at once";
    const int before = waiting(1) + waiting(2);
    // Of the eight thumbnails out of view some may already be painted by now, so at least six is
    // asked for and not exactly eight.
    EXPECT_GE(before, 6);
    Frames(1);
    EXPECT_EQ(waiting(1) + waiting(2), before - 1);
    // Without a thumbnail still waiting on this page, the check after the tab press would prove
    // nothing.
    ASSERT_GT(waiting(2), 0);
    Menu()._click_Tab(2);
    EXPECT_EQ(waiting(2), 0) << "the chosen page is painted as it slides in";
    // Page 1 has at most four thumbnails waiting, so at one a frame eight frames are enough.
    Frames(8);
    EXPECT_EQ(waiting(1), 0);
    for (int tab = 0; tab < 3; ++tab)
        for (int level = 1; level <= 4; ++level)
            EXPECT_EQ(Button(tab, level).imgDone->texture, Source(tab, level).Thumbnail()) << tab << " " << level;
}
