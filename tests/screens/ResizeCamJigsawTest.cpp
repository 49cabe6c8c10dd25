// ResizeCamJigsawTest.cpp: the board camera frames a board's rect in a screen area of any shape, centred in it
// and as large as the area allows.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/KeyValueStore.h"
#include "engine/Node.h"
#include "engine/Render.h"
#include "engine/World.h"
#include "screens/ResizeCamJigsaw.h"

namespace {

TEST(ResizeCamJigsaw, TheBoardFillsItsAreaAlongItsTighterSideCentredInIt) {
    struct Case {
        eng::Rect world, area;
        int width, height;
    };
    const std::vector<Case> cases = {
        {{-4.62f, -4.32f, 9.24f, 9.6f}, {12, 152, 516, 664}, 540, 960},  // a portrait phone: the width decides
        {{-4.62f, -4.32f, 9.24f, 9.6f}, {216, 11, 560, 518}, 960, 540},  // landscape: the height decides
        {{-2, 3, 4, 12}, {0, 0, 300, 300}, 300, 1000},                   // a tall board off the origin
    };
    eng::MemoryStore store;
    eng::World world(store);
    auto& camera = world.CreateNode("Eye").AddComponent<eng::Camera>();
    for (const Case& c : cases) {
        ResizeCamJigsaw::Fit(camera, c.world, c.area, c.width, c.height);
        const eng::Vec2 low = camera.WorldToScreen({c.world.x, c.world.y, 0}, c.width, c.height);
        const eng::Vec2 high =
            camera.WorldToScreen({c.world.x + c.world.width, c.world.y + c.world.height, 0}, c.width, c.height);
        const float width = high.x - low.x, height = high.y - low.y;
        // Inside the area, touching it on one side or the other.
        EXPECT_LE(width, c.area.width + 0.01f);
        EXPECT_LE(height, c.area.height + 0.01f);
        EXPECT_TRUE(std::fabs(width - c.area.width) < 0.01f || std::fabs(height - c.area.height) < 0.01f)
            << width << "x" << height;
        EXPECT_NEAR((low.x + high.x) / 2, c.area.x + c.area.width / 2, 0.01f);
        EXPECT_NEAR((low.y + high.y) / 2, c.area.y + c.area.height / 2, 0.01f);
    }
    // Nothing to frame, or nowhere to frame it: the camera stays as it was.
    const float size = camera.orthographicSize;
    ResizeCamJigsaw::Fit(camera, {0, 0, 0, 5}, {0, 0, 100, 100}, 100, 100);
    ResizeCamJigsaw::Fit(camera, {0, 0, 5, 5}, {0, 0, 100, 0}, 100, 100);
    EXPECT_EQ(camera.orthographicSize, size);
}

}  // namespace
