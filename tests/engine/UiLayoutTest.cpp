// UiLayoutTest.cpp: canvas scaling, rects from anchors, pivots and scales, and grid layouts.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/GridLayout.h"
#include "tests/engine/UiScene.h"

using namespace eng;

namespace {

struct UiLayout : uitest::UiScene {};

void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3) << what;
}

TEST(CanvasScale, FollowsWidthHeightOrTheirGeometricBlend) {
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    };
    const Vec2 reference{1080, 1920};
    const std::vector<Case> cases = {
        {{1080, 1920}, 0, 1},
        {{1080, 1920}, 1, 1},
        {{540, 960}, 0.5f, 0.5f},
        {{1080, 2400}, 0, 1},
        {{1080, 2400}, 1, 1.25f},
        {{1080, 2400}, 0.5f, std::sqrt(1.25f)},
        {{1440, 2560}, 0, 4 / 3.0f},
        {{1920, 1080}, 0, 1920 / 1080.0f},
        {{1920, 1080}, 1, 1080 / 1920.0f},
        // Twice as wide and half as tall, relatively: the blend at 0.5 keeps the reference scale.
        {{2160, 960}, 0.5f, 1},
        // Matches beyond 0..1 count as their nearest end.
        {{1080, 2400}, 3, 1.25f},
        {{1080, 2400}, -1, 1},
        // A screen with no area keeps one pixel per unit.
        {{0, 1920}, 0, 1},
        {{1080, 0}, 1, 1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Canvas::ScaleFactorFor(c.screen, reference, c.match), c.scale, 1e-5)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

// Expanded, the whole reference stays on the screen at every shape: the canvas is the reference grown along
// the screen's longer side.
TEST_F(UiLayout, AnExpandedCanvasHoldsTheWholeReferenceAtEveryShape) {
    struct Case {
        int width, height;
        Vec2 size;
    };
    const std::vector<Case> cases = {
        {540, 960, {1080, 1920}},
        {432, 960, {1080, 2400}},
        {1080, 2400, {1080, 2400}},
        {800, 800, {1920, 1920}},
        {960, 540, {1920 * 960 / 540.0f, 1920}},
        {300, 1000, {1080, 3600}},
    };
    canvas.scaleMode = Canvas::ScaleMode::Expand;
    canvas.matchWidthOrHeight = 0.5f;  // not used when expanded
    for (const Case& c : cases) {
        world.screenWidth = c.width;
        world.screenHeight = c.height;
        EXPECT_NEAR(canvas.Size().x, c.size.x, 0.05f) << c.width << "x" << c.height;
        EXPECT_NEAR(canvas.Size().y, c.size.y, 0.05f) << c.width << "x" << c.height;
    }
}

TEST_F(UiLayout, CanvasCoversTheScreenInItsOwnUnits) {
    world.screenWidth = 1080;
    world.screenHeight = 2400;
    canvas.matchWidthOrHeight = 1;  // 1.25 pixels per unit
    EXPECT_NEAR(canvas.Size().x, 864, 1e-3);
    EXPECT_NEAR(canvas.Size().y, 1920, 1e-3);
    ExpectRect(canvasNode.GetComponent<RectTransform>()->CanvasRect(), {0, 0, 864, 1920}, "canvas");
    // A child stretched over the canvas covers the whole screen in pixels.
    auto& full = world.CreateNode("full", &canvasNode).AddComponent<RectTransform>();
    full.Stretch();
    ExpectRect(full.ScreenRect(), {0, 0, 1080, 2400}, "stretched child");
}

TEST_F(UiLayout, RectFollowsAnchorsPivotPositionAndScale) {
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Vec3 localPosition, localScale;
        Rect expected;
    };
    const Vec3 one = Vec3::One();
    const std::vector<Case> cases = {
        {"centred by default",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 100},
         {},
         one,
         {490, 910, 100, 100}},
        {"top-left corner, pivot top-left",
         {0, 1},
         {0, 1},
         {0, 1},
         {20, -30},
         {200, 100},
         {},
         one,
         {20, 1790, 200, 100}},
        {"pivot on the right edge",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {1, 0.5f},
         {0, 0},
         {100, 100},
         {},
         one,
         {440, 910, 100, 100}},
        {"stretched with an inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {}, one, {20, 20, 1040, 1880}},
        {"stretched along the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 50}, {0, 150}, {}, one, {0, 50, 1080, 150}},
        {"stretched, narrowed, moved", {0, 0}, {1, 1}, {0.5f, 0.5f}, {10, 0}, {-100, 0}, {}, one, {60, 0, 980, 1920}},
        {"stretched, narrowed from its left edge",
         {0, 0},
         {1, 1},
         {0, 0},
         {10, 0},
         {-100, 0},
         {},
         one,
         {10, 0, 980, 1920}},
        {"scaled about a centred pivot",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 100},
         {},
         one * 2,
         {440, 860, 200, 200}},
        {"scaled about a lower-left pivot",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         {100, 100},
         {},
         one * 0.5f,
         {540, 960, 50, 50}},
        {"mirrored keeps its lower-left corner",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         {100, 100},
         {},
         {-1, 1, 1},
         {440, 960, 100, 100}},
        {"the local position adds to the anchored one",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, 0},
         {100, 100},
         {-1620, 5, 0},
         one,
         {490 - 1610, 915, 100, 100}},
    };
    for (const Case& c : cases) {
        Node& node = world.CreateNode(c.what, &canvasNode);
        node.localPosition = c.localPosition;
        node.localScale = c.localScale;
        auto& rect = node.AddComponent<RectTransform>();
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.anchoredPosition = c.position;
        rect.sizeDelta = c.sizeDelta;
        ExpectRect(rect.CanvasRect(), c.expected, c.what);
    }
}

