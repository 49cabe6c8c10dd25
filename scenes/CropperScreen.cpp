// CropperScreen.cpp: the crop screen's layout: the picture in its view, the selection frame and its corner
// handle, the board-size choice with its 17 entries, and the confirm and cancel buttons.
#include "scenes/CropperScreen.h"

#include <string>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"
#include "scenes/WoodUi.h"
#include "screens/ChoiceList.h"
#include "screens/ImageCropper.h"

namespace {

constexpr int kCanvasOrder = 5;  // above the play UI, the menus and the panels
const eng::Color kBackdrop{0.12f, 0.09f, 0.06f, 1};
const eng::Color kSelection{1, 1, 1, 0.22f};
const eng::Color kHandle{1, 0.85f, 0.4f, 1};
const eng::Color kListBackdrop{0.2f, 0.14f, 0.08f, 0.96f};
constexpr eng::Vec2 kViewSize{1000, 1300};
constexpr eng::Vec2 kHandleSize{70, 70};
constexpr float kBorder = 6;  // the selection's outline
constexpr int kListColumns = 3;
constexpr eng::Vec2 kEntrySpacing{320, 135};
constexpr eng::Vec2 kEntrySize{300, 120};  // the size list's entries and the screen's buttons
constexpr float kEntryFont = 44;

std::string SizeLabel(int index) {
    const auto size = ImageCropper::SizeOfEntry(index);
    return std::to_string(size->col) + " x " + std::to_string(size->row);
}

// The choice list: its caption is a button that opens the entries, laid out in rows of three.
ChoiceList& BuildSizeChoice(eng::World& world, eng::Node& screen, ImageCropper& cropper) {
    eng::Node& node = wood::Rect(world, "DropDownColRow", screen, {0.5f, 1}, {300, 120}, {0, -110});
    auto& choice = node.AddComponent<ChoiceList>();
    eng::Button& caption = wood::WoodButton(world, "Caption", node, {0.5f, 0.5f}, kEntrySize, {0, 0}, SizeLabel(0),
                                            kEntryFont, [&choice] { choice.Toggle(); });
    choice.captionText = caption.GetNode().GetChild(0)->GetComponent<eng::UiText>();
    eng::Node& list =
        wood::Rect(world, "List", node, {0.5f, 0}, {kListColumns * kEntrySpacing.x + 40, 6 * kEntrySpacing.y + 40});
    list.GetComponent<eng::RectTransform>()->pivot = {0.5f, 1};
    list.AddComponent<eng::UiImage>().color = kListBackdrop;
    for (int index = 0; index < ImageCropper::kSizeCount; ++index) {
        choice.options.push_back(SizeLabel(index));
        // Each entry hangs from its top edge, 20 units in from the list's: the last row ends inside the list.
        const eng::Vec2 at{(index % kListColumns - 1) * kEntrySpacing.x,
                           -static_cast<float>(index / kListColumns) * kEntrySpacing.y - 20};
        wood::WoodButton(world, "Entry" + std::to_string(index), list, {0.5f, 1}, kEntrySize, at, choice.options.back(),
                         kEntryFont, [&choice, index] { choice.SetValue(index); });
    }
    choice.list = &list;
    list.SetActive(false);
    choice.onValueChanged = [&cropper](int index) { cropper.ChangeColRow(index); };
    return choice;
}

// The selection's outline: four strips along its edges, in the handle's colour, that let its drags through.
void BuildBorder(eng::World& world, eng::Node& frame) {
    const struct {
        const char* name;
        eng::Vec2 anchorMin, anchorMax, pivot, size;
    } edges[] = {
        {"BorderTop", {0, 1}, {1, 1}, {0.5f, 1}, {0, kBorder}},
        {"BorderBottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, kBorder}},
        {"BorderLeft", {0, 0}, {0, 1}, {0, 0.5f}, {kBorder, 0}},
        {"BorderRight", {1, 0}, {1, 1}, {1, 0.5f}, {kBorder, 0}},
    };
    for (const auto& edge : edges) {
        eng::Node& strip = world.CreateNode(edge.name, &frame);
        auto& rect = strip.AddComponent<eng::RectTransform>();
        rect.anchorMin = edge.anchorMin;
        rect.anchorMax = edge.anchorMax;
        rect.pivot = edge.pivot;
        rect.sizeDelta = edge.size;
        rect.anchoredPosition = {0, 0};
        auto& image = strip.AddComponent<eng::UiImage>();
        image.color = kHandle;
        image.raycastTarget = false;
    }
}

}  // namespace

ImageCropper& BuildCropperScreen(eng::World& world) {
    eng::Node& canvasNode = wood::ScreenCanvas(world, "CanvasCropper", kCanvasOrder).GetNode();
    auto& cropper = canvasNode.AddComponent<ImageCropper>();
    eng::UiImage& backdrop = wood::Fill(world, "ImageCropper", canvasNode, kBackdrop);
    eng::Node& screen = backdrop.GetNode();
    cropper.objScreen = &screen;

    eng::Node& view = wood::Rect(world, "View", screen, {0.5f, 0.5f}, kViewSize, {0, 40});
    cropper.rectView = view.GetComponent<eng::RectTransform>();
    cropper.imgBackground = &wood::Fill(world, "ViewBackground", view, {0, 0, 0, 0});
    eng::Node& picture = wood::Rect(world, "Picture", view, {0.5f, 0.5f}, kViewSize);
    cropper.imgPicture = &picture.AddComponent<eng::UiImage>();

    // The frame hangs from the picture's top-left corner, as the selection counts its pixels.
    eng::Node& frame = wood::Rect(world, "Selection", picture, {0, 1}, {100, 100});
    cropper.rectSelection = frame.GetComponent<eng::RectTransform>();
    frame.AddComponent<eng::UiImage>().color = kSelection;
    frame.AddComponent<CropDragArea>();
    BuildBorder(world, frame);
    eng::Node& handle = wood::Rect(world, "Handle", frame, {1, 0}, kHandleSize);
    handle.GetComponent<eng::RectTransform>()->pivot = {0.5f, 0.5f};
    handle.AddComponent<eng::UiImage>().color = kHandle;
    handle.AddComponent<CropDragArea>().isCorner = true;

    wood::WoodButton(world, "ButtonCropCancel", screen, {0.5f, 0}, kEntrySize, {-220, 130}, "Cancel", kEntryFont,
                     [&cropper] { cropper.Cancel(); })
        .isBack = true;
    wood::WoodButton(world, "ButtonCropConfirm", screen, {0.5f, 0}, kEntrySize, {220, 130}, "Crop", kEntryFont,
                     [&cropper] { cropper.Confirm(); });
    // Last, so that the open list draws over the picture.
    cropper.mDropDownColRow = &BuildSizeChoice(world, screen, cropper);
    screen.SetActive(false);
    return cropper;
}
