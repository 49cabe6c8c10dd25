// MenuScreens.cpp: the classic menu: four tabs of thirty level buttons, each with its three state groups and
// its preview of the solved board, made when the button first shows.
#include <string>
#include <vector>

#include "art/Icons.h"
#include "engine/Button.h"
#include "engine/GridLayout.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"
#include "scenes/MenuParts.h"
#include "scenes/Screens.h"
#include "scenes/WoodUi.h"
#include "screens/ChildLevelClassic.h"
#include "screens/HomeCtrll.h"
#include "screens/MenuClassic.h"

namespace {

// One button for each of the shipped classic levels, thirty to a tab.
constexpr int kClassicLevels = 120;
constexpr int kLevelsPerTab = 30;
constexpr int kColumns = 3;
const eng::Vec2 kButtonSize{320, 420};
const eng::Vec2 kSpacing{40, 36};
const eng::Color kTabOn = wood::kAccentColor;
const eng::Color kTabOff = wood::kButtonColor;

// A preview tile: a light wooden square inset in its cell, with its number.
void BuildPreviewTile(eng::Node& cell) {
    eng::World& world = cell.GetWorld();
    cell.AddComponent<eng::RectTransform>();
    eng::UiImage& face = wood::Fill(world, "Face", cell, wood::kPanelColor, wood::kPanel);
    face.GetNode().GetComponent<eng::RectTransform>()->sizeDelta = {-4, -4};
    face.raycastTarget = false;
    auto& text = face.GetNode().AddComponent<eng::UiText>();
    text.color = wood::kInk;
    text.bold = true;
}

// What a level button shows inside its face, built the first time it shows or is given a state: the three state
// groups and the preview of the solved board, the locked one shown until the button's entry says otherwise.
void BuildButtonInside(ChildLevelClassic& child) {
    eng::Node& root = child.GetNode();
    eng::World& world = root.GetWorld();
    eng::UiImage& locked =
        wood::Panel(world, "InfoUnlock", root, {0.5f, 0.5f}, {280, 280}, {0, -30}, wood::kLockedColor);
    locked.raycastTarget = false;
    eng::UiImage& padlock = wood::Panel(world, "Lock", locked.GetNode(), {0.5f, 0.5f}, {100, 100}, {0, 40},
                                        wood::kLightText, art::IconName(art::Icon::Lock));
    padlock.raycastTarget = false;
    padlock.preserveAspect = true;
    child.objInfoUnlock = &locked.GetNode();
    child.textInfoColRow_Unlock =
        &wood::Caption(world, "ColRow", locked.GetNode(), {0.5f, 0.5f}, {260, 80}, {0, -50}, 46, "", wood::kLightText);

    eng::UiImage& play = wood::Panel(world, "InfoPlay", root, {0.5f, 0.5f}, {280, 280}, {0, -30}, wood::kPanelColor);
    play.raycastTarget = false;
    child.objInfoPlay = &play.GetNode();
    child.textInfoColRow_Play =
        &wood::Caption(world, "ColRow", play.GetNode(), {0.5f, 0.5f}, {260, 110}, {0, 40}, 50, "", wood::kInk);
    wood::Caption(world, "Play", play.GetNode(), {0.5f, 0.5f}, {260, 80}, {0, -70}, 48, "Play", wood::kGoText);

    eng::Node& done = wood::Rect(world, "InfoPlayDone", root, {0.5f, 0.5f}, kButtonSize);
    child.objInfoPlayDone = &done;
    eng::UiImage& board = wood::Panel(world, "Board", done, {0.5f, 0.5f}, {262, 262}, {0, 0}, wood::kButtonColor);
    board.raycastTarget = false;
    eng::Node& grid = wood::Rect(world, "GridJigsaw", board.GetNode(), {0.5f, 0.5f},
                                 {ChildLevelClassic::kPreviewSize, ChildLevelClassic::kPreviewSize});
    child.gridJigsaw = &grid.AddComponent<eng::GridLayout>();
    child.preJigsaw = eng::Template("Jigsaw", BuildPreviewTile);
    child.preJigsaw.Instantiate(grid);  // the first tile, which shows 1
    eng::UiImage& large = wood::Fill(world, "DoneVeryMuch", board.GetNode(), wood::kPanelColor, wood::kPanel);
    large.raycastTarget = false;
    large.GetNode().SetActive(false);
    child.DoneVeryMuch = &large.GetNode();
    child.textInfoColRow_PlayDone =
        &wood::Caption(world, "ColRow", board.GetNode(), {0.5f, 0.5f}, {250, 110}, {0, 0}, 50, "", wood::kInk);
    child.textBestTime = &wood::Caption(world, "BestTime", done, {0.5f, 0}, {300, 60}, {0, 4}, 42, "", wood::kCream);
    done.SetActive(false);
    play.GetNode().SetActive(false);
}

// A level button's face, its number and its tap; the rest waits until it is first shown.
ChildLevelClassic& BuildLevelButton(eng::World& world, eng::Node& parent, int level) {
    eng::Button& button = wood::WoodButton(
        world, "LevelClassic" + std::to_string(level), parent, {0, 1}, kButtonSize, {0, 0},
        "Level " + std::to_string(level), 44, [] {}, wood::kPanelDark);
    eng::Node& root = button.GetNode();
    // The caption is the number, along the button's top above the state groups.
    auto& number = *root.Find("Label")->GetComponent<eng::RectTransform>();
    number.AnchorAt({0.5f, 1});
    number.sizeDelta = {300, 70};
    number.anchoredPosition = {0, -8};
    auto& child = root.AddComponent<ChildLevelClassic>();
    button.onClick.RemoveAllListeners();
    button.onClick.AddListener([&child] { child._click_Play(true); });
    child.buildInside = BuildButtonInside;
    return child;
}

}  // namespace

void BuildMenuClassic(eng::World& world, eng::Node& canvas, HomeCtrll& home, MenuClassic& menu) {
    menu.nameTabClassic = {"Easy", "Medium", "Hard", "Expert"};
    menu.colorOn = kTabOn;
    menu.colorOff = kTabOff;
    MenuFrame frame = BuildMenuFrame(world, canvas, home, "UI_MenuClassic", menu.nameTabClassic,
                                     [&menu](int index) { menu._click_Tab(index); });
    home.objUI_MenuClassic = frame.root;
    menu.textMenuClassic = frame.title;
    menu.imgMenuTabs = frame.tabs;
    menu.trsfParentTabs = frame.strip;
    for (std::size_t k = 0; k < frame.tabs.size(); ++k) frame.tabs[k]->color = k == 0 ? kTabOn : kTabOff;

    for (int level = 1; level <= kClassicLevels; ++level) {
        eng::Node& content = *frame.contents[(level - 1) / kLevelsPerTab];
        if (!content.GetComponent<eng::GridLayout>()) {
            auto& grid = content.AddComponent<eng::GridLayout>();
            grid.cellSize = kButtonSize;
            grid.spacing = kSpacing;
            grid.constraintCount = kColumns;
            grid.alignment = {0.5f, 1};
            grid.paddingTop = 20;
            const int rows = (kLevelsPerTab + kColumns - 1) / kColumns;
            content.GetComponent<eng::RectTransform>()->sizeDelta.y = rows * (kButtonSize.y + kSpacing.y) + 40;
        }
        menu.childLevelClassics.push_back(&BuildLevelButton(world, content, level));
    }
    // The buttons never move in their lists: laid out now, they stand in place from the menu's first frame.
    for (eng::Node* content : frame.contents) content->GetComponent<eng::GridLayout>()->Layout();
}
