// UiScene.h: a world with a screen, a board camera and a canvas, and quick ways to add UI
// elements and to press and release the pointer, shared by the UI and pointer tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/Canvas.h"
#include "engine/KeyValueStore.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/Render.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"

namespace uitest {

constexpr double kFrame = 1.0 / 60.0;

struct UiScene : ::testing::Test {
    eng::MemoryStore store;
    eng::World world{store};
    eng::Node& canvasNode = MakeCanvas("Canvas", 0);
    eng::Canvas& canvas = *canvasNode.GetComponent<eng::Canvas>();

    // A 1080 × 1920 screen, one canvas unit per pixel, and a board camera at the origin seeing
    // ten world units from bottom to top: world (0, 0) is pixel (540, 960), a unit is 192 pixels.
    UiScene() {
        world.screenWidth = 1080;
        world.screenHeight = 1920;
        eng::Node& eye = world.CreateNode("Main Camera");
        eye.tag = "MainCamera";
        eye.localPosition = {0, 0, -10};
        eye.AddComponent<eng::Camera>().orthographicSize = 5;
    }

    eng::Node& MakeCanvas(const std::string& name, int sortingOrder) {
        eng::Node& node = world.CreateNode(name);
        node.AddComponent<eng::Canvas>().sortingOrder = sortingOrder;
        node.AddComponent<eng::RectTransform>();
        return node;
    }

    // An element of `size` whose lower-left corner is at `corner` in its parent's rect, measured
    // from the parent's lower-left corner.
    eng::Node& Element(const std::string& name, eng::Node& parent, eng::Vec2 corner, eng::Vec2 size) {
        eng::Node& node = world.CreateNode(name, &parent);
        auto& rect = node.AddComponent<eng::RectTransform>();
        rect.AnchorAt({0, 0});
        rect.anchoredPosition = corner;
        rect.sizeDelta = size;
        return node;
    }

    eng::Node& Panel(const std::string& name, eng::Node& parent, eng::Vec2 corner, eng::Vec2 size) {
        eng::Node& node = Element(name, parent, corner, size);
        node.AddComponent<eng::UiImage>();
        return node;
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) world.Tick(kFrame);
    }
    void Press(eng::Vec2 at) {
        world.input.PressPointer(at);
        Frames();
    }
    void MoveTo(eng::Vec2 at) {
        world.input.MovePointer(at);
        Frames();
    }
    void Release(eng::Vec2 at) {
        world.input.ReleasePointer(at);
        Frames();
    }
    void Tap(eng::Vec2 at) {
        Press(at);
        Release(at);
    }
};

}  // namespace uitest