TEST_F(UiLayout, ChildIsPlacedInItsParentsRectAndScaledWithIt) {
    Node& parent = world.CreateNode("parent", &canvasNode);
    parent.localScale = Vec3::One(0.5f);
    parent.AddComponent<RectTransform>().sizeDelta = {200, 200};
    // A node without a rect transform passes its parent's rect through.
    Node& plain = world.CreateNode("plain", &parent);
    Node& child = world.CreateNode("child", &plain);
    auto& rect = child.AddComponent<RectTransform>();
    rect.AnchorAt({1, 1});
    rect.sizeDelta = {50, 50};
    // The parent's rect spans 490..590 × 910..1010 on the canvas; the child's upper-right corner
    // sits on the parent's, at half size.
    ExpectRect(rect.CanvasRect(), {565, 985, 25, 25}, "child of a scaled parent");
    EXPECT_EQ(rect.GetCanvas(), &canvas);

    // On a screen half the reference size, pixels are half the canvas units.
    world.screenWidth = 540;
    world.screenHeight = 960;
    ExpectRect(rect.CanvasRect(), {565, 985, 25, 25}, "canvas units keep");
    ExpectRect(rect.ScreenRect(), {282.5f, 492.5f, 12.5f, 12.5f}, "screen pixels halve");
}

struct GridFixture : UiLayout {
    Node& grid = Element("grid", canvasNode, {100, 1000}, {400, 300});
    GridLayout& layout = grid.AddComponent<GridLayout>();
    std::vector<Node*> cells;

    void AddCells(int count) {
        for (int i = 0; i < count; ++i) {
            Node& cell = world.CreateNode("cell" + std::to_string(i), &grid);
            cell.AddComponent<RectTransform>().pivot = i % 2 ? Vec2{0.5f, 0.5f} : Vec2{0, 1};
            cells.push_back(&cell);
        }
    }
    Rect CellRect(int i) const { return cells[i]->GetComponent<RectTransform>()->CanvasRect(); }
};

TEST_F(GridFixture, FillsRowsFromTheTopLeftSkippingInactiveChildren) {
    layout.cellSize = {100, 50};
    layout.spacing = {10, 20};
    layout.constraintCount = 3;
    layout.paddingLeft = 5;
    layout.paddingTop = 7;
    AddCells(6);
    cells[2]->SetActive(false);
    layout.Layout();
    EXPECT_EQ(layout.Rows(), 2);
    // The grid's upper-left corner is (100, 1300). Active cells in order: 0, 1, 3, 4, 5; each keeps
    // its pivot (even cells upper-left, odd ones centred) and still lands on its cell.
    const std::vector<std::pair<int, int>> placed = {{0, 0}, {1, 1}, {3, 2}, {4, 3}, {5, 4}};
    for (auto [child, slot] : placed) {
        float left = 100 + 5 + (slot % 3) * 110.0f, top = 1300 - 7 - (slot / 3) * 70.0f;
        ExpectRect(CellRect(child), {left, top - 50, 100, 50}, cells[child]->name.c_str());
    }
}

TEST_F(GridFixture, CentredBlockAndEveryFrameLayoutWhileEnabled) {
    layout.cellSize = {100, 100};
    layout.spacing = {10, 10};
    layout.constraintCount = 3;
    layout.alignment = {0.5f, 0.5f};
    AddCells(2);
    Frames();
    // Two cells of a three-column grid make a block 210 × 100, centred in 400 × 300.
    ExpectRect(CellRect(0), {100 + 95, 1000 + 100, 100, 100}, "first");
    ExpectRect(CellRect(1), {100 + 205, 1000 + 100, 100, 100}, "second");

    // A cell activated later is placed by the next frame; a disabled layout leaves cells alone.
    AddCells(1);
    Frames();
    ExpectRect(CellRect(0), {100 + 40, 1000 + 100, 100, 100}, "first of three");
    layout.SetEnabled(false);
    cells[1]->SetActive(false);
    Frames();
    ExpectRect(CellRect(0), {100 + 40, 1000 + 100, 100, 100}, "held while disabled");
}

}  // namespace
