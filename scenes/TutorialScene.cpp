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
#include "scenes/Screens.h"
#include "scenes/WoodUi.h"
#include "screens/OverTile.h"
#include "screens/TutorialCtrll.h"

namespace {

constexpr float kBoardCentreY = 0.3f;  // where the level set-up puts the play area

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
    return {(c - 1) * scale, kBoardCentreY + (1 - r) * scale};
}

float TutorialBoardScale() {
    for (const InfoScaleLevel& level : GameInfoScaleLevels())
        if (level.col == 3 && level.row == 3) return level.scaleJigsaw;
    return 1;
}

}  // namespace

void BuildTutorial(eng::World& world, GameCtrll& game, TutorialCtrll& tutorial) {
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

    eng::Node& canvasNode = world.CreateNode("CanvasTutorial");
    auto& canvas = canvasNode.AddComponent<eng::Canvas>();
    canvas.sortingOrder = 3;
    canvas.matchWidthOrHeight = 1;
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
        // Over the top bar, whose controls the mask keeps from the player meanwhile.
        eng::UiImage& panel = wood::Panel(world, "Panel", card, {0.5f, 1}, {1000, 300}, {0, -24}, wood::kPanelColor);
        wood::Caption(world, "Step", panel.GetNode(), {0.5f, 1}, {940, 70}, {0, -20}, 40,
                      "Step " + std::to_string(s + 1) + " of 3", wood::kButtonColor);
        wood::Caption(world, "Text", panel.GetNode(), {0.5f, 0.5f}, {940, 160}, {0, -30}, 60, step.caption, wood::kInk);
        // The step's control covers its tile, so the player taps the tile the hand points at.
        const int index = step.tileIndex;
        eng::UiImage& control = wood::Panel(world, "TutorialStep" + std::to_string(s + 1), card, {0, 0},
                                            {0, 0}, {0, 0}, {1, 1, 1, 0}, "");
        auto& overTile = control.GetNode().AddComponent<OverTile>();
        overTile.tileIndex = index;
        overTile.onPress.AddListener([&tutorial, index] { tutorial.click_Num(index); });
        control.GetNode().AddComponent<eng::Button>();  // pressed as a button is, but it acts on the press itself
        card.SetActive(s == 0);
    }
    mask.GetNode().SetActive(false);
    cards.SetActive(false);
}
