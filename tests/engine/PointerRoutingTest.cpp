// PointerRoutingTest.cpp: the pointer reaching world nodes through the board camera and UI
// elements through their canvas: presses, clicks, drags, blocking, masks and drawing order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/PointerEvent.h"
#include "engine/SceneManager.h"
#include "engine/ScrollView.h"
#include "engine/UiTree.h"
#include "engine/WorldRaycast.h"
#include "tests/engine/UiScene.h"

using namespace eng;

namespace {

using Trace = std::vector<std::string>;

// Writes every mouse hook of a world node, with the frame it came in.
struct MouseLog : Component {
    Trace* trace;
    std::string who;
    MouseLog(Trace& t, std::string w) : trace(&t), who(std::move(w)) {}
    void Note(const char* hook) { trace->push_back(who + ":" + hook + "@" + std::to_string(GetTime().frameCount)); }
    void OnMouseEnter() override { Note("Enter"); }
    void OnMouseExit() override { Note("Exit"); }
    void OnMouseDown() override { Note("Down"); }
    void OnMouseDrag() override { Note("Drag"); }
    void OnMouseUp() override { Note("Up"); }
    void OnMouseUpAsButton() override { Note("UpAsButton"); }
};

// Takes UI presses and clicks (not drags).
struct PressLog : Component {
    Trace* trace;
    std::string who;
    PressLog(Trace& t, std::string w) : trace(&t), who(std::move(w)) {}
    void OnPointerDown(const PointerEvent&) override { trace->push_back(who + ":Down"); }
    void OnPointerUp(const PointerEvent&) override { trace->push_back(who + ":Up"); }
    void OnPointerClick(const PointerEvent&) override { trace->push_back(who + ":Click"); }
};

struct PointerRouting : uitest::UiScene {
    Trace trace;
    // A tile of one world unit at (1, 1): pixels 636..828 across, 1056..1248 up.
    Node& tile = MakeTile("tile", {1, 1, 0});
    const Vec2 onTile{732, 1152};
    const Vec2 offTile{100, 100};

