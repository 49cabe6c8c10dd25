// LevelButtonsTest.cpp: the level buttons' states, size texts and previews; opening a level through an
// interstitial or a reward; skipping to a level; the tabs; the picture rows.
#include <algorithm>

#include "engine/GridLayout.h"
#include "screens/ChildLevelClassic.h"
#include "screens/ChildLevelPicture.h"
#include "screens/MenuPicture.h"
#include "screens/SourcePictures.h"
#include "tests/screens/ScreenFixture.h"

namespace {

// Drives the classic and picture menus as a player or a save would, then reads the live nodes to
// see what the level buttons show. Every test loads a returning game first. Most then open a menu
// through Home() and let frames pass, because the slides, the layout and the picture rows need
// them. Button states come from two sources: data handed straight to one button with SetUp and
// UpdateStatus, or a record changed in GameManager and saved, which refreshes the buttons. The
// fixture's ads, analytics and store then show what opening a level asked for, logged and wrote.
long Count(const std::vector<std::string>& names, const std::string& name) {
    return std::count(names.begin(), names.end(), name);
}

struct LevelButtons : ScreenFixture {
    // Levels count from 1 and the list from 0, so level 1 is entry 0. The lookup goes through the
    // current menu instance, so call it again after the world is rebuilt instead of keeping the
    // reference.
    ChildLevelClassic& ClassicButton(int level) const { return *MenuClassic::instance->childLevelClassics[level - 1]; }
    // Adds one letter for each group that is on, in the order L, P, D. Comparing with a single
    // letter therefore also proves the other groups are off: two groups on at once would read
    // "LP", and none would read "".
    static std::string State(const ChildLevelClassic& b) {
        return std::string(Shown(b.objInfoUnlock) ? "L" : "") + (Shown(b.objInfoPlay) ? "P" : "") +
               (Shown(b.objInfoPlayDone) ? "D" : "");
    }
    // Reads the tiles in child order and skips those switched off, so the result holds both how
    // many pieces the preview shows and their order. An active tile must have a text below it, as
    // the pointer is used unchecked.
    static std::vector<std::string> PreviewNumbers(const ChildLevelClassic& b) {
        std::vector<std::string> numbers;
        for (eng::Node* tile : b.gridJigsaw->GetNode().Children())
            if (tile->ActiveSelf()) numbers.push_back(tile->GetComponentInChildren<eng::UiText>(true)->text);
        return numbers;
    }
};

}  // namespace

TEST_F(LevelButtons, EachStateShowsOnlyItsGroupWithItsTexts) {
    LoadReturningGame();
    Home()._click_Classic();
    Frames(1);
    struct Case {
        const char* what;
        ChildDataClassic data;
        std::string state;
        std::string sizeText;
        std::string bestTime;
        std::string doneSizeText;
        bool isLarge;
        int previewTiles;
    };
    // The data fields run level, col, row, bestTime, isDone, isUnlock. A preview has one tile
    // fewer than the board has cells: 3 x 3 gives 8 and 5 x 5 gives 24. Times show minutes and
    // seconds only, so 3725 s, which is 1 h 2 min 5 s, reads "02:05".
    const std::vector<Case> cases = {
        {"locked: a small x", {1, 3, 4, 0, false, false}, "L", "3 x 4", "", "", false, 0},
        {"playable: a capital X", {2, 3, 4, 0, false, true}, "P", "3 X 4", "", "", false, 0},
        {"done shows done even when locked", {3, 3, 3, 75, true, false}, "D", "", "01:15", "", false, 8},
        {"a 5 x 5 preview of 24 tiles", {4, 5, 5, 3725, true, true}, "D", "", "02:05", "", false, 24},
        {"26 cells and more: the large-board node", {5, 6, 5, 10, true, true}, "D", "", "00:10", "6 X 5", true, 0},
    };
    for (const Case& c : cases) {
        ChildLevelClassic& button = ClassicButton(c.data.level);
        // The data goes straight to the button and not through the store, so each case can set a
        // state regardless of the player's record.
        button.SetUp(c.data);
        button.UpdateStatus();
        EXPECT_EQ(State(button), c.state) << c.what;
        if (c.state == "L") {
            EXPECT_EQ(button.textInfoColRow_Unlock->text, c.sizeText) << c.what;
        }
        if (c.state == "P") {
            EXPECT_EQ(button.textInfoColRow_Play->text, c.sizeText) << c.what;
        }
        // The remaining checks concern the done group alone. The size texts of the other two
        // states were compared above.
        if (c.state != "D") continue;
        EXPECT_EQ(button.textBestTime->text, c.bestTime) << c.what;
        EXPECT_EQ(button.textInfoColRow_PlayDone->text, c.doneSizeText) << c.what;
        EXPECT_EQ(Shown(button.DoneVeryMuch), c.isLarge) << c.what;
        // A large board shows its size as text, so its preview is not examined and the 0 in its
        // case is never compared.
        if (c.isLarge) continue;
        std::vector<std::string> numbers = PreviewNumbers(button);
        // This has to stop the test on a mismatch, because the loop below indexes up to the
        // expected count and would read past the end of a shorter list.
        ASSERT_EQ(static_cast<int>(numbers.size()), c.previewTiles) << c.what;
        for (int k = 0; k < c.previewTiles; ++k) EXPECT_EQ(numbers[k], std::to_string(k + 1)) << c.what;
        EXPECT_EQ(button.gridJigsaw->constraintCount, c.data.col) << c.what;
        // The columns share a width of 246: three columns give cells of 82, five give 49.2.
        EXPECT_FLOAT_EQ(button.gridJigsaw->cellSize.x, 246.0f / c.data.col) << c.what;
    }
    // The preview is built once: showing the done state again adds no tiles.
    ClassicButton(3).UpdateStatus();
    // Level 3 was set up as a done 3 x 3 board above, hence 8 tiles. A second build would leave
    // 16.
    EXPECT_EQ(PreviewNumbers(ClassicButton(3)).size(), 8u);
}

