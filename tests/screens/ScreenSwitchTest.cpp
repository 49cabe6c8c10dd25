// ScreenSwitchTest.cpp: which screens each switch shows and hides, and the input flags that go with them.
#include <set>

#include "tests/screens/ScreenFixture.h"

namespace {

// The helpers reach the panels and flags through the HomeCtrll and TouchCtrll singletons, so a
// test must load the game before it calls them.
struct ScreenSwitch : ScreenFixture {
    std::set<std::string> ShownScreens() const {
        const HomeCtrll& h = Home();
        const std::pair<const char*, const eng::Node*> screens[] = {
            {"home", h.objUI_Home},
            {"settings", h.objUI_Setting},
            {"classic", h.objUI_MenuClassic},
            {"picture", h.objUI_MenuPicture},
            {"play", h.objGamePlay},
            {"interface", h.objUI_GamePlay},
            {"win", h.objUI_Win},
            {"photo", h.objUI_CameraOrStore},
        };
        std::set<std::string> shown;
        // Shown asks for activity in the whole hierarchy, so a panel that is active itself but
        // sits under an inactive parent counts as hidden, as does a null one.
        for (const auto& [name, node] : screens)
            if (Shown(node)) shown.insert(name);
        return shown;
    }
    std::string Flags() const {
        const TouchCtrll& t = *TouchCtrll::instance;
        // One letter per flag in a fixed order with a dash for a cleared one: swiping and classic
        // on with the photo flag off gives "SC-".
        return std::string(t.isCheckLeftRight ? "S" : "-") + (t.isClassicMode ? "C" : "-") +
               (t.isStoreMode ? "P" : "-");
    }
    // Everything shown and every flag set, so that each switch shows what it hides.
    void ShowEverything() {
        HomeCtrll& h = Home();
        // The nodes are activated directly rather than through the ActiveUI methods, so no
        // switch's own hiding or flag changes interfere with the starting state.
        for (eng::Node* node : {h.objUI_Home, h.objUI_Setting, h.objUI_MenuClassic, h.objUI_MenuPicture, h.objGamePlay,
                                h.objUI_GamePlay, h.objUI_Win, h.objUI_CameraOrStore})
            node->SetActive(true);
        TouchCtrll::instance->isCheckLeftRight = TouchCtrll::instance->isClassicMode = true;
        TouchCtrll::instance->isStoreMode = true;
    }
};

}  // namespace

TEST_F(ScreenSwitch, TheGameOpensOnTheHomeScreen) {
    LoadReturningGame();
    EXPECT_EQ(ShownScreens(), (std::set<std::string>{"home"}));
    EXPECT_EQ(Flags(), "---");
}

// A name absent from a case's set was hidden by that switch, and a letter still present in its
// flags was left alone: "-CP" means that play clears just the swipe flag.
TEST_F(ScreenSwitch, EachSwitchHidesItsScreensShowsItsOwnAndSetsItsFlags) {
    LoadReturningGame();
    struct Case {
        const char* what;
        void (*show)(HomeCtrll&);
        std::set<std::string> shown;
        std::string flags;  // swipe, classic, photo
    };
    const std::vector<Case> cases = {
        // The photo panel is left for home too, so the home screen hides it.
        {"home", [](HomeCtrll& h) { h.ActiveUI_Home(true); }, {"home"}, "---"},
        {"classic menu", [](HomeCtrll& h) { h.ActiveUI_MenuClassic(true); }, {"classic", "photo"}, "SCP"},
        {"picture menu", [](HomeCtrll& h) { h.ActiveUI_MenuPicture(true); }, {"picture", "photo"}, "SCP"},
        {"play", [](HomeCtrll& h) { h.ActiveUI_GamePlay(true); }, {"play", "interface", "photo", "win"}, "-CP"},
        {"photo puzzle", [](HomeCtrll& h) { h.ActiveUI_GamePlayDesign(); }, {"play", "interface", "win"}, "-CP"},
        {"settings over everything",
         [](HomeCtrll& h) { h.ActiveUI_Setting(true); },
         {"home", "settings", "classic", "picture", "play", "interface", "win", "photo"},
         "SCP"},
    };
    // No frame runs between a switch and its checks, so they see its immediate effect. That is why
    // the two play cases still list the win panel, while home has already dropped it.
    for (const Case& c : cases) {
        ShowEverything();
        c.show(Home());
        EXPECT_EQ(ShownScreens(), c.shown) << c.what;
        EXPECT_EQ(Flags(), c.flags) << c.what;
    }
    // The win panel leaves through its fade, within 0.01 s.
    Frames(2);
    // The last case set the win panel active again, but the fade begun by the play cases has had
    // no frame to run until now. Two frames, about 0.033 s, let it end and hide the panel.
    EXPECT_FALSE(Shown(Home().objUI_Win));
}