    Node& MakeTile(const std::string& name, Vec3 at) {
        Node& node = world.CreateNode(name);
        node.localPosition = at;
        node.AddComponent<BoxCollider>();
        node.AddComponent<MouseLog>(trace, name);
        return node;
    }
    std::string Frame(int offset = 0) const { return "@" + std::to_string(world.time.frameCount + offset); }
};

TEST_F(PointerRouting, ColliderNodeHearsPressDragAndReleaseInTheirFrames) {
    tile.AddComponent<MouseLog>(trace, "second");
    Press(onTile);
    // Every component of the node hears the press in the frame of the press, before Update.
    const std::string f1 = Frame();
    EXPECT_EQ(trace, (Trace{"tile:Enter" + f1, "second:Enter" + f1, "tile:Down" + f1, "second:Down" + f1}));
    trace.clear();
    Frames(2);
    EXPECT_EQ(trace, (Trace{"tile:Drag" + Frame(-1), "second:Drag" + Frame(-1), "tile:Drag" + Frame(),
                            "second:Drag" + Frame()}));
    trace.clear();
    Release(onTile);
    EXPECT_EQ(trace, (Trace{"tile:Up" + Frame(), "second:Up" + Frame(), "tile:UpAsButton" + Frame(),
                            "second:UpAsButton" + Frame()}));
}

TEST_F(PointerRouting, ReleaseAwayFromThePressedNodeIsNotAClick) {
    Press(onTile);
    trace.clear();
    world.input.MovePointer(offTile);
    Release(offTile);
    // Leaving it ends the hover; the pressed node still hears the release.
    EXPECT_EQ(trace, (Trace{"tile:Exit" + Frame(), "tile:Up" + Frame()}));
    trace.clear();
    // Pressed elsewhere and released over the tile: the tile was not pressed, so no release.
    Press(offTile);
    world.input.MovePointer(onTile);
    Release(onTile);
    EXPECT_EQ(trace, (Trace{"tile:Enter" + Frame()}));
}

TEST_F(PointerRouting, PressAndReleaseInOneFrameGiveDownThenUp) {
    world.input.PressPointer(onTile);
    world.input.ReleasePointer(onTile);
    Frames();
    const std::string f = Frame();
    EXPECT_EQ(trace, (Trace{"tile:Enter" + f, "tile:Down" + f, "tile:Up" + f, "tile:UpAsButton" + f}));
    // Released and pressed again within one frame: the old press ends before the new one begins.
    Press(onTile);
    trace.clear();
    world.input.ReleasePointer(onTile);
    world.input.PressPointer(onTile);
    Frames();
    EXPECT_EQ(trace, (Trace{"tile:Up" + Frame(), "tile:UpAsButton" + Frame(), "tile:Down" + Frame()}));
}

TEST_F(PointerRouting, NearestColliderWinsAndLaterNodesWinTies) {
    Node& behind = MakeTile("behind", {1, 1, 1});
    Node& front = MakeTile("front", {1, 1, -1});
    Node& sameDepthLater = MakeTile("later", {1.3f, 1, -1});
    Camera* camera = Camera::Main(world);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(RaycastWorld(world, camera, onTile), &sameDepthLater);
    sameDepthLater.SetActive(false);
    EXPECT_EQ(RaycastWorld(world, camera, onTile), &front);
    front.GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(RaycastWorld(world, camera, onTile), &tile);
    // The box is centred on the node plus its centre, both in the node's world scale.
    behind.localScale = Vec3::One(2);
    behind.GetComponent<BoxCollider>()->center = {1, 0};  // 2 units right: box 2.0..4.0 across
    EXPECT_EQ(RaycastWorld(world, camera, {540 + 2.5f * 192, 1152}), &behind);
    EXPECT_EQ(RaycastWorld(world, camera, {540 + 1.5f * 192, 1152}), &tile);
}

TEST_F(PointerRouting, OnlyAnEnabledCameraTaggedMainSeesTheWorld) {
    Node& eye = *world.FindNode("Main Camera");
    eye.GetComponent<Camera>()->SetEnabled(false);
    Node& other = world.CreateNode("other camera");
    other.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(world), nullptr);
    Tap(onTile);
    EXPECT_TRUE(trace.empty());
    // A camera tagged later, placed elsewhere, maps the pointer its own way.
    other.tag = "MainCamera";
    other.localPosition = {1, 1, -10};
    Tap({540, 960});
    EXPECT_EQ(trace.size(), 4u);
}

TEST_F(PointerRouting, UiOverTheBoardBlocksItUnlessItLetsThePointerThrough) {
    struct Case {
        const char* what;
        bool imageTakesPointer;
        float alpha;
        bool text;
        bool reachesTile;
    };
    const std::vector<Case> cases = {
        {"an image takes the pointer", true, 1, false, false},
        {"a transparent image still blocks", true, 0, false, false},
        {"an image set to let the pointer through", false, 1, false, true},
        {"a plain label lets it through", false, 1, true, true},
    };
    for (const Case& c : cases) {
        Node& mask = Element(c.what, canvasNode, {0, 0}, {1080, 1920});
        if (c.text) {
            mask.AddComponent<UiText>().text = "Moves: 3";
        } else {
            auto& image = mask.AddComponent<UiImage>();
            image.raycastTarget = c.imageTakesPointer;
            image.color.a = c.alpha;
        }
        trace.clear();
        Tap(onTile);
        bool reached = std::find(trace.begin(), trace.end(), "tile:Down" + Frame(-1)) != trace.end();
        EXPECT_EQ(reached, c.reachesTile) << c.what;
        world.Destroy(mask);
        Frames();
    }
}

TEST_F(PointerRouting, PanelOverTheBoardTakesThePressUntilHidden) {
    Node& panel = Panel("panel", canvasNode, {600, 1000}, {300, 300});
    panel.AddComponent<PressLog>(trace, "panel");
    Tap(onTile);
    EXPECT_EQ(trace, (Trace{"panel:Down", "panel:Up", "panel:Click"}));
    trace.clear();
    panel.SetActive(false);
    Tap(onTile);
    EXPECT_EQ(trace.size(), 4u);  // enter, down, up, up-as-button of the tile
}

