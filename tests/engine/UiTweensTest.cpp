// UiTweensTest.cpp: fades, colour and fill tweens of UI and world graphics, and their killing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine/Tween.h"
#include "engine/UiTweens.h"
#include "tests/engine/UiScene.h"

using namespace eng;

namespace {

struct UiTweenTest : uitest::UiScene {
    Node& node = world.CreateNode("shown");
};

TEST_F(UiTweenTest, FadeReachesItsAlphaAndLeavesTheColour) {
    // One case per kind of graphic: how to add it, start its fade, and read its colour.
    struct Case {
        const char* what;
        std::function<Component&(Node&)> add;
        std::function<Tween&(Component&)> fade;
        std::function<Color(Component&)> color;
    };
    auto kind = [](auto* tag, const char* what) {
        using T = std::remove_pointer_t<decltype(tag)>;
        return Case{what,
                    [](Node& n) -> Component& {
                        auto& c = n.AddComponent<T>();
                        c.color = {0.2f, 0.4f, 0.6f, 1};
                        return c;
                    },
                    [](Component& c) -> Tween& { return FadeTo(static_cast<T&>(c), 0.25f, 0.5); },
                    [](Component& c) { return static_cast<T&>(c).color; }};
    };
    const std::vector<Case> cases = {
        kind(static_cast<UiText*>(nullptr), "ui text"), kind(static_cast<UiImage*>(nullptr), "ui image"),
        kind(static_cast<SpriteRenderer*>(nullptr), "sprite"), kind(static_cast<TextMesh*>(nullptr), "text mesh")};
    for (const Case& c : cases) {
        Component& shown = c.add(world.CreateNode(c.what));
        c.fade(shown);
        Frames(15);
        EXPECT_GT(c.color(shown).a, 0.25f) << c.what;
        EXPECT_LT(c.color(shown).a, 1) << c.what;
        Frames(15);
        EXPECT_EQ(c.color(shown), (Color{0.2f, 0.4f, 0.6f, 0.25f})) << c.what;
        EXPECT_EQ(world.tweens.ActiveCount(&shown), 0) << c.what;
    }
}

TEST_F(UiTweenTest, KilledByTargetStopsWhereItIs) {
    auto& image = node.AddComponent<UiImage>();
    FadeTo(image, 0, 1);
    FillTo(image, 0, 1);
    Frames(20);
    float alpha = image.color.a, fill = image.fillAmount;
    EXPECT_EQ(world.tweens.Kill(&image), 2);
    Frames(60);
    EXPECT_EQ(image.color.a, alpha);
    EXPECT_EQ(image.fillAmount, fill);
}

TEST_F(UiTweenTest, DestroyingTheGraphicStopsItsTween) {
    // The component alone, then a whole node: neither tween may touch the freed component.
    auto& image = node.AddComponent<UiImage>();
    FadeTo(image, 0, 1);
    Node& other = world.CreateNode("other");
    ColorTo(other.AddComponent<SpriteRenderer>(), {1, 0, 0, 1}, 1);
    Frames(5);
    world.Destroy(image);
    world.Destroy(other);
    Frames(70);
    EXPECT_EQ(world.tweens.ActiveCount(), 0);
}

TEST_F(UiTweenTest, ColourAndFillReachTheirEndsFillKeptInRange) {
    auto& image = node.AddComponent<UiImage>();
    image.fillAmount = 0.5f;
    ColorTo(image, {1, 0, 0, 0.5f}, 0.2);
    FillTo(image, 1.5f, 0.2).SetEase(Ease::OutSine);
    Frames(12);
    EXPECT_EQ(image.color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(image.fillAmount, 1);
}

// A count-down bar 450 pixels wide loses 4.5 of them in its second: between two pixels no frame shows anything new,
// and a colour tween to the colour it has shows nothing until it ends; the values each frame stay as they were.
TEST_F(UiTweenTest, ABarsFillShowsANewFrameOnlyWhenItsDrawnWidthChangesByAPixel) {
    Node& bar = Panel("bar", canvasNode, {100, 100}, {450, 40});
    auto& image = *bar.GetComponent<UiImage>();
    image.type = ImageType::Filled;
    image.fillMethod = FillMethod::Horizontal;
    image.fillAmount = 0.5f;
    image.color = {0, 1, 0, 1};
    FillTo(image, 0.49f, 1).SetEase(Ease::Linear);
    ColorTo(image, {0, 1, 0, 1}, 1);
    Frames(1);                    // both start: the width falls below 225 pixels at once
    std::vector<double> changes;  // the seconds from each frame to the bar's next pixel, where it says so
    for (int frame = 1; frame < 60; ++frame) {
        const double wait = world.tweens.SecondsUntilChange();
        const double elapsed = frame * uitest::kFrame;
        // The fill after `elapsed` seconds covers 225 - 4.5 × elapsed pixels: the next whole one is lost at...
        const double next = (std::floor(225 - 4.5 * elapsed + 1e-6) - 225) / -4.5 + 1e-9;
        EXPECT_NEAR(wait, std::min(next, 1.0) - elapsed, 1.0 / 240 + 1e-6) << "frame " << frame;
        EXPECT_NEAR(image.fillAmount, 0.5f - 0.01f * float(elapsed), 1e-5f);
        Frames(1);
    }
    Frames(1);
    EXPECT_EQ(world.tweens.SecondsUntilChange(), std::numeric_limits<double>::infinity()) << "both ended";
    // Moved by a pixel a frame, a bar wants every frame; so does a tween whose property shows in each one.
    FillTo(image, 1, 0.5f);
    Frames(2);
    EXPECT_LT(world.tweens.SecondsUntilChange(), uitest::kFrame);
    world.tweens.Kill(&image);
    world.tweens.MoveLocal(node, {1, 0, 0}, 1);
    Frames(2);
    EXPECT_EQ(world.tweens.SecondsUntilChange(), 0);
}

}  // namespace
