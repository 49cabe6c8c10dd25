// TutorialScene.cpp: the tutorial's darkening and pointing hands on the board, and its three cards, each with
// the control that presses the step's tile: 1, then 5, then 6 of the fixed first board.
#include <string>

#include "board/BoardRecords.h"
#include "board/GameCtrll.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/Render.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"
#include "scenes/InfoScaleLevels.h"
#include "scenes/PlayLayout.h"
#include "scenes/Screens.h"
#include "scenes/WoodUi.h"
#include "screens/OverTile.h"
#include "screens/TutorialCtrll.h"

namespace {

struct Step {
    int tileIndex;  // the tile the step presses (value - 1)
    int cell;       // where that tile stands when the step comes
    const char* caption;
};
// E 2 3 / 1 4 5 / 7 8 6: tile 1 rises into the corner, 5 slides left carrying 4, 6 rises into the middle row.
const Step kSteps[TutorialCtrll::kSteps] = {
    {0, 3, "Tap the 1: it slides up into the empty corner"},
    {4, 5, "Tap the 5: it pushes the 4 along its row"},
    {5, 8, "Tap the 6 to finish the board"},
};

eng::Vec2 CellCentre(int cell, float scale) {
    const int c = cell % 3, r = cell / 3;
    return {(c - 1) * scale, kBoardRestY + (1 - r) * scale};
}

float TutorialBoardScale() {
    for (const InfoScaleLevel& level : GameInfoScaleLevels())
        if (level.col == 3 && level.row == 3) return level.scaleJigsaw;
    return 1;
}

// A caption stretched across its panel, inset by `inset` from its sides and `top` from its top, `height` tall;
// a height of 0 stretches it down to `bottom` above the panel's foot.
eng::UiText& Stretched(eng::World& world, const std::string& name, eng::Node& panel, float top, float height,
                       float bottom, float fontSize, const std::string& text, eng::Color color) {
    constexpr float kInset = 30;
    eng::UiText& caption = wood::Caption(world, name, panel, {0.5f, 1}, {0, 0}, {0, 0}, fontSize, text, color);
    auto* rect = caption.GetNode().GetComponent<eng::RectTransform>();
    rect->anchorMin = {0, height > 0 ? 1.0f : 0.0f};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 1};
    rect->sizeDelta = {-2 * kInset, height > 0 ? height : -(top + bottom)};
    rect->anchoredPosition = {0, -top};
    return caption;
}

}  // namespace

void BuildTutorial(eng::World& world, GameCtrll& game, TutorialCtrll& tutorial, PlayLayout& layout) {
    const float scale = TutorialBoardScale();
    eng::Node& onBoard = world.CreateNode("TutorialBoard", &game.GetNode());
    // The darkening lies over the table and the frame but under the tiles, so the board stands out.
    eng::Node& black = world.CreateNode("Black", &onBoard);
    black.localPosition = {0, 0, 0.05f};
    auto& blackSprite = black.AddComponent<eng::SpriteRenderer>();
    blackSprite.size = {40, 40};
    blackSprite.color = {0, 0, 0, 0};
    blackSprite.sortingOrder = -1;
    tutorial.black = &blackSprite;

    eng::Node& canvasNode = wood::ScreenCanvas(world, "CanvasTutorial", 3).GetNode();
    eng::UiImage& mask = wood::Fill(world, "MaskUI", canvasNode, {0, 0, 0, 0});
    tutorial.objMaskUI = &mask.GetNode();
    eng::Node& cards = world.CreateNode("Tut", &canvasNode);
    cards.AddComponent<eng::RectTransform>().Stretch();
    tutorial.objTut = &cards;

    for (int s = 0; s < TutorialCtrll::kSteps; ++s) {
        const Step& step = kSteps[s];
        const eng::Vec2 tile = CellCentre(step.cell, scale);
        eng::Node& hand = world.CreateNode("Hand" + std::to_string(s), &onBoard);
        hand.localPosition = {tile.x + 0.35f * scale, tile.y - 0.4f * scale, -0.5f};
        auto& handSprite = hand.AddComponent<eng::SpriteRenderer>();
        handSprite.sprite = "hand_disc";  // a host without a hand picture draws a disc
        handSprite.size = {1.4f, 1.4f};
        handSprite.color = {1, 0.93f, 0.8f, 0};
        handSprite.sortingOrder = 5;
        tutorial.hands.push_back(&handSprite);

        eng::Node& card = world.CreateNode("Card" + std::to_string(s), &cards);
        card.AddComponent<eng::RectTransform>().Stretch();
        card.localScale = eng::Vec3::One(0);
        // Over the top bar (or the information column), whose controls the mask keeps from the player meanwhile;
        // the layout sizes and places it for the screen's shape, and its captions follow its size.
        eng::UiImage& panel = wood::Panel(world, "Panel", card, {0.5f, 1}, {1000, 250}, {0, -16}, wood::kPanelColor);
        layout.tutorialCards.push_back(panel.GetNode().GetComponent<eng::RectTransform>());
        Stretched(world, "Step", panel.GetNode(), 14, 50, 0, 36, "Step " + std::to_string(s + 1) + " of 3", wood::kInk);
        Stretched(world, "Text", panel.GetNode(), 64, 0, 14, 54, step.caption, wood::kInk);
        // The step's control covers its tile, so the player taps the tile the hand points at.
        const int index = step.tileIndex;
        eng::UiImage& control =
            wood::Panel(world, "TutorialStep" + std::to_string(s + 1), card, {0, 0}, {0, 0}, {0, 0}, {1, 1, 1, 0}, "");
        auto& overTile = control.GetNode().AddComponent<OverTile>();
        overTile.tileIndex = index;
        overTile.onPress.AddListener([&tutorial, index] { tutorial.click_Num(index); });
        control.GetNode().AddComponent<eng::Button>();  // pressed as a button is, but it acts on the press itself
        card.SetActive(s == 0);
    }
    for (eng::RectTransform* rect : {layout.buttonHome, layout.buttonStage})
        if (rect) tutorial.buttonsAside.push_back(rect->GetNode().GetComponent<eng::Button>());
    for (eng::RectTransform* rect : layout.buttons)
        tutorial.buttonsAside.push_back(rect->GetNode().GetComponent<eng::Button>());
    mask.GetNode().SetActive(false);
    cards.SetActive(false);
}
