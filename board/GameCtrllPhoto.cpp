// GameCtrllPhoto.cpp: photo puzzles: a photo from the camera or the gallery, framed in the cropper at a chosen
// board size, played as a picture board with no level, count-down, progress or stored board.
#include <string>

#include "board/GameCtrll.h"
#include "engine/Log.h"
#include "platform/PicturePickers.h"
#include "services/BridgeController.h"

void GameCtrll::TakePhoto(int maxSize) {
    if (!cameraPicker || !cameraPicker->HasCamera()) {
        eng::Log::Warning("GameCtrll: this device has no camera picker");
        if (screens.onPhotoMessage) screens.onPhotoMessage(kNoCameraMessage);
        return;
    }
    if (cameraPicker->IsBusy()) return;
    // The camera opens over the game: coming back from it is no return to the game for the app-open advertisement.
    if (BridgeController::instance) BridgeController::instance->OnLeavingForOwnScreen();
    CameraPicker* camera = cameraPicker;
    const PickerPermission permission = camera->TakePicture(
        [this, camera, maxSize](std::optional<std::string> path) { LoadAndCrop(*camera, path, maxSize); }, maxSize,
        CameraPicker::Format::Jpeg, CameraPicker::Facing::Default);
    eng::Log::Info(std::string("Permission result: ") + PermissionName(permission));
}

void GameCtrll::PickImage(int maxSize) {
    if (!galleryPicker) {
        eng::Log::Warning("GameCtrll: this device has no gallery picker");
        return;
    }
    PickImage(*galleryPicker, maxSize);
}

void GameCtrll::PickImage(GalleryPicker& picker, int maxSize) {
    if (BridgeController::instance) BridgeController::instance->OnLeavingForOwnScreen();
    GalleryPicker* gallery = &picker;
    const PickerPermission permission = gallery->PickPicture(
        [this, gallery, maxSize](std::optional<std::string> path) { LoadAndCrop(*gallery, path, maxSize); }, "",
        "image/*");
    eng::Log::Info(std::string("Permission result: ") + PermissionName(permission));
}

void GameCtrll::LoadAndCrop(PictureLoader& loader, const std::optional<std::string>& path, int maxSize) {
    eng::Log::Info("Image path: " + path.value_or(""));
    if (!path) return;
    loader.lastError.clear();
    eng::TexturePtr picture = loader.LoadPicture(*path, maxSize, PictureLoadOptions{});
    if (!picture) {
        eng::Log::Warning("Couldn't load texture from " + *path);
        if (screens.onPhotoMessage)
            screens.onPhotoMessage(loader.lastError.empty() ? std::string("That picture cannot be used")
                                                            : "That picture cannot be used: " + loader.lastError);
        return;
    }
    CropPhoto(std::move(picture), true);
}

void GameCtrll::PickImage(eng::TexturePtr texture) { CropPhoto(std::move(texture), false); }

void GameCtrll::CropPhoto(eng::TexturePtr picture, bool isDesign) {
    // The uncropped picture is let go as soon as the cropper is done with it; the cropped one stays as the
    // level's picture until another level replaces it.
    auto onCropped = [this, isDesign](eng::TexturePtr cropped, int col, int row) {
        if (isDesign && screens.onShowPhotoPlay) screens.onShowPhotoPlay();
        InitLevel({std::move(cropped), col, row});
        if (isDesign && BridgeController::instance)
            BridgeController::instance->SetUserProperty(BigQuery_Property::make_level, std::to_string(col * row));
    };
    const bool isShown = screens.onCropPicture && screens.onCropPicture(std::move(picture), std::move(onCropped));
    if (!isShown) eng::Log::Error("GameCtrll: there is no cropper to frame the photo in");
}