// What a button shows, one line a node: its place in the tree, whether it is on, its text and its rect.
std::string Drawn(const eng::Node& node, const std::string& indent = "") {
    // Nodes that are off are written too, so two buttons match only if their hidden parts agree as
    // well.
    std::string out = indent + node.name + (node.ActiveSelf() ? " on" : " off");
    if (auto* text = node.GetComponent<eng::UiText>())
        out += " \"" + text->text + "\" " + std::to_string(text->fontSize);
    if (auto* image = node.GetComponent<eng::UiImage>()) out += " image " + image->sprite;
    if (auto* rect = node.GetComponent<eng::RectTransform>())
        out += " " + std::to_string(rect->sizeDelta.x) + "x" + std::to_string(rect->sizeDelta.y) + " at " +
               std::to_string(rect->anchoredPosition.x) + "," + std::to_string(rect->anchoredPosition.y);
    out += "\n";
    // Children follow in tree order, two spaces deeper than their parent, so a swapped sibling or
    // a different parent changes the text.
    for (const eng::Node* child : node.Children()) out += Drawn(*child, indent + "  ");
    return out;
}

// The buttons' insides are made when first needed: shown with the menu, or given a state by a save while the menu is
// hidden. Either way a button draws the same, in the same order, from the first frame the menu is on the screen.
TEST_F(LevelButtons, AButtonMadeWhenFirstShownDrawsAsOneMadeByASaveWhileHidden) {
    LoadReturningGame();
    // A null group pointer is the sign that the insides have not been made yet.
    EXPECT_EQ(ClassicButton(1).objInfoUnlock, nullptr) << "a menu never opened has only its buttons' faces";
    ChildDataClassic* first = GameManager::instance->GetChildDataClassic(1);
    first->isDone = true;
    first->bestTime = 75;
    GameManager::instance->SaveDataPlayerClassic(*first, -1, nullptr);  // the menu is hidden: its buttons update
    ASSERT_NE(ClassicButton(1).objInfoPlayDone, nullptr) << "made by the update, though hidden";
    EXPECT_TRUE(ClassicButton(1).objInfoPlayDone->ActiveSelf());
    EXPECT_EQ(ClassicButton(1).textBestTime->text, "01:15");
    Home()._click_Classic();
    Frames(1);
    // Level 1 is the done one and 120 is the last classic level. The others stand for buttons the
    // save did not change.
    const std::vector<int> levels = {1, 2, 30, 31, 120};
    std::vector<std::string> hiddenFirst;
    // The drawings are kept as strings because the nodes themselves go when the world is reset
    // below.
    for (int level : levels) hiddenFirst.push_back(Drawn(ClassicButton(level).GetNode()));
    EXPECT_EQ(State(ClassicButton(1)), "D");
    EXPECT_EQ(PreviewNumbers(ClassicButton(1)), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));

    // The app is dropped before the world it runs on. The store is left alone, so level 1 is still
    // done after the second load.
    app.reset();
    world.reset();
    LoadReturningGame();  // the same record, the menu not yet opened
    EXPECT_EQ(ClassicButton(1).objInfoUnlock, nullptr);
    Home()._click_Classic();
    // No frame has run since the press, so the insides must have been made by the showing itself.
    ASSERT_NE(ClassicButton(1).objInfoUnlock, nullptr) << "made before the menu's first frame is drawn";
    std::vector<std::string> names;
    for (const eng::Node* child : ClassicButton(1).GetNode().Children()) names.push_back(child->name);
    // Sibling order decides what is drawn over what, so the groups must come after the label
    // whichever way they were made.
    EXPECT_EQ(names, (std::vector<std::string>{"Label", "InfoUnlock", "InfoPlay", "InfoPlayDone"}));
    // The first drawings were taken one frame after opening, so these wait for one frame too.
    Frames(1);
    for (std::size_t k = 0; k < levels.size(); ++k)
        EXPECT_EQ(Drawn(ClassicButton(levels[k]).GetNode()), hiddenFirst[k]) << "level " << levels[k];
}