struct ButtonFixture : PointerRouting {
    Node& node = Panel("button", canvasNode, {100, 100}, {200, 100});
    Button& button = node.AddComponent<Button>();
    int clicks = 0;
    const Vec2 onButton{200, 150};

    ButtonFixture() {
        button.SetTargetImage(node.GetComponent<UiImage>());
        button.onClick.AddListener([this] {
            trace.push_back("first");
            ++clicks;
        });
        button.onClick.AddListener([this] { trace.push_back("second"); });
    }
};

TEST_F(ButtonFixture, ClicksOnlyOnReleaseOverItself) {
    Press(onButton);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(button.IsHeld());
    Release(onButton);
    EXPECT_EQ(trace, (Trace{"first", "second"}));  // listeners in the order they were added
    EXPECT_FALSE(button.IsHeld());

    Press(onButton);  // pressed, dragged off, released elsewhere
    MoveTo({600, 600});
    Release({600, 600});
    Press({600, 600});  // pressed elsewhere, released over it
    MoveTo(onButton);
    Release(onButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonFixture, NotInteractableBlocksWithoutClickingAndDims) {
    Element("label", node, {0, 0}, {200, 100}).AddComponent<UiText>().raycastTarget = true;
    button.SetInteractable(false);
    EXPECT_EQ(node.GetComponent<UiImage>()->DrawnColor(), button.disabledTint);  // a white image, dimmed
    // Pressed through its label, which passes the press up to the button.
    Tap(onButton);
    EXPECT_EQ(clicks, 0);
    button.SetInteractable(true);
    EXPECT_EQ(node.GetComponent<UiImage>()->tint, button.normalTint);
    Tap(onButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonFixture, MaskClipsHitsOnItsChildren) {
    // A 100 × 100 masked window at (50, 50) over the button's left part: the button, moved into
    // it, shows (and takes the pointer) only inside it.
    Node& window = Element("window", canvasNode, {50, 50}, {100, 100});
    window.AddComponent<Mask>();
    node.SetParent(&window);
    node.GetComponent<RectTransform>()->anchoredPosition = {50, 50};  // canvas 100..300 × 100..200
    EXPECT_EQ(RaycastUi(world, {120, 120}), &node);
    EXPECT_EQ(RaycastUi(world, {200, 150}), nullptr);
    Tap({200, 150});
    EXPECT_EQ(clicks, 0);
    Tap({120, 120});
    EXPECT_EQ(clicks, 1);
    // Masks inside masks clip to their overlap, for drawing as for hits.
    Node& inner = Element("inner window", window, {40, 40}, {100, 100});  // canvas 90..190 × 90..190
    inner.AddComponent<Mask>();
    Node& deep = Panel("deep", inner, {0, 0}, {300, 300});
    for (const UiElement& e : CollectUi(world))
        if (e.node == &deep) {
            EXPECT_TRUE(e.clipped);
            EXPECT_EQ(e.clip, (Rect{90, 90, 60, 60}));
        }
    EXPECT_EQ(RaycastUi(world, {145, 145}), &deep);
    EXPECT_EQ(RaycastUi(world, {170, 170}), nullptr);  // inside the inner window, outside the outer
    // A disabled mask clips nothing.
    window.GetComponent<Mask>()->SetEnabled(false);
    EXPECT_EQ(RaycastUi(world, {170, 170}), &deep);
}

TEST_F(PointerRouting, TopmostElementFollowsDrawingOrder) {
    Node& low = Panel("low", canvasNode, {0, 0}, {500, 500});
    Node& child = Panel("child of low", low, {0, 0}, {100, 100});
    Node& high = Panel("high", canvasNode, {200, 200}, {500, 500});
    EXPECT_EQ(RaycastUi(world, {50, 50}), &child);   // children draw above their parent
    EXPECT_EQ(RaycastUi(world, {300, 300}), &high);  // later siblings above earlier ones
    low.SetAsLastSibling();
    EXPECT_EQ(RaycastUi(world, {300, 300}), &low);
    // A canvas of higher sorting order draws above, wherever it stands among the roots.
    canvas.sortingOrder = 5;
    Node& popup = MakeCanvas("popup", 1);
    popup.SetAsFirstSibling();
    Panel("popup panel", popup, {0, 0}, {1080, 1920});
    EXPECT_EQ(RaycastUi(world, {300, 300}), &low);
    canvas.sortingOrder = 0;
    EXPECT_EQ(RaycastUi(world, {300, 300})->name, "popup panel");
    // A disabled canvas hides its tree.
    popup.GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(RaycastUi(world, {300, 300}), &low);
}

TEST_F(ButtonFixture, DragTakenByAScrollViewCancelsTheClick) {
    Node& list = Panel("list", canvasNode, {0, 0}, {1080, 1000});
    auto& scroll = list.AddComponent<ScrollView>();
    scroll.horizontal = false;
    scroll.inertia = false;
    Node& content = world.CreateNode("content", &list);
    auto& contentRect = content.AddComponent<RectTransform>();
    contentRect.AnchorAt({0.5f, 1});
    contentRect.sizeDelta = {1080, 3000};
    scroll.content = &content;
    node.SetParent(&content);
    node.GetComponent<RectTransform>()->AnchorAt({0, 1});
    node.GetComponent<RectTransform>()->anchoredPosition = {100, -200};  // canvas 100..300 × 700..800
    const Vec2 at{200, 750};

    Press(at);
    MoveTo({200, 755});  // under the threshold: still a press
    EXPECT_TRUE(button.IsHeld());
    MoveTo({200, 850});
    EXPECT_FALSE(button.IsHeld());
    EXPECT_NEAR(scroll.ContentPosition().y, 100, 1e-3);
    Release({200, 850});
    EXPECT_EQ(clicks, 0);
    // A tap that does not travel is still a click, though the button scrolled up with its list.
    Tap({200, 850});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRouting, DragGoesToTheNearestScrollViewOnly) {
    // A horizontal strip inside a vertical list: a drag on the strip moves the strip alone.
    auto makeList = [&](const std::string& name, Node& parent, Vec2 corner, Vec2 size, Vec2 contentSize) {
        Node& view = Panel(name, parent, corner, size);
        auto& scroll = view.AddComponent<ScrollView>();
        scroll.inertia = false;
        Node& content = Element(name + " content", view, {0, 0}, contentSize);
        scroll.content = &content;
        return &scroll;
    };
    ScrollView* outer = makeList("outer", canvasNode, {0, 0}, {1080, 1000}, {1080, 3000});
    outer->horizontal = false;
    ScrollView* inner = makeList("inner", *outer->content, {0, 1000}, {1080, 300}, {3000, 300});
    inner->vertical = false;
    outer->SetContentPosition({0, -1000});  // the strip is at the bottom of the screen
    inner->SetContentPosition({0, 0});
    Press({500, 150});
    MoveTo({300, 250});
    Release({300, 250});
    EXPECT_NEAR(inner->ContentPosition().x, -200, 1e-3);
    EXPECT_NEAR(outer->ContentPosition().y, -1000, 1e-3);
    // Outside the strip the outer list takes the drag.
    Press({500, 500});
    MoveTo({500, 400});
    Release({500, 400});
    EXPECT_NEAR(outer->ContentPosition().y, -1100, 1e-3);
    EXPECT_NEAR(inner->ContentPosition().x, -200, 1e-3);
}

TEST_F(ButtonFixture, ClickThatReplacesTheSceneAtOnceSendsNothingMore) {
    node.AddComponent<PressLog>(trace, "after");
    world.Scenes().Register(0, "empty", [](World&) {});
    button.onClick.RemoveAllListeners();
    button.onClick.AddListener([this] { world.Scenes().LoadNow(0); });
    Tap(onButton);
    EXPECT_EQ(world.FindNode("button"), nullptr);
    // The second component heard the press and release but never the click: it was gone by then.
    EXPECT_EQ(trace, (Trace{"after:Down", "after:Up"}));
    Frames(2);
}

TEST_F(PointerRouting, NodeDestroyedWhilePressedHearsNothingMore) {
    Press(onTile);
    world.Destroy(tile);  // at the end of the frame: it still hears this frame's drag
    Frames();
    trace.clear();
    Frames();
    Release(onTile);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(world.Events().PressedWorldNode(), nullptr);
    EXPECT_EQ(world.Events().HoveredWorldNode(), nullptr);
}

}  // namespace
