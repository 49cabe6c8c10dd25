// DesktopPhotos.cpp: the gallery's list of the pictures folder, and files dropped on the window.
#include "desktop/DesktopPhotos.h"

#include <algorithm>

#include "board/GameCtrll.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"
#include "scenes/CropperScreen.h"
#include "scenes/WoodUi.h"

namespace desktop {

namespace {

constexpr int kListOrder = 6;   // above the cropper
constexpr int kListShown = 10;  // files on the list; the rest of a large folder is left out
const eng::Color kListBackdrop{0.12f, 0.09f, 0.06f, 0.97f};

}  // namespace

void DesktopPhotos::Awake() {
    gallery.showList = [this](const std::vector<std::filesystem::path>& files) { ShowList(files); };
}

void DesktopPhotos::OnFileDropped(const std::string& path) {
    if (gallery.IsPending()) {
        CloseList();
        gallery.OnFileDropped(path);
        return;
    }
    // A photo dropped on the window makes a photo puzzle of it.
    gallery.SetNextPath(path);
    if (GameCtrll::instance) GameCtrll::instance->PickImage(kPhotoMaxSize);
}

void DesktopPhotos::ShowList(const std::vector<std::filesystem::path>& files) {
    CloseList();
    eng::World& world = GetWorld();
    eng::World::Batch batch(world);
    eng::Node& canvas = world.CreateNode("CanvasGallery");
    canvas.AddComponent<eng::Canvas>().sortingOrder = kListOrder;
    list = &canvas;
    eng::UiImage& backdrop = wood::Fill(world, "Gallery", canvas, kListBackdrop);
    eng::UiText& title =
        wood::Caption(world, "GalleryTitle", backdrop.GetNode(), {0.5f, 1}, {1000, 120}, {0, -120}, 56, "");
    title.text = files.empty() ? "No pictures in " + gallery.folder.string() : "Choose a picture";
    const int shown = std::min<int>(kListShown, static_cast<int>(files.size()));
    for (int i = 0; i < shown; ++i) {
        const std::string path = files[i].string();
        wood::WoodButton(world, "GalleryFile" + std::to_string(i), backdrop.GetNode(), {0.5f, 1}, {900, 120},
                         {0, -300.0f - 140 * i}, files[i].filename().string(), 44, [this, path] {
                             CloseList();
                             gallery.Choose(path);
                         });
    }
    wood::WoodButton(world, "GalleryCancel", backdrop.GetNode(), {0.5f, 0}, {300, 120}, {0, 130}, "Cancel", 44, [this] {
        CloseList();
        gallery.Choose(std::nullopt);
    });
}

void DesktopPhotos::CloseList() {
    if (list) GetWorld().Destroy(*list);
    list = nullptr;
}

}  // namespace desktop
