// FirstStartTest.cpp: the first start opens classic level 1 on the tutorial's board, whose three guided presses
// win it; later starts open on the home screen; the tutorial's stored step and its visuals.
#include "engine/Render.h"
#include "screens/ChildLevelClassic.h"
#include "tests/screens/ScreenFixture.h"

namespace {

struct FirstStart : ScreenFixture {
    // The puzzle map holds zero-based tile indices by position; adding one gives the numbers a
    // player reads. On the 3 x 3 board the value 9 is the empty place, and a solved board reads 1
    // to 9 in order.
    std::vector<int> BoardValues() const {
        std::vector<int> values;
        for (int index : Game().GetBoard().PuzzleMap()) values.push_back(index + 1);
        return values;
    }
};

}  // namespace

TEST_F(FirstStart, OpensClassicLevelOneOnTheTutorialBoardWithoutATap) {
    LoadGame();
    // This stored value is what tells later starts from the first one: it is 1 once the first
    // start has run, and the tests that need a returning player write it or keep the store.
    EXPECT_EQ(store.GetInt("vgfhrgs", 0), 1);
    EXPECT_TRUE(Shown(Home().objGamePlay));
    EXPECT_FALSE(Shown(Home().objUI_Home));
    EXPECT_EQ(Game().currentLevel, 1);
    EXPECT_EQ(BoardValues(), (std::vector<int>{9, 2, 3, 1, 4, 5, 7, 8, 6}));
    EXPECT_FALSE(Shown(Home().objCountDownTime)) << "no count-down runs during the tutorial";
    // The first-run board shows no advertisement: no interstitial before it, no banner under it.
    EXPECT_TRUE(ads->shows.empty());
    EXPECT_TRUE(fakes->adNetwork.shows.empty());
    EXPECT_FALSE(ads->isBannerShown);
    EXPECT_FALSE(fakes->adNetwork.IsBannerOnScreen());
    EXPECT_EQ(fakes->adNetwork.BannersCreated(), 0);
    EXPECT_TRUE(TakeSounds().empty()) << "the first start taps without sound";
    EXPECT_EQ(TakeVibrations(), 0);
    // The count-down value is compared over five seconds, because a hidden clock could still be
    // running down behind the tutorial.
    const int countDown = Game().currentCountDownSec;
    Seconds(5);
    EXPECT_EQ(Game().currentCountDownSec, countDown);
}

TEST_F(FirstStart, TheTutorialComesIntoViewAfterItsDelay) {
    LoadGame();
    TutorialCtrll& tutorial = *TutorialCtrll::instance;
    ASSERT_TRUE(Shown(tutorial.objTut));
    ASSERT_TRUE(Shown(tutorial.objMaskUI));
    eng::Node& card = *tutorial.objTut->GetChild(0);
    // The dimming and the card are both still invisible at 0.85 s and complete by 1.25 s. Tests
    // that press a step therefore wait 1.5 s first.
    Seconds(0.85);
    EXPECT_FLOAT_EQ(tutorial.black->color.a, 0);
    EXPECT_FLOAT_EQ(card.localScale.x, 0);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(tutorial.black->color.a, TutorialCtrll::kBlackAlpha);
    EXPECT_FLOAT_EQ(card.localScale.x, 1);
    EXPECT_FLOAT_EQ(tutorial.hands[0]->color.a, 1);
    // Only the hand of the current step may be visible; the second one waits for its turn.
    EXPECT_FLOAT_EQ(tutorial.hands[1]->color.a, 0);
}

