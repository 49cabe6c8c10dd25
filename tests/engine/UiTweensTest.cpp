// UiTweensTest.cpp: fades, colour and fill tweens of UI and world graphics, and their killing.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/Tween.h"
#include "engine/UiTweens.h"
#include "tests/engine/UiScene.h"

using namespace eng;

namespace {

// Runs fade, colour and fill tweens on UI and world graphics in 1/60 s frames and reads the
// components' fields back. The tweens are filed under the graphic component rather than its node,
// so counting and killing go by the component's address. Destroying the component or its node must
// end them as well.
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
    // The pointer argument carries a type and is null; it is not dereferenced. The three functions
    // made here share one T, which keeps their casts from Component valid.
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
        // Half of the 30 frames. The alpha is checked only to lie between its ends, so the test
        // does not depend on the default curve.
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
    // Read back rather than calculated: what matters is that 60 more frames, enough to finish both
    // tweens, change nothing.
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
    // Here the node stays alive, so the tween has to end with its component alone.
    world.Destroy(image);
    world.Destroy(other);
    Frames(70);
    EXPECT_EQ(world.tweens.ActiveCount(), 0);
}

TEST_F(UiTweenTest, ColourAndFillReachTheirEndsFillKeptInRange) {
    auto& image = node.AddComponent<UiImage>();
    image.fillAmount = 0.5f;
    ColorTo(image, {1, 0, 0, 0.5f}, 0.2);
    // An end of 1.5 lies beyond a full image, and the fill must come to rest at exactly 1.
    FillTo(image, 1.5f, 0.2).SetEase(Ease::OutSine);
    Frames(12);
    EXPECT_EQ(image.color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(image.fillAmount, 1);
}

}  // namespace