TEST_F(ScreenSwitch, FalseHidesOnlyTheScreenItself) {
    LoadReturningGame();
    ShowEverything();
    Home().ActiveUI_MenuClassic(false);
    Home().ActiveUI_GamePlay(false);
    // Leaving play takes both the board and its interface away, so with the classic menu three of
    // the eight screens go and five stay. The flags keep their values.
    EXPECT_EQ(ShownScreens(), (std::set<std::string>{"home", "settings", "picture", "win", "photo"}));
    EXPECT_EQ(Flags(), "SCP");
}

TEST_F(ScreenSwitch, TheHomeButtonsLeadToTheirMenusOnTheFirstTab) {
    LoadReturningGame();
    ASSERT_TRUE(Click("ButtonClassic"));
    EXPECT_EQ(ShownScreens(), (std::set<std::string>{"classic"}));
    // The classic menu turns on swiping and classic but leaves the photo flag as it finds it:
    // cleared here after home, still set in the switch table above.
    EXPECT_EQ(Flags(), "SC-");
    EXPECT_EQ(MenuClassic::instance->currentIndexTab, 0);
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"Button.mp3"})) << "the tab's click";
    EXPECT_EQ(TakeVibrations(), 1);
    ASSERT_TRUE(Click("ButtonBackHome"));
    EXPECT_EQ(ShownScreens(), (std::set<std::string>{"home"}));
    ASSERT_TRUE(Click("ButtonPicture"));
    EXPECT_EQ(ShownScreens(), (std::set<std::string>{"picture"}));
    // Going back home cleared the flags that the classic menu had set, and the picture menu sets
    // none of its own.
    EXPECT_EQ(Flags(), "---");
    ASSERT_TRUE(Click("ButtonBackHome"));
    ASSERT_TRUE(Click("ButtonPhoto"));
    EXPECT_EQ(ShownScreens(), (std::set<std::string>{"home", "photo"}));
    ASSERT_TRUE(Click("ButtonBackHomeFromPhoto"));
    EXPECT_EQ(ShownScreens(), (std::set<std::string>{"home"}));
}

TEST_F(ScreenSwitch, AHorizontalSwipeTurnsTheClassicTabsButNotThePictureMenu) {
    LoadReturningGame();
    ASSERT_TRUE(Click("ButtonClassic"));
    // Press, move and release each get a frame of their own, so per-frame input code can see every
    // phase. The height stays at 900, which makes the movement purely horizontal.
    auto swipe = [this](float fromX, float toX) {
        world->input.PressPointer({fromX, 900});
        Frames(1);
        world->input.MovePointer({toX, 900});
        Frames(1);
        world->input.ReleasePointer({toX, 900});
        Frames(1);
    };
    swipe(900, 300);  // the finger moves left: the next tab
    EXPECT_EQ(MenuClassic::instance->currentIndexTab, 1);
    swipe(300, 900);
    swipe(300, 900);
    // The first swipe to the right goes from tab 1 to 0 and the second from 0 to 3.
    EXPECT_EQ(MenuClassic::instance->currentIndexTab, 3) << "from the first tab to the left wraps to the last";
    swipe(500, 500 - TouchCtrll::instance->distanceOK);
    EXPECT_EQ(MenuClassic::instance->currentIndexTab, 3) << "a swipe of exactly the scene's distance is no swipe";
    ASSERT_TRUE(Click("ButtonBackHome"));
    ASSERT_TRUE(Click("ButtonPicture"));
    // This is the same 600-pixel swipe that turned a classic tab, but home has cleared the swipe
    // flag and the picture menu does not set it.
    swipe(900, 300);
    EXPECT_EQ(MenuPicture::instance->currentIndexTab, 0);
}