TEST_F(FirstStart, ThreeGuidedPressesSolveTheBoardAndTheTutorialLeaves) {
    LoadGame();
    TutorialCtrll& tutorial = *TutorialCtrll::instance;
    Seconds(1.5);
    // The mask keeps every other press off the board and the play controls, and the controls show it.
    EXPECT_FALSE(Click("ButtonRefreshLevel"));
    const char* controls[] = {"ButtonBackHomeInGame", "ButtonStage",   "ButtonRefreshLevel",
                              "ButtonSkipLevel",      "ButtonHintRow", "ButtonUndo"};
    // Being disabled takes two things here: the button refuses input, and its image carries the
    // disabled tint, so that the player can see it. A control that is only blocked would fail the
    // first loop.
    auto isShownDisabled = [this](const char* name) {
        const eng::Node* node = world->FindNode(name);
        const auto* image = node->GetComponent<eng::UiImage>();
        return !node->GetComponent<eng::Button>()->IsInteractable() &&
               image->tint == node->GetComponent<eng::Button>()->disabledTint;
    };
    for (const char* name : controls) EXPECT_TRUE(isShownDisabled(name)) << name << " looks active under the tutorial";
    // The start is 9 2 3 / 1 4 5 / 7 8 6. Pressing 1 slides it up into the gap. Pressing 5 pushes
    // both 4 and 5 to the left, since the gap is at the other end of their row. Pressing 6 slides
    // it up and leaves 9 in the last place, which solves the board.
    const std::vector<std::vector<int>> after = {
        {1, 2, 3, 9, 4, 5, 7, 8, 6}, {1, 2, 3, 4, 5, 9, 7, 8, 6}, {1, 2, 3, 4, 5, 6, 7, 8, 9}};
    for (int step = 0; step < 3; ++step) {
        ASSERT_TRUE(Click("TutorialStep" + std::to_string(step + 1))) << "step " << step + 1;
        // The step is stored at the press itself, before the slide has had time to run, so leaving
        // the game during the slide does not lose it.
        EXPECT_EQ(store.GetInt("Tutorial", -1), step + 1);
        Seconds(0.6);
        EXPECT_EQ(BoardValues(), after[step]) << "after step " << step + 1;
    }
    EXPECT_TRUE(Game().isComplete);
    EXPECT_TRUE(tutorial.isDoneTut);
    EXPECT_FALSE(Shown(tutorial.objTut));
    EXPECT_FALSE(Shown(tutorial.objMaskUI));
    EXPECT_FALSE(Shown(&tutorial.black->GetNode())) << "the board is no longer darkened";
    for (const char* name : controls) EXPECT_FALSE(isShownDisabled(name)) << name << " stays disabled";
    // The second press shifts two tiles but counts as one move and makes one wood sound, so both
    // follow presses, not tiles.
    EXPECT_EQ(Game().move_count, 3);
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"Wood.mp3", "Wood.mp3", "Wood.mp3", "win.mp3"}));
    Seconds(1);
    EXPECT_TRUE(Shown(Home().objUI_Win));
    // The win reaches the progress data as well as the screen: level 1 is done, level 2 is
    // unlocked, and the home label moves on to level 2.
    const ChildDataClassic* one = GameManager::instance->GetChildDataClassic(1);
    EXPECT_TRUE(one->isDone);
    EXPECT_TRUE(GameManager::instance->GetChildDataClassic(2)->isUnlock);
    EXPECT_EQ(Home().textLevelClassicHome->text, "Level: 2");
}

TEST_F(FirstStart, TheTutorialHidesItself028SecondsAfterTheThirdPress) {
    LoadGame();
    Seconds(1.5);
    TutorialCtrll& tutorial = *TutorialCtrll::instance;
    // The argument is the zero-based tile index, not a board position: 0, 4 and 5 are the tiles
    // numbered 1, 5 and 6. The calls bypass the step controls, so the timing is counted from the
    // call itself.
    tutorial.click_Num(0);
    Seconds(0.5);
    tutorial.click_Num(4);
    Seconds(0.5);
    tutorial.click_Num(5);
    Frames(15);  // 0.25 s
    EXPECT_TRUE(Shown(tutorial.objTut));
    // This makes 18 frames, or 0.30 s, so the tutorial must leave between 0.25 s and 0.30 s after
    // the last press.
    Frames(3);
    EXPECT_FALSE(Shown(tutorial.objTut));
    tutorial.click_Num(5);
    EXPECT_EQ(tutorial.indexTut, 3) << "past its last step the tutorial ignores presses";
    EXPECT_EQ(store.GetInt("Tutorial", -1), 3);
}

TEST_F(FirstStart, ATileIndexWithoutATileLeavesTheStepWhereItIs) {
    LoadGame();
    // The 3 x 3 board has tile indices 0 to 8, so 40 finds no tile. Nothing may advance, as the
    // tutorial would otherwise run ahead of the board.
    TutorialCtrll::instance->click_Num(40);
    EXPECT_EQ(TutorialCtrll::instance->indexTut, 0);
    EXPECT_EQ(store.GetInt("Tutorial", -1), 0);
}

// A tutorial left half-way starts over: steps 1 and 2 go back to 0, because the level opens on the
// tutorial's first board again and the later steps would not fit it. Only step 3 counts as
// finished and is kept.
TEST_F(FirstStart, TheStoredTutorialStepDecidesWhetherItRuns) {
    struct Case {
        int stored;
        bool isDone;
        int storedAfter;
    };
    for (const Case& c : {Case{1, false, 0}, Case{2, false, 0}, Case{3, true, 3}}) {
        // Emptying the store also removes the mark of an earlier start, so each case loads as a
        // first start with nothing but its own tutorial step.
        store.DeleteAll();
        store.SetInt("Tutorial", c.stored);
        LoadGame();
        EXPECT_EQ(TutorialCtrll::instance->isDoneTut, c.isDone) << "stored " << c.stored;
        EXPECT_EQ(store.GetInt("Tutorial", -1), c.storedAfter) << "stored " << c.stored;
        const std::vector<int> tutorialBoard{9, 2, 3, 1, 4, 5, 7, 8, 6};
        // A finished tutorial leaves level 1 to the ordinary shuffle.
        EXPECT_EQ(BoardValues() == tutorialBoard, !c.isDone) << "stored " << c.stored;
        EXPECT_EQ(Shown(TutorialCtrll::instance->objTut), !c.isDone) << "stored " << c.stored;
        world.reset();
    }
}