TEST_F(LevelButtons, AButtonShowsItsOwnCopyOfTheEntryUntilTheStoreSavesAgain) {
    LoadReturningGame();
    Home()._click_Classic();
    Frames(1);
    ChildDataClassic* entry = GameManager::instance->GetChildDataClassic(5);
    // This changes the record in memory without a save. The button keeps reading "L" because it
    // draws from the data it was last given.
    entry->isUnlock = true;
    EXPECT_EQ(State(ClassicButton(5)), "L");
    GameManager::instance->SaveDataPlayerClassic(*entry, -1, nullptr);
    EXPECT_EQ(State(ClassicButton(5)), "P") << "every save refreshes the mode's buttons";
}

TEST_F(LevelButtons, AnUnlockedLevelOpensBehindAnInterstitialALockedOneOnlyWithTheReward) {
    LoadReturningGame();
    Home()._click_Classic();
    Frames(1);
    // Level 1 is already unlocked, so the press must leave the list of rewarded placements empty.
    ASSERT_TRUE(Click("LevelClassic1"));
    EXPECT_TRUE(ads->RewardedPlacements().empty());
    EXPECT_EQ(Game().currentLevel, 1);
    EXPECT_EQ(TakeSounds().front(), "Button.mp3");
    EXPECT_EQ(TakeVibrations(), 2) << "the tab's vibration, then the button's";

    Home()._click_Stage();
    // The rewarded advertisement is still asked for, but ends without its reward. The request is
    // therefore counted while the level stays locked.
    ads->isGrant = false;
    ASSERT_TRUE(Click("LevelClassic3"));
    EXPECT_EQ(ads->RewardedPlacements().size(), 1u);
    EXPECT_TRUE(Shown(Home().objUI_MenuClassic)) << "without the reward nothing opens";
    EXPECT_FALSE(GameManager::instance->GetChildDataClassic(3)->isUnlock);

    ads->isGrant = true;
    ASSERT_TRUE(Click("LevelClassic3"));
    EXPECT_EQ(Game().currentLevel, 3);
    // Nine cells is the 3 x 3 board of level 3, so the board was built from that level's own
    // entry.
    EXPECT_EQ(Game().Col() * Game().Row(), 9);
    EXPECT_TRUE(GameManager::instance->GetChildDataClassic(3)->isUnlock);
    // The unlock must reach the stored text, not just the entry in memory. Best time 0 and isDone
    // false show that unlocking does not count as a win.
    EXPECT_NE(store.GetString("DataPlayerClassic")
                  .find("{\"level\":3,\"col\":3,\"row\":3,\"bestTime\":0,"
                        "\"isDone\":false,\"isUnlock\":true}"),
              std::string::npos);
    // Of the two presses so far only the granted one is logged; the refused one left no event.
    EXPECT_EQ(Count(analytics.EventNames(), "unlock_level"), 1);

    Home()._click_Stage();
    ASSERT_TRUE(Click("LevelClassic3"));
    // The two placements are the refused request and the granted one. This third press adds none.
    EXPECT_EQ(ads->RewardedPlacements().size(), 2u) << "once unlocked it opens behind an interstitial";
    EXPECT_EQ(Count(analytics.EventNames(), "unlock_level"), 1);
}

TEST_F(LevelButtons, SkippingToALockedLevelUnlocksItBeforeItOpens) {
    LoadReturningGame();
    Home()._click_Classic();
    // The call goes past the button, so no reward is asked for. The level still has to be unlocked
    // in the record, as a won or skipped-to level must stay open in the menu.
    MenuClassic::instance->NextLevel(7, false, true);
    EXPECT_TRUE(ads->RewardedPlacements().empty());
    EXPECT_EQ(Game().currentLevel, 7);
    EXPECT_TRUE(GameManager::instance->GetChildDataClassic(7)->isUnlock);
}

