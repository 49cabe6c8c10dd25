// NoVideoTest.cpp: a rewarded advertisement asked for with none loaded: the player is told so for two seconds, over
// the game and without holding it up, and nothing is granted.
#include "engine/UiTree.h"
#include "scenes/NoVideoNotice.h"
#include "tests/screens/ScreenFixture.h"

namespace {

// Plays a level with one rewarded advertisement loaded and its reload set to fail, so the first
// skip is granted and the second raises the notice. The notice is then checked for its text, for
// letting presses through, for leaving time running and for going away by itself.
struct NoVideo : ScreenFixture {};

TEST_F(NoVideo, ASkipWithNoVideoSaysSoForTwoSecondsAndTheGameGoesOn) {
    LoadReturningGame();
    // This affects later loads only. The advertisement loaded at the start is still there, which
    // is why the first skip succeeds.
    ads->rewarded.standard = {false, MediationErrorCode::NoFill, 0};
    ASSERT_TRUE(Click("ButtonClassic"));
    ASSERT_TRUE(Click("LevelClassic1"));
    Frames(60);
    ASSERT_TRUE(Click("ButtonSkipLevel")) << "granted by the one loaded at the start";
    Frames(90);
    ASSERT_EQ(Game().currentLevel, 2);
    ASSERT_FALSE(world->FindNode("AdvertisementNoFill"));
    ASSERT_TRUE(Click("ButtonSkipLevel")) << "its reload found nothing";
    eng::Node* notice = world->FindNode("AdvertisementNoFill");
    ASSERT_TRUE(notice && notice->ActiveInHierarchy()) << "no word that nothing was there";
    EXPECT_EQ(notice->GetComponentInChildren<eng::UiText>()->text, kNoVideoText);
    const eng::Rect rect = notice->GetComponent<eng::RectTransform>()->ScreenRect();
    const eng::Node* hit = eng::RaycastUi(*world, {rect.x + rect.width / 2, rect.y + rect.height / 2});
    EXPECT_TRUE(!hit || !(hit == notice || hit->IsDescendantOf(notice))) << "the word takes a press";
    EXPECT_EQ(world->time.timeScale, 1) << "the game goes on under it";
    // The two waits stand on either side of the limit: at 1.9 s the notice is still there, at 2.1
    // s it is gone.
    Seconds(1.9);
    EXPECT_TRUE(world->FindNode("AdvertisementNoFill"));
    Seconds(0.2);
    EXPECT_FALSE(world->FindNode("AdvertisementNoFill")) << "the word stays for two seconds";
    EXPECT_EQ(Game().currentLevel, 2) << "nothing granted";
}

}  // namespace
