// CoverTest.cpp: a canvas that covers the whole screen opaquely hides what is below it, which is then not drawn.
#include <gtest/gtest.h>

#include "desktop/UiRenderer.h"
#include "engine/Canvas.h"
#include "engine/KeyValueStore.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/UiGraphics.h"
#include "engine/UiTree.h"
#include "engine/World.h"

namespace desktoptest {
namespace {

TEST(Cover, TheTopmostCoveringCanvasIsWhereDrawingBegins) {
    eng::MemoryStore store;
    eng::World world(store);
    // Builds a canvas at the given sorting order with one image child stretched over it, named
    // after the canvas: "Game" gets "GameImage". The canvas is returned so that the test can
    // change it later.
    auto canvas = [&](const char* name, int order) -> eng::Canvas& {
        eng::Node& node = world.CreateNode(name);
        auto& c = node.AddComponent<eng::Canvas>();
        c.sortingOrder = order;
        eng::Node& child = world.CreateNode(std::string(name) + "Image", &node);
        child.AddComponent<eng::RectTransform>().Stretch();
        child.AddComponent<eng::UiImage>();
        return c;
    };
    canvas("Game", 0);
    eng::Canvas& advertisement = canvas("Advertisement", 20);
    canvas("Display", 30);
    std::vector<eng::UiElement> ui = eng::CollectUi(world);
    EXPECT_EQ(desktop::CoverStart(ui), 0u) << "nothing covers the screen";
    advertisement.isOpaqueCover = true;
    // The elements are collected anew after the change, so the start is judged on the present
    // state.
    ui = eng::CollectUi(world);
    const std::size_t start = desktop::CoverStart(ui);
    // This must hold before the start is used as an index.
    ASSERT_LT(start, ui.size());
    // Drawing begins at the canvas's own element, ahead of its child "AdvertisementImage".
    EXPECT_EQ(ui[start].node->name, "Advertisement");
    EXPECT_EQ(ui.back().node->name, "DisplayImage") << "what is above the cover still draws";
    // The cover flag stays set here; deactivating the node alone brings the start back to 0.
    advertisement.GetNode().SetActive(false);
    EXPECT_EQ(desktop::CoverStart(eng::CollectUi(world)), 0u) << "a hidden cover covers nothing";
}

}  // namespace
}  // namespace desktoptest
