// PictureMenuScreen.cpp: the picture menu: its themed tabs of pictures, and the row of two picture buttons each
// tab's page is built from.
#include <string>

#include "art/Icons.h"
#include "engine/Button.h"
#include "engine/GridLayout.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"
#include "scenes/MenuParts.h"
#include "scenes/PictureTabs.h"
#include "scenes/Screens.h"
#include "scenes/WoodUi.h"
#include "screens/ChildLevelPicture.h"
#include "screens/HomeCtrll.h"
#include "screens/MenuPicture.h"

namespace {

// A row spans the whole list width of 1040. Its two 490-wide buttons with 30 between them take
// 1010, which leaves 15 free at either side, and the 540 height leaves 10 above and below.
const eng::Vec2 kRowSize{kMenuListWidth, 560};
const eng::Vec2 kButtonSize{490, 540};

// Builds one button with its three state groups, locked, to play and done, and hands them to its
// ChildLevelPicture. Only the locked group stays active here; the column and row texts, the best
// time and the picture are left blank to be filled in later. x is the button's centre measured
// from the row's centre.
void BuildPictureButton(eng::Node& row, float x) {
    eng::World& world = row.GetWorld();
    eng::Button& button = wood::WoodButton(
        world, "LevelPicture", row, {0.5f, 0.5f}, kButtonSize, {x, 0}, "", 40, [] {}, wood::kPanelDark);
    eng::Node& root = button.GetNode();
    auto& child = root.AddComponent<ChildLevelPicture>();
    // The tap needs the component, which can only be added once the button's node exists, so the
    // button starts with an empty action that is replaced here. The reference stays good as long
    // as both live on the same node.
    button.onClick.RemoveAllListeners();
    button.onClick.AddListener([&child] { child._click_Play(true); });

    eng::UiImage& locked = wood::Panel(world, "InfoUnlock", root, {0.5f, 0.5f}, {450, 500}, {0, 0}, wood::kLockedColor);
    // The groups cover most of the button, so their images let presses through to it.
    locked.raycastTarget = false;
    eng::UiImage& padlock = wood::Panel(world, "Lock", locked.GetNode(), {0.5f, 0.5f}, {150, 150}, {0, 70},
                                        wood::kLightText, art::IconName(art::Icon::Lock));
    padlock.raycastTarget = false;
    padlock.preserveAspect = true;
    child.objInfoUnlock = &locked.GetNode();
    child.textInfoColRow_Unlock =
        &wood::Caption(world, "ColRow", locked.GetNode(), {0.5f, 0.5f}, {420, 90}, {0, -60}, 56, "", wood::kLightText);

    eng::UiImage& play = wood::Panel(world, "InfoPlay", root, {0.5f, 0.5f}, {450, 500}, {0, 0}, wood::kPanelColor);
    play.raycastTarget = false;
    child.objInfoPlay = &play.GetNode();
    child.textInfoColRow_Play =
        &wood::Caption(world, "ColRow", play.GetNode(), {0.5f, 0.5f}, {420, 130}, {0, 50}, 76, "", wood::kInk);
    wood::Caption(world, "Play", play.GetNode(), {0.5f, 0.5f}, {420, 90}, {0, -90}, 56, "Play", wood::kGoText);
    play.GetNode().SetActive(false);

    eng::Node& done = wood::Rect(world, "InfoPlayDone", root, {0.5f, 0.5f}, kButtonSize);
    child.objInfoPlayDone = &done;
    eng::UiImage& picture = wood::Panel(world, "Picture", done, {0.5f, 0.5f}, {450, 450}, {0, 20}, {1, 1, 1, 1}, "");
    picture.raycastTarget = false;
    // Boards may be one row taller than wide: a 3 x 4 picture is 1100 x 1467 and shows about 337 x
    // 450 in this square instead of being stretched.
    picture.preserveAspect = true;
    child.imgDone = &picture;
    child.textBestTime = &wood::Caption(world, "BestTime", done, {0.5f, 0}, {420, 60}, {0, 4}, 44, "", wood::kCream);
    done.SetActive(false);
}

void BuildRow(eng::Node& row) {
    auto& rect = row.AddComponent<eng::RectTransform>();
    rect.sizeDelta = kRowSize;
    // The centres stand at -260 and 260, half a button plus half the 30 gap; the left button is
    // made first, so child order follows reading order.
    BuildPictureButton(row, -(kButtonSize.x / 2 + 15));
    BuildPictureButton(row, kButtonSize.x / 2 + 15);
}

}  // namespace

// The tab names must be set before the frame is built, since it makes one tab and one page per
// name. Names and pictures come from the same table in the same order, so one index serves both.
// The tab buttons keep a reference to menu, which must outlive them.
void BuildMenuPicture(eng::World& world, eng::Node& canvas, HomeCtrll& home, MenuPicture& menu, int paintThreads) {
    menu.nameTabPicture = GameNameTabPicture();
    menu.listSourcePicture = GamePictureTabs(paintThreads);
    menu.colorOn = wood::kAccentColor;
    menu.colorOff = wood::kButtonColor;
    // Each theme has its own picture on its tab, so the pages differ before any of their pictures is won.
    MenuFrame frame = BuildMenuFrame(
        world, canvas, home, "UI_MenuPicture", menu.nameTabPicture, [&menu](int index) { menu._click_Tab(index); },
        {art::IconName(art::Icon::Leaf), art::IconName(art::Icon::Pattern), art::IconName(art::Icon::Pyramid)});
    home.objUI_MenuPicture = frame.root;
    menu.textMenuPicture = frame.title;
    menu.imgMenuTabs = frame.tabs;
    menu.trsfParentTabs = frame.strip;
    // The first tab starts lit to match the frame, which opens with the first name as title and
    // the first page in view.
    for (std::size_t k = 0; k < frame.tabs.size(); ++k) frame.tabs[k]->color = k == 0 ? menu.colorOn : menu.colorOff;

    for (eng::Node* content : frame.contents) {
        auto& grid = content->AddComponent<eng::GridLayout>();
        grid.cellSize = kRowSize;
        grid.spacing = {0, 30};
        // One column, because each row already holds two buttons: twenty pictures take ten rows,
        // 590 apart.
        grid.constraintCount = 1;
        grid.paddingTop = 20;
        grid.SetEnabled(false);  // the rows are made the first time the menu shows
        // Both lists grow together, so entry k of each belongs to tab k.
        menu.gridLevel.push_back(&grid);
        menu.rect_gridLevel.push_back(content->GetComponent<eng::RectTransform>());
    }
    menu.preBuc = eng::Template("RowPicture", BuildRow);
}