TEST_F(LevelButtons, NextLevelPastTheLastReturnsToTheMenu) {
    LoadReturningGame();
    // No level was opened through a button here, so the game view and the mode flag are set by
    // hand before NextLevel is called.
    Home().ActiveUI_GamePlay(true);
    TouchCtrll::instance->isClassicMode = true;
    // There are 120 classic levels, so 121 is the first number without an entry.
    MenuClassic::instance->NextLevel(121, false, false);
    EXPECT_TRUE(Shown(Home().objUI_MenuClassic));
    EXPECT_FALSE(Shown(Home().objGamePlay));
}

TEST_F(LevelButtons, WinningALevelUpdatesItsButtonAndTheHomeLabel) {
    LoadReturningGame();
    Home()._click_Classic();
    Frames(1);  // the menu is laid out on its first frame
    ASSERT_TRUE(Click("LevelClassic1"));
    WinLevel();
    EXPECT_EQ(Home().textLevelClassicHome->text, "Level: 2");
    Home()._click_Stage();
    Frames(1);
    EXPECT_EQ(State(ClassicButton(1)), "D");
    // The winning time depends on how long the play took, so the expected text is worked out from
    // the game's own seconds and not written as a number.
    EXPECT_EQ(ClassicButton(1).textBestTime->text, HomeCtrll::ConverIntToStringTime(Game().currentSec));
    EXPECT_EQ(State(ClassicButton(2)), "P");
    EXPECT_EQ(ClassicButton(2).textInfoColRow_Play->text, "3 X 3");
}

TEST_F(LevelButtons, TabsSlideOutBackAndNameAndColourTheirTabWhenTheyArrive) {
    LoadReturningGame();
    Home()._click_Classic();
    MenuClassic& menu = *MenuClassic::instance;
    struct Case {
        int index;
        float x;
    };
    // A page is 1620 wide, so tab 2 rests at -3240 and tab 3 at -4860. Tab 3 has to come last, as
    // the wrap check after the loop starts from it.
    for (const Case& c : {Case{2, -3240}, Case{0, 0}, Case{3, -4860}}) {
        menu._click_Tab(c.index);
        // Fifteen frames end inside the slide, when the title must still be the old one.
        Frames(15);
        EXPECT_NE(menu.textMenuClassic->text, menu.nameTabClassic[c.index]) << "named when the slide ends";
        Seconds(0.5);
        EXPECT_FLOAT_EQ(menu.trsfParentTabs->localPosition.x, c.x) << "tab " << c.index;
        EXPECT_EQ(menu.textMenuClassic->text, menu.nameTabClassic[c.index]);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(menu.imgMenuTabs[k]->color, k == c.index ? menu.colorOn : menu.colorOff) << "tab " << k;
    }
    menu.NextTab(true);
    EXPECT_EQ(menu.currentIndexTab, 0) << "right from the last tab wraps to the first";
}

TEST_F(LevelButtons, PictureRowsAreMadeOnceTwoToARowTheLastHalfHiddenForAnOddCount) {
    LoadReturningGame();
    // The entry has to go before the menu is first opened, because the rows are made once from the
    // record as it is then.
    GameManager::instance->GetAllChildDataPicture().pop_back();  // 19 levels
    Home()._click_Picture();
    Seconds(0.2);
    MenuPicture& menu = *MenuPicture::instance;
    ASSERT_EQ(menu.gridLevel.size(), 3u);
    // Twenty buttons in ten rows of two on three pages make 60. The odd level out still costs a
    // full row.
    ASSERT_EQ(menu.childLevelPicture.size(), 60u) << "ten rows on each tab's page";
    for (int tab = 0; tab < 3; ++tab) {
        const std::vector<ChildLevelPicture*> buttons = menu.ButtonsOfTab(tab);
        ASSERT_EQ(buttons.size(), 20u) << "tab " << tab;
        EXPECT_EQ(menu.gridLevel[tab]->GetNode().ChildCount(), 10) << "tab " << tab;
        // With 19 levels the twentieth button, index 19, has no entry and is switched off, while
        // index 18 is the last level's.
        EXPECT_FALSE(buttons[19]->GetNode().ActiveSelf()) << "tab " << tab;
        EXPECT_TRUE(buttons[18]->GetNode().ActiveSelf()) << "tab " << tab;
        EXPECT_TRUE(Shown(buttons[0]->objInfoPlay)) << "tab " << tab;
        EXPECT_EQ(buttons[0]->textInfoColRow_Play->text, "3 X 3") << "tab " << tab;
        // The next checks follow this pointer, so a null one must end the test here.
        ASSERT_TRUE(buttons[0]->sourcePicture) << "tab " << tab;
        EXPECT_EQ(buttons[0]->sourcePicture, menu.GetSourcePicture(1, tab)) << "tab " << tab;
        EXPECT_EQ(buttons[0]->sourcePicture->Name(), "1-3x3") << "tab " << tab;
        EXPECT_FALSE(buttons[0]->levelInfo.pictureSource) << "painted only when the level opens";
        EXPECT_TRUE(Shown(buttons[1]->objInfoUnlock)) << "tab " << tab;
    }
    Home()._click_BackHome();
    Home()._click_Picture();
    Seconds(0.2);
    EXPECT_EQ(menu.childLevelPicture.size(), 60u) << "later showings make no rows";
    // Picture levels count from 1, so 0 has no picture and gives null.
    EXPECT_EQ(menu.GetSprPicture(0), nullptr);
    EXPECT_EQ(menu.GetSourcePicture(2, 0)->Name(), "2-3x3");
    EXPECT_EQ(menu.GetSprPicture(2)->width, menu.GetSprPicture(2)->height);
    // The names come from the pictures and not from the player's record, so there are still 20
    // after one entry was removed.
    EXPECT_EQ(menu.GetNamesSourcePicture().size(), 20u);
}