TEST_F(FirstStart, LaterStartsOpenOnTheHomeScreenWithTheTutorialDone) {
    LoadGame();
    world.reset();
    // On a first start a stored 1 would restart the tutorial. Here the store also keeps the mark
    // of the first load, and that decides.
    store.SetInt("Tutorial", 1);  // left during the tutorial
    LoadGame();
    EXPECT_TRUE(Shown(Home().objUI_Home));
    EXPECT_FALSE(Shown(Home().objGamePlay));
    EXPECT_TRUE(TutorialCtrll::instance->isDoneTut) << "the menu marks it done on every later start";
    EXPECT_EQ(Home().textLevelClassicHome->text, "Level: 1");
    EXPECT_EQ(Home().textLevelPictureHome->text, "Level: 1");
}

TEST_F(FirstStart, TheBridgeLearnsThatTheGameHasLoadedWhenTheProgressStoreStarts) {
    for (const bool isReturning : {false, true}) {
        SCOPED_TRACE(isReturning ? "returning player" : "first start");
        world.reset();
        if (isReturning) store.SetInt("vgfhrgs", 1);
        BuildGame();
        ASSERT_TRUE(BridgeController::instance);
        EXPECT_FALSE(BridgeController::instance->isLoadGameSuccess) << "set before the store has started";
        // Building the scene alone must leave the flag unset; it is the first frame, in which the
        // components start, that sets it.
        Frames(1);
        EXPECT_TRUE(BridgeController::instance->isLoadGameSuccess);
        EXPECT_EQ(GameManager::instance->GetLevelClassic(), 1);
    }
}

TEST_F(FirstStart, ALaterTutorialControllerReplacesTheFirst) {
    LoadGame();
    eng::Node& controllers = *world->FindNode("Controllers");
    ASSERT_NE(controllers.GetComponent<TutorialCtrll>(), nullptr);
    TutorialCtrll& second = world->CreateNode("SecondTutorial").AddComponent<TutorialCtrll>();
    Frames(1);
    EXPECT_EQ(TutorialCtrll::instance, &second);
    // The component is looked up again on its node instead of through an old pointer, which would
    // dangle once the controller is destroyed. The node itself stays, with its other controllers.
    EXPECT_EQ(controllers.GetComponent<TutorialCtrll>(), nullptr) << "the older controller is destroyed";
}

TEST_F(FirstStart, AStepControlStaysOverItsTileWhenTheCameraWidens) {
    LoadGame();
    // A larger orthographic size shows more of the world, so each tile moves and shrinks on the
    // screen. A step control placed for the former size would no longer cover its tile.
    eng::Camera::Main(*world)->orthographicSize = 11;  // as a host does for a narrow window
    Seconds(1.5);
    eng::Node& tile = Game().GetCubeCtrll(0)->GetNode();
    const eng::Vec2 onScreen =
        eng::Camera::Main(*world)->WorldToScreen(tile.WorldPosition(), world->screenWidth, world->screenHeight);
    // The ray goes through the tile's own screen point, so the test fails if the mask or another
    // control lies there instead of the step control.
    eng::Node* hit = eng::RaycastUi(*world, onScreen);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name, "TutorialStep1");
    ASSERT_TRUE(Click("TutorialStep1"));
    Seconds(0.6);
    EXPECT_EQ(BoardValues(), (std::vector<int>{1, 2, 3, 9, 4, 5, 7, 8, 6}));
}

TEST_F(FirstStart, AStepsTileMovesOnTheFrameOfThePress) {
    LoadGame();
    Seconds(1.5);
    eng::Node& tile = Game().GetCubeCtrll(0)->GetNode();
    // The pointer is pressed and not released, since a full click would hide whether the move
    // waits for the release.
    world->input.PressPointer(
        eng::Camera::Main(*world)->WorldToScreen(tile.WorldPosition(), world->screenWidth, world->screenHeight));
    Frames(1);
    EXPECT_TRUE(Game().isBusyMove) << "the slide starts before the release";
    // The board map already holds the result while the tile is still sliding: the map changes at
    // the start of a move, and the picture follows.
    EXPECT_EQ(BoardValues(), (std::vector<int>{1, 2, 3, 9, 4, 5, 7, 8, 6}));
}
