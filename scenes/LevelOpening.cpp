// LevelOpening.cpp: the one way a start or a check opens a classic level, a picture level or a photo puzzle.
#include "scenes/LevelOpening.h"

#include "board/GameCtrll.h"
#include "board/TouchCtrll.h"
#include "platform/PicturePickers.h"
#include "progress/GameManager.h"
#include "scenes/CropperScreen.h"
#include "scenes/PictureTabs.h"
#include "screens/ImageCropper.h"
#include "screens/LevelButtonRules.h"
#include "screens/TutorialCtrll.h"

namespace {

std::string SizeText(int col, int row) { return std::to_string(col) + " x " + std::to_string(row); }

// The tutorial behind the player and the mode's flags as its menu leaves them for play.
void PrepareOpening(bool isClassic) {
    // Each singleton is checked on its own, so a scene with only one of them still gets that part
    // set.
    if (TutorialCtrll::instance) TutorialCtrll::instance->isDoneTut = true;
    if (TouchCtrll* touch = TouchCtrll::instance) {
        touch->SetUp(false, isClassic);
        // Set after SetUp, so that this value stands whatever SetUp leaves in the flag.
        touch->isStoreMode = false;
    }
}

// Shared last step of the three level openings. The scene is checked first, so that a refusal
// leaves the tutorial and touch flags as they were.
bool OpenNow(bool isClassic, int level, const LevelInfo& info, std::string& error) {
    if (!GameCtrll::instance) {
        error = "there is no game scene to open a level in";
        return false;
    }
    PrepareOpening(isClassic);
    OpenLevel(level, info, false);
    const GameCtrll& game = *GameCtrll::instance;
    // The board's own size is the test of success. If 5 x 4 was asked for and the board reports 3
    // x 3, the answer is false and `error` names 5 x 4.
    if (game.Col() == info.col && game.Row() == info.row) return true;
    error = "the game scene cannot lay out a " + SizeText(info.col, info.row) + " board";
    return false;
}

// The host's gallery answering one pick at once with a given file.
class FileGallery final : public GalleryPicker {
public:
    // Holds the host by reference, so the host must outlive this object; the path is its own copy.
    FileGallery(GalleryPicker& host, std::string path) : host(host), path(std::move(path)) {}
    PickerPermission PickPicture(PathResult onResult, const std::string&, const std::string&) override {
        // The result is delivered before this returns, with no picker shown; the two texts are
        // ignored.
        onResult(path);
        return PickerPermission::Granted;
    }
    eng::TexturePtr LoadPicture(const std::string& file, int maxSize, const PictureLoadOptions& options) override {
        // Only the choice of file is replaced; loading stays with the host's gallery.
        return host.LoadPicture(file, maxSize, options);
    }

private:
    GalleryPicker& host;
    std::string path;
};

}  // namespace

bool OpenClassicBoard(int col, int row, std::string& error) {
    int level = 0;
    if (GameManager::instance)
        for (const ChildDataClassic& entry : GameManager::instance->GetAllChildDataClassic())
            if (entry.col == col && entry.row == row) {
                // Several levels can share a size; the first in the list's order wins. With no
                // match `level` stays 0 and the board still opens.
                level = entry.level;
                break;
            }
    return OpenNow(true, level, {nullptr, col, row}, error);
}

bool OpenClassicLevel(int level, std::string& error) {
    GameManager* manager = GameManager::instance;
    // A missing manager and an unknown number both end as a null entry and give the same error.
    ChildDataClassic* entry = manager ? manager->GetChildDataClassic(level) : nullptr;
    if (!entry) {
        error = "there is no classic level " + std::to_string(level);
        return false;
    }
    // The unlock is saved before the level opens, so it stays even if opening then fails. A level
    // already unlocked is not saved again.
    if (!entry->isUnlock) {
        entry->isUnlock = true;
        manager->SaveDataPlayerClassic(*entry, -1, nullptr);
    }
    return OpenNow(true, level, {nullptr, entry->col, entry->row}, error);
}

bool OpenPictureLevel(const std::vector<SourcePictures>& tabs, int col, int row, std::string& error) {
    int level = 0;
    // The search also writes the found picture's number into `level`.
    const SourcePicture* source = FirstPictureOfSize(tabs, col, row, level);
    if (!source) {
        error = "no picture level is " + SizeText(col, row);
        return false;
    }
    const ChildDataPicture* entry = GameManager::instance ? GameManager::instance->GetChildDataPicture(level) : nullptr;
    // Keeps a result from being recorded against a level of another size. If the picture found is
    // number 7 at 4 x 5 but progress entry 7 is 4 x 4, the picture opens as level 0.
    if (!entry || entry->col != col || entry->row != row) level = 0;
    return OpenNow(false, level, {source->Picture(), col, row}, error);
}

bool OpenPhoto(const std::string& path, std::string& error) {
    GameCtrll* game = GameCtrll::instance;
    if (!game || !game->galleryPicker) {
        error = "there is no gallery to take the photo " + path + " from";
        return false;
    }
    // Called directly and not through OpenNow, because the cropper comes first and there is no
    // board size to check yet.
    PrepareOpening(false);
    FileGallery file(*game->galleryPicker, path);
    game->PickImage(file, kPhotoMaxSize);
    // The pick is judged by its effect: the cropper being open means the photo was loaded.
    if (ImageCropper::instance && ImageCropper::instance->IsOpen()) return true;
    error = "the photo " + path + " could not be loaded";
    return false;
}
