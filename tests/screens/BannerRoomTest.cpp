// BannerRoomTest.cpp: a banner at the foot of the screen covers neither the board, the play buttons nor the win
// panel: the play screen keeps the banner's height free there, on portrait and on landscape screens.
#include "scenes/PlayLayout.h"
#include "tests/screens/ScreenFixture.h"

namespace {

struct BannerRoom : ScreenFixture {
    // The lowest edge, in screen pixels, of the board's area and of the play buttons.
    std::pair<float, float> Feet() const {
        const eng::Node* area = world->FindNode("BoardArea");
        float buttons = 1e9f;
        for (const char* name : {"ButtonRefreshLevel", "ButtonSkipLevel", "ButtonHintRow", "ButtonHintUndo"})
            if (const eng::Node* node = world->FindNode(name))
                buttons = std::min(buttons, node->GetComponent<eng::RectTransform>()->ScreenRect().y);
        return {area->GetComponent<eng::RectTransform>()->ScreenRect().y, buttons};
    }
};

TEST_F(BannerRoom, ABannerShownLiftsTheControlsAndTheBoardOverIt) {
    for (auto [width, height] : {std::pair{1080, 1920}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        store.DeleteAll();
        LoadReturningGame();
        world->screenWidth = width, world->screenHeight = height;
        BridgeController& bridge = *BridgeController::instance;
        bridge.HideBanner();
        Frames(2);
        ASSERT_EQ(bridge.BannerOnScreenPixels(), 0);
        const auto [areaBefore, buttonsBefore] = Feet();
        bridge.ShowBannerCollapsible();
        Frames(2);
        const float banner = bridge.BannerOnScreenPixels();
        ASSERT_EQ(banner, 150) << "the fake collapsible banner, 50 points at three pixels a point";
        const auto [area, buttons] = Feet();
        EXPECT_GE(area, banner) << "the board's area reaches into the banner";
        const eng::Node* win = world->FindNode("PanelWin");
        ASSERT_NE(win, nullptr);
        EXPECT_GE(win->GetComponent<eng::RectTransform>()->ScreenRect().y, banner)
            << "the win panel, and its next level's button, reach into the banner";
        if (width < height) {
            EXPECT_GE(buttons, banner) << "the play buttons reach into the banner";
            EXPECT_GT(buttons, buttonsBefore);
        } else {
            EXPECT_GT(area, areaBefore);
        }
    }
}

}  // namespace
