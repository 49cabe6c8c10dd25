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
#include "platform/ChoiceList.h"
#include "platform/ImageCropper.h"
#include "scenes/UiParts.h"

namespace {

constexpr int kCanvasOrder = 5;  // above the play UI, the menus and the panels
const eng::Color kBackdrop{0.12f, 0.09f, 0.06f, 1};
const eng::Color kSelection{1, 1, 1, 0.22f};
const eng::Color kHandle{1, 0.85f, 0.4f, 1};
const eng::Color kListBackdrop{0.2f, 0.14f, 0.08f, 0.96f};
constexpr eng::Vec2 kViewSize{1000, 1300};
constexpr eng::Vec2 kHandleSize{70, 70};
constexpr int kListColumns = 3;
constexpr eng::Vec2 kEntrySpacing{320, 135};

std::string SizeLabel(int index) {
    const auto size = ImageCropper::SizeOfEntry(index);
    return std::to_string(size->col) + " x " + std::to_string(size->row);
}

// The choice list: its caption is a button that opens the entries, laid out in rows of three.
ChoiceList& BuildSizeChoice(eng::World& world, eng::Node& screen, ImageCropper& cropper) {
    eng::Node& node = MakeUiNode(world, "DropDownColRow", screen, {0.5f, 1}, {300, 120}, {0, -110});
    auto& choice = node.AddComponent<ChoiceList>();
    eng::Button& caption = MakeButton(world, "Caption", node, {0.5f, 0.5f}, {0, 0}, SizeLabel(0), [&choice] {
        choice.Toggle();
    });
    choice.captionText = caption.GetNode().GetChild(0)->GetComponent<eng::UiText>();
    eng::Node& list = MakeUiNode(world, "List", node, {0.5f, 0}, {kListColumns * kEntrySpacing.x + 40, 6 * kEntrySpacing.y + 40});
    list.GetComponent<eng::RectTransform>()->pivot = {0.5f, 1};
    list.AddComponent<eng::UiImage>().color = kListBackdrop;
    for (int index = 0; index < ImageCropper::kSizeCount; ++index) {
        choice.options.push_back(SizeLabel(index));
        const eng::Vec2 at{(index % kListColumns - 1) * kEntrySpacing.x, -(index / kListColumns + 0.5f) * kEntrySpacing.y - 20};
        MakeButton(world, "Entry" + std::to_string(index), list, {0.5f, 1}, at, choice.options.back(),
                   [&choice, index] { choice.SetValue(index); });
    }
    choice.list = &list;
    list.SetActive(false);
    choice.onValueChanged = [&cropper](int index) { cropper.ChangeColRow(index); };
    return choice;
}

}  // namespace

ImageCropper& BuildCropperScreen(eng::World& world) {
    eng::Node& canvasNode = world.CreateNode("CanvasCropper");
    canvasNode.AddComponent<eng::Canvas>().sortingOrder = kCanvasOrder;
    auto& cropper = canvasNode.AddComponent<ImageCropper>();
    eng::UiImage& backdrop = MakeFullImage(world, "ImageCropper", canvasNode, kBackdrop);
    eng::Node& screen = backdrop.GetNode();
    cropper.objScreen = &screen;

    eng::Node& view = MakeUiNode(world, "View", screen, {0.5f, 0.5f}, kViewSize, {0, 40});
    cropper.rectView = view.GetComponent<eng::RectTransform>();
    cropper.imgBackground = &MakeFullImage(world, "ViewBackground", view, {0, 0, 0, 0});
    eng::Node& picture = MakeUiNode(world, "Picture", view, {0.5f, 0.5f}, kViewSize);
    cropper.imgPicture = &picture.AddComponent<eng::UiImage>();

    // The frame hangs from the picture's top-left corner, as the selection counts its pixels.
    eng::Node& frame = MakeUiNode(world, "Selection", picture, {0, 1}, {100, 100});
    cropper.rectSelection = frame.GetComponent<eng::RectTransform>();
    frame.AddComponent<eng::UiImage>().color = kSelection;
    frame.AddComponent<CropDragArea>();
    eng::Node& handle = MakeUiNode(world, "Handle", frame, {1, 0}, kHandleSize);
    handle.GetComponent<eng::RectTransform>()->pivot = {0.5f, 0.5f};
    handle.AddComponent<eng::UiImage>().color = kHandle;
    handle.AddComponent<CropDragArea>().isCorner = true;

    MakeButton(world, "ButtonCropCancel", screen, {0.5f, 0}, {-220, 130}, "Cancel", [&cropper] { cropper.Cancel(); });
    MakeButton(world, "ButtonCropConfirm", screen, {0.5f, 0}, {220, 130}, "Crop", [&cropper] { cropper.Confirm(); });
    // Last, so that the open list draws over the picture.
    cropper.mDropDownColRow = &BuildSizeChoice(world, screen, cropper);
    screen.SetActive(false);
    return cropper;
}
