// ChildLevelPicture.cpp: the picture button's set-up, its three states and its tap.
#include "screens/ChildLevelPicture.h"

#include "engine/Node.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"
#include "progress/GameManager.h"
#include "screens/LevelButtonRules.h"
#include "screens/MenuPicture.h"
#include "screens/SourcePictures.h"

namespace {

// Runs a picture level's button: SetUp copies the progress entry and finds the level's picture,
// UpdateStatus shows the state, and a tap opens the level. Thumbnails are painted at once for the
// tab in view and otherwise left for a later PaintThumbnail call.
const SourcePicture* PictureOf(int level, int tab) {
    return MenuPicture::instance ? MenuPicture::instance->GetSourcePicture(level, tab) : nullptr;
}

}  // namespace

void ChildLevelPicture::SetUp(const ChildDataPicture& data) {
    Data = data;
    levelInfo.col = data.col;
    levelInfo.row = data.row;
    // `indexTab` must be set before SetUp, as the lookup uses it; without a menu the picture is
    // null.
    sourcePicture = PictureOf(data.level, indexTab);
    isSetUpDone = true;
}

void ChildLevelPicture::UpdateStatus() {
    if (ShowState(Data.col, Data.row, Data.isUnlock, Data.isDone, Data.bestTime) != LevelButtonState::Done) return;
    // Without a menu there is nobody to paint it later, so the button counts as in view.
    const bool isInView = !MenuPicture::instance || MenuPicture::instance->currentIndexTab == indexTab;
    if (isInView || (sourcePicture && sourcePicture->IsThumbnailPainted()))
        PaintThumbnail();
    else if (imgDone)
        imgDone->texture = nullptr;
}

bool ChildLevelPicture::IsWaitingThumbnail() const {
    // A button without a source picture is not waiting, since painting would leave its texture
    // empty.
    return imgDone && !imgDone->texture && sourcePicture && objInfoPlayDone && objInfoPlayDone->ActiveSelf();
}

void ChildLevelPicture::PaintThumbnail() {
    if (imgDone) imgDone->texture = sourcePicture ? sourcePicture->Thumbnail() : nullptr;
}

void ChildLevelPicture::_click_Play(bool isSound) {
    const int level = Data.level;
    PlayLevel(Data.isUnlock, isSound, [this, level](bool wasLocked) {
        LevelInfo info = levelInfo;
        info.pictureSource = sourcePicture ? sourcePicture->Picture() : nullptr;
        OpenLevel(level, info, wasLocked);
        UnlockLevel();
    });
}

void ChildLevelPicture::UnlockLevel() {
    // An unlocked level returns early, so the unlock is saved only once.
    if (Data.isUnlock) return;
    Data.isUnlock = true;
    if (GameManager::instance) GameManager::instance->SaveDataPlayerPicture(Data, -1, nullptr);
}