// Entries of pictures that an older version had and this one lacks stay in the player's record, but have no
// picture to show: they get no button.
TEST_F(LevelButtons, PictureEntriesBeyondThePictureLevelsAreKeptButGetNoButton) {
    std::string entries;
    for (int level = 1; level <= 25; ++level)
        entries +=
            std::string(level > 1 ? "," : "") + "{\"level\":" + std::to_string(level) +
            ",\"col\":3,\"row\":3,\"bestTime\":0,\"isDone\":false,\"isUnlock\":" + (level == 1 ? "true" : "false") +
            "}";
    // The record is written before the game loads, so that loading reads these 25 entries. Only
    // level 1 is unlocked in them.
    store.SetString("DataPlayerPicture", "{\"currentLevel\":1,\"childDataPicture\":[" + entries + "]}");
    LoadReturningGame();
    Home()._click_Picture();
    Seconds(0.2);
    MenuPicture& menu = *MenuPicture::instance;
    ASSERT_EQ(menu.PictureLevelCount(), 20u);
    EXPECT_EQ(menu.childLevelPicture.size(), 60u) << "ten rows on each tab's page";
    for (int tab = 0; tab < 3; ++tab) {
        const std::vector<ChildLevelPicture*> buttons = menu.ButtonsOfTab(tab);
        ASSERT_EQ(buttons.size(), 20u) << "tab " << tab;
        // Twenty levels fill ten rows exactly, so unlike with an odd count no half row is hidden.
        for (const ChildLevelPicture* button : buttons) {
            EXPECT_TRUE(button->GetNode().ActiveSelf()) << "tab " << tab << " level " << button->Data.level;
            EXPECT_TRUE(button->sourcePicture) << "tab " << tab << " level " << button->Data.level;
        }
    }
    // Saving one level writes the whole record again, which is where entries without a button
    // could get lost. Level 25 must still be in the text afterwards.
    GameManager::instance->SaveDataPlayerPicture(*GameManager::instance->GetChildDataPicture(2), -1, nullptr);
    EXPECT_NE(store.GetString("DataPlayerPicture").find("{\"level\":25,"), std::string::npos) << "kept";
    EXPECT_EQ(GameManager::instance->GetAllChildDataPicture().size(), 25u);
}

TEST_F(LevelButtons, ADonePictureButtonShowsItsPicture) {
    LoadReturningGame();
    Home()._click_Picture();
    Seconds(0.2);
    ChildLevelPicture& button = *MenuPicture::instance->childLevelPicture[0];
    button.SetUp({1, 3, 3, 42, true, true});
    button.UpdateStatus();
    EXPECT_TRUE(Shown(button.objInfoPlayDone));
    ASSERT_TRUE(button.imgDone->texture);
    // The pointers are compared, not the pixels: the button shares the source's thumbnail and does
    // not make a copy of its own.
    EXPECT_EQ(button.imgDone->texture, MenuPicture::instance->GetSourcePicture(1, 0)->Thumbnail());
    EXPECT_EQ(button.imgDone->texture->width, SourcePicture::kThumbnailWidth);
    EXPECT_EQ(button.textBestTime->text, "00:42");
}
