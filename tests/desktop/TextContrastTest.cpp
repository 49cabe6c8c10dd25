// TextContrastTest.cpp: every text of the game's screens, panels and advertisement reads at 4.5 : 1 or more
// against what it stands on, taken as a player sees it: the colour of the panel or button under it times its
// wooden picture's mean colour, over the table behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "art/Wood.h"
#include "engine/Node.h"
#include "engine/UiGraphics.h"
#include "engine/UiTree.h"
#include "scenes/WoodUi.h"
#include "screens/HomeCtrll.h"
#include "tests/desktop/GameWindow.h"

namespace desktoptest {
namespace {

eng::Color MeanOf(const eng::Texture& texture) {
    double sum[3] = {0, 0, 0};
    const std::vector<unsigned char>& bytes = *texture.pixels;
    const std::size_t count = bytes.size() / 4;
    for (std::size_t i = 0; i < count; ++i)
        for (int c = 0; c < 3; ++c) sum[c] += bytes[i * 4 + c] / 255.0;
    return {float(sum[0] / count), float(sum[1] / count), float(sum[2] / count), 1};
}

float Channel(float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float Luminance(eng::Color c) { return 0.2126f * Channel(c.r) + 0.7152f * Channel(c.g) + 0.0722f * Channel(c.b); }
float Contrast(eng::Color a, eng::Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
eng::Color Times(eng::Color a, eng::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, 1}; }
eng::Color Over(eng::Color top, float alpha, eng::Color below) {
    return {top.r * alpha + below.r * (1 - alpha), top.g * alpha + below.g * (1 - alpha),
            top.b * alpha + below.b * (1 - alpha), 1};
}

// What the player sees under each text on the screen as it stands: every image drawn before the text whose part in
// view covers the text's middle, composited over the table in drawing order, a wooden image as its colour times the
// wood's mean colour. Answers each text that reads below 4.5 : 1, with its ratio.
struct Surfaces {
    std::map<std::string, eng::Color> sprites = {
        {wood::kPanel, MeanOf(art::GenerateWoodTile(128, 0, false))},
        {wood::kTable, MeanOf(art::GenerateBackground(270, 480))},
    };
    eng::Color table = Times(wood::kTableColor, sprites[wood::kTable]);

    std::vector<std::string> Faults(const eng::World& world, const std::string& screen) {
        std::vector<std::string> faults;
        const std::vector<eng::UiElement> elements = eng::CollectUi(world);
        for (std::size_t i = 0; i < elements.size(); ++i) {
            const eng::UiText* text = elements[i].node->GetComponent<eng::UiText>();
            if (!text || !text->IsEnabled() || text->text.empty() || text->color.a < 0.5f) continue;
            const eng::Rect& r = elements[i].screenRect;
            const eng::Vec2 middle{r.x + r.width / 2, r.y + r.height / 2};
            const eng::Rect screenArea{0, 0, float(world.screenWidth), float(world.screenHeight)};
            if (!screenArea.Contains(middle) || (elements[i].clipped && !elements[i].clip.Contains(middle))) continue;
            eng::Color under = table;
            for (std::size_t k = 0; k <= i; ++k) {
                const eng::UiImage* image = elements[k].node->GetComponent<eng::UiImage>();
                if (!image || !image->IsEnabled()) continue;
                eng::Rect area = elements[k].screenRect;
                if (image->type == eng::ImageType::Filled) area.width *= image->fillAmount;
                if (!area.Contains(middle) || (elements[k].clipped && !elements[k].clip.Contains(middle))) continue;
                const eng::Color colour = image->DrawnColor();
                const auto sprite = sprites.find(image->sprite);
                under = Over(sprite == sprites.end() ? colour : Times(colour, sprite->second), colour.a, under);
            }
            const float ratio = Contrast(text->color, under);
            if (ratio < 4.5f)
                faults.push_back(screen + ": " + elements[i].node->Parent()->name + "/" + elements[i].node->name +
                                 " \"" + text->text + "\" " + std::to_string(ratio));
        }
        return faults;
    }
};

std::string Lines(const std::vector<std::string>& faults) {
    std::string text;
    for (const std::string& fault : faults) text += "\n  " + fault;
    return text;
}

TEST(TextContrast, EveryTextReadsAtFourAndAHalfToOneOrMore) {
    Surfaces surfaces;
    std::vector<std::string> faults;
    {
        Game first({540, 960}, nullptr, false);
        first.Run(1.5);
        for (const std::string& fault : surfaces.Faults(first.World(), "tutorial")) faults.push_back(fault);
    }
    desktop::Settings settings;
    settings.adFillRate = 1;
    settings.adLatencySeconds = 0.5;
    Game game({540, 960}, &settings);
    auto check = [&](const std::string& screen) {
        for (const std::string& fault : surfaces.Faults(game.World(), screen)) faults.push_back(fault);
    };
    game.Run(0.5);
    check("home");
    ASSERT_TRUE(game.PressButton("ButtonSetting"));
    check("settings");
    game.Key(eng::Key::Escape);
    game.Key(eng::Key::Escape);
    check("quit");
    game.Key(eng::Key::Escape);
    ASSERT_TRUE(game.PressButton("ButtonPhoto"));
    check("photo");
    game.Key(eng::Key::Escape);
    ASSERT_TRUE(game.PressButton("ButtonPicture"));
    game.Run(1);
    check("picture menu");
    ASSERT_TRUE(game.PressButton("ButtonBackHome"));
    ASSERT_TRUE(game.PressButton("ButtonClassic"));
    game.Run(1);
    check("classic menu");
    ASSERT_TRUE(game.PressButton("LevelClassic1"));
    game.Run(1.5);
    check("play");
    ASSERT_TRUE(GameCtrll::instance->ReplaceLayout({0, 1, 2, 3, 4, 5, 6, 8, 7}));
    game.PressTile(7);
    game.Run(3);
    // The bundled settings promote a video at the win, over the win panel, until it is closed.
    check("promoted video");
    ASSERT_TRUE(game.PressButton("VideoEndGameClose"));
    check("win");
    ASSERT_TRUE(game.PressButton("ButtonStage"));
    game.Run(1);
    check("classic menu, a level done");
    ASSERT_TRUE(game.PressButton("LevelClassic2"));
    game.Run(1);
    ASSERT_TRUE(game.PressButton("ButtonSkipLevel"));
    game.Run(0.2);
    check("advertisement, loading");
    game.Run(1);
    check("advertisement");
    game.Run(5);
    check("advertisement, earned");
    ASSERT_TRUE(game.PressButton("AdvertisementClose"));
    game.Run(1);
    HomeCtrll::instance->DisplayCountDownTimeInGame(0, 60, false);
    game.Run(0.5);
    check("game over");
    EXPECT_EQ(Lines(faults), "");
}

}  // namespace
}  // namespace desktoptest
