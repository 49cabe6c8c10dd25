// DesktopPhotos.cpp: the gallery's grid of the pictures folder's thumbnails, and files dropped on the window.
#include "desktop/DesktopPhotos.h"

#include <algorithm>

#include "board/GameCtrll.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GridLayout.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/ScrollView.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"
#include "scenes/CropperScreen.h"
#include "scenes/WoodUi.h"

namespace desktop {

namespace {

// Shows the pictures folder as a scrolling grid and turns a tap, Cancel or a dropped file into the
// gallery's answer. Awake gives ShowList to the gallery; ShowList builds the canvas and asks the
// loader for thumbnails, and each way out calls CloseList before it answers. `listGeneration`
// grows at each opening and closing, so a late thumbnail can tell that its grid has gone.
constexpr int kListOrder = 6;  // above the cropper
const eng::Color kListBackdrop{0.12f, 0.09f, 0.06f, 0.97f};
const eng::Color kSlot{0.2f, 0.14f, 0.08f, 1};
constexpr int kColumns = 3;
constexpr eng::Vec2 kCell{320, 330};
constexpr eng::Vec2 kThumbnailArea{290, 236};
constexpr float kCellGap = 20;
// Three cells of 320 with a gap of 20 after each, and one more gap in front: 1040.
constexpr float kGridWidth = kColumns * (kCell.x + kCellGap) + kCellGap;
constexpr float kTitleBand = 260, kCancelBand = 280;  // the screen above and below the grid

// A file's name as one line of its cell: a long one keeps its start, then an ellipsis.
std::string ShortName(const std::string& name) {
    // A plain name of 16 letters stays whole; one of 20 keeps its first 14 and gains the ellipsis.
    constexpr std::size_t kLongest = 16;
    return name.size() <= kLongest ? name : name.substr(0, kLongest - 2) + "\u2026";
}

}  // namespace

void DesktopPhotos::Awake() {
    gallery.showList = [this](const std::vector<std::filesystem::path>& files) { ShowList(files); };
}

void DesktopPhotos::OnFileDropped(const std::string& path) {
    // While the gallery waits for an answer, the drop is that answer, and the grid closes first as
    // it does after a tap.
    if (gallery.IsPending()) {
        CloseList();
        gallery.OnFileDropped(path);
        return;
    }
    // A photo dropped on the window makes a photo puzzle of it.
    gallery.SetNextPath(path);
    // The path is handed over before the pick is asked for. Without a game controller no pick
    // starts.
    if (GameCtrll::instance) GameCtrll::instance->PickImage(kPhotoMaxSize);
}

void DesktopPhotos::ShowList(const std::vector<std::filesystem::path>& files) {
    // `list` remembers one canvas only, so an earlier grid must go before another is built.
    CloseList();
    eng::World& world = GetWorld();
    eng::World::Batch batch(world);
    eng::Node& canvas = wood::ScreenCanvas(world, "CanvasGallery", kListOrder).GetNode();
    list = &canvas;
    // Each thumbnail callback below keeps this number and compares it with the member when its
    // picture arrives.
    const long generation = ++listGeneration;
    if (!thumbnails) thumbnails = std::make_unique<ThumbnailLoader>(world.mainThread);
    eng::UiImage& backdrop = wood::Fill(world, "Gallery", canvas, kListBackdrop);
    eng::UiText& title =
        wood::Caption(world, "GalleryTitle", backdrop.GetNode(), {0.5f, 1}, {1000, 120}, {0, -120}, 56, "");
    const int shown = std::min<int>(kListShown, static_cast<int>(files.size()));
    title.text = files.empty()                            ? "No pictures in " + gallery.folder.string()
                 : shown < static_cast<int>(files.size()) ? "Choose a picture (the first " + std::to_string(shown) +
                                                                " of " + std::to_string(files.size()) + ")"
                                                          : "Choose a picture";

    // The thumbnails in a scrolling grid between the title and Cancel.
    eng::Node& view = wood::Rect(world, "GalleryView", backdrop.GetNode(), {0.5f, 0.5f}, {0, 0});
    auto& viewRect = *view.GetComponent<eng::RectTransform>();
    viewRect.anchorMin = {0.5f, 0};
    viewRect.anchorMax = {0.5f, 1};
    // The anchors span the full height, so a negative size shortens the view by 260 + 280 = 540.
    // Moving it up by (280 - 260) / 2 = 10 then leaves 280 free below and 260 above.
    viewRect.sizeDelta = {kGridWidth, -(kTitleBand + kCancelBand)};
    viewRect.anchoredPosition = {0, (kCancelBand - kTitleBand) / 2};
    view.AddComponent<eng::UiImage>().color = {1, 1, 1, 0};  // takes the drags between the cells
    view.AddComponent<eng::Mask>().showMaskGraphic = false;
    auto& scroll = view.AddComponent<eng::ScrollView>();
    scroll.horizontal = false;
    eng::Node& content = wood::Rect(world, "GalleryContent", view, {0.5f, 1}, {kGridWidth, 100});
    scroll.content = &content;
    auto& grid = content.AddComponent<eng::GridLayout>();
    grid.cellSize = kCell;
    grid.spacing = {kCellGap, kCellGap};
    grid.constraintCount = kColumns;
    grid.alignment = {0.5f, 1};
    grid.paddingTop = kCellGap;
    // Rounded up so that a part-filled row counts: 7 files give 3 rows, and a content height of 3
    // * 350 + 20 = 1070.
    const int rows = (shown + kColumns - 1) / kColumns;
    content.GetComponent<eng::RectTransform>()->sizeDelta.y = rows * (kCell.y + kCellGap) + kCellGap;

    for (int i = 0; i < shown; ++i) {
        // Copied into the tap's handler, because `files` belongs to the caller and the tap comes
        // after this method returns.
        const std::string path = files[i].string();
        eng::Button& cell = wood::WoodButton(
            world, "GalleryFile" + std::to_string(i), content, {0, 1}, kCell, {0, 0}, "", 24,
            [this, path] {
                CloseList();
                gallery.Choose(path);
            },
            wood::kButtonColor);
        eng::Node& label = *cell.GetNode().Find("Label");
        auto* labelRect = label.GetComponent<eng::RectTransform>();
        // The label becomes a strip along the cell's bottom, from 8 to 64 above the edge. The
        // thumbnail ends 80 above it (330 - 14 - 236), so the two do not overlap.
        labelRect->anchorMin = {0, 0};
        labelRect->anchorMax = {1, 0};
        labelRect->pivot = {0.5f, 0};
        labelRect->sizeDelta = {-20, 56};
        labelRect->anchoredPosition = {0, 8};
        label.GetComponent<eng::UiText>()->text = ShortName(files[i].filename().string());
        // Until its thumbnail comes, a dark slot; a file that cannot be shown says why in it.
        eng::UiImage& thumbnail =
            wood::Panel(world, "Thumbnail", cell.GetNode(), {0.5f, 1}, kThumbnailArea, {0, -14}, kSlot, "");
        // The picture lies over the button and must not take its taps.
        thumbnail.raycastTarget = false;
        thumbnail.preserveAspect = true;
        eng::UiText& why = wood::Caption(world, "Why", thumbnail.GetNode(), {0.5f, 0.5f}, kThumbnailArea, {0, 0}, 26,
                                         "", wood::kLightText);
        thumbnails->Load(path, kThumbnailSize,
                         [this, generation, &thumbnail, &why](eng::TexturePtr picture, const std::string& error) {
                             // This test must come before any use of `thumbnail` and `why`: both
                             // refer to parts of a canvas that CloseList destroys.
                             if (generation != listGeneration) return;
                             if (picture) {
                                 thumbnail.texture = std::move(picture);
                                 // White in place of the slot's dark colour, so that the picture
                                 // is not tinted.
                                 thumbnail.color = {1, 1, 1, 1};
                             } else {
                                 why.text = error;
                             }
                         });
    }
    wood::WoodButton(world, "GalleryCancel", backdrop.GetNode(), {0.5f, 0}, {300, 120}, {0, 130}, "Cancel", 44, [this] {
        CloseList();
        // Cancel answers too, with no path, so the gallery's request does not stay open.
        gallery.Choose(std::nullopt);
    }).isBack = true;
}

// Can be called with no grid open. The number grows before the loader is cancelled, so a callback
// that still comes finds itself out of date.
void DesktopPhotos::CloseList() {
    if (list) GetWorld().Destroy(*list);
    list = nullptr;
    ++listGeneration;
    if (thumbnails) thumbnails->Cancel();
}

}  // namespace desktop
