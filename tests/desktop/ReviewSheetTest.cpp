// ReviewSheetTest.cpp: the desktop's in-app review: the request succeeds, and the wooden "Rate Slidewood" sheet
// shows five stars and "Not now" until the first press, through the window's pointer.
#include <gtest/gtest.h>

#include "desktop/ReviewSheet.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/UiGraphics.h"
#include "tests/desktop/DesktopFixture.h"

namespace desktoptest {
namespace {

// Presses and releases the middle of a shown control through the host's pointer.
void Click(RunningHost& run, const std::string& name) {
    eng::Node* node = run.World().FindNode(name);
    ASSERT_TRUE(node && node->ActiveInHierarchy()) << name;
    const eng::Rect rect = node->GetComponent<eng::RectTransform>()->ScreenRect();
    const eng::Vec2 middle{rect.x + rect.width / 2, rect.y + rect.height / 2};
    run.host->Router().PressAt(middle);
    run.host->Frame();
    run.host->Router().ReleaseAt(middle);
    run.host->Frame();
}

TEST(ReviewSheet, ARequestSucceedsAndTheSheetClosesAtThePlayersFirstPress) {
    RunningHost run(Headless());
    auto& sheet = run.World().CreateNode("Review").AddComponent<desktop::ReviewSheet>();
    run.host->Frame();
    std::optional<ReviewRequest> answer;
    sheet.RequestReviewFlow([&](const ReviewRequest& request) { answer = request; });
    EXPECT_FALSE(answer) << "answered at a later frame";
    run.host->Frame();
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->isError);

    const struct {
        const char* control;
        int stars;
    } presses[] = {{"ReviewStar4", 4}, {"ReviewNotNow", 0}};
    for (const auto& press : presses) {
        SCOPED_TRACE(press.control);
        int closed = 0;
        sheet.LaunchReviewFlow(answer->reviewInfo, [&] { ++closed; });
        run.host->Frame();
        ASSERT_TRUE(sheet.IsShown());
        EXPECT_EQ(run.World().FindNode("ReviewTitle")->GetComponent<eng::UiText>()->text, "Rate Slidewood");
        Click(run, press.control);
        EXPECT_FALSE(sheet.IsShown());
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(sheet.LastStars(), press.stars);
    }
}

}  // namespace
}  // namespace desktoptest
