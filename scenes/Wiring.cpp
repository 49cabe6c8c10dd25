// Wiring.cpp: the hooks of the progress store, the play controller and the swipe, wired to the screens.
#include "scenes/Wiring.h"

#include <string>
#include <vector>

#include "board/GameCtrll.h"
#include "board/TouchCtrll.h"
#include "engine/Button.h"
#include "progress/GameManager.h"
#include "screens/HomeCtrll.h"
#include "screens/ImageCropper.h"
#include "screens/MenuClassic.h"
#include "screens/MenuPicture.h"
#include "screens/QC.h"
#include "screens/TutorialCtrll.h"
#include "services/BridgeController.h"

namespace {

// Every crop starts at 3 x 3: a square selection until the player chooses another size.
CropSettings PhotoCropSettings() {
    CropSettings settings;
    // Equal bounds leave a single allowed ratio, 1 : 1, so the selection can change size but not
    // shape.
    settings.selectionMinAspectRatio = settings.selectionMaxAspectRatio = 1;
    // An alpha of 0 makes the background behind the picture fully transparent.
    settings.imageBackground = {0, 0, 0, 0};
    return settings;
}

// Returns whether the cropper was opened, not whether a crop was made: that comes later through
// `onCropped`. On false `onCropped` is never called, so the caller has to handle that case itself.
bool ShowInCropper(eng::TexturePtr picture, PlayScreens::CropResult onCropped) {
    ImageCropper* cropper = ImageCropper::instance;
    if (!cropper) return false;
    cropper->Show(
        std::move(picture),
        [onCropped = std::move(onCropped)](bool result, eng::TexturePtr, eng::TexturePtr cropped) {
            // A cancelled or failed crop ends here without a word to `onCropped`, so a caller must
            // not wait for an answer after true.
            if (!result || !cropped) return;
            // The cropper is looked up again because this runs after ShowInCropper has returned,
            // when the earlier pointer may no longer be good.
            ImageCropper* shown = ImageCropper::instance;
            // The column and row counts are read when the crop finishes, so they are the player's
            // final choice; with the cropper gone they fall back to 3 x 3.
            onCropped(std::move(cropped), shown ? shown->col : 3, shown ? shown->row : 3);
        },
        PhotoCropSettings());
    return true;
}

// The home screen's displays and screens, by the method that answers the hook.
template <class... Args>
auto OnHome(void (HomeCtrll::*method)(Args...)) {
    // Only the method pointer is captured, never a screen. `Args` is deduced from the method, so
    // the hook takes exactly its parameters; the method must return void, and an overloaded name
    // could not be deduced. With no home screen the call is dropped.
    return [method](Args... args) {
        if (HomeCtrll* home = HomeCtrll::instance) (home->*method)(args...);
    };
}

}  // namespace

// The progress store tells the screens when its records change, and the bridge when it has loaded.
void WireProgressDisplays(GameManager& manager) {
    manager.onDisplayLevelHome = [](bool isClassic) {
        if (HomeCtrll* home = HomeCtrll::instance)
            isClassic ? home->DisplayLevelClassicHome() : home->DisplayLevelPictureHome();
    };
    manager.onUpdateMenu = [](bool isClassic) {
        // Only the menu of the changed mode is refreshed; if that menu does not exist, nothing is
        // kept for later.
        if (isClassic && MenuClassic::instance) MenuClassic::instance->UpdateStatusMenuClassic();
        if (!isClassic && MenuPicture::instance) MenuPicture::instance->UpdateStatusMenuPicture();
    };
    manager.getNamesSourcePicture = [] {
        // Without a picture menu the store gets an empty list, which it cannot tell from a menu
        // that has no names.
        return MenuPicture::instance ? MenuPicture::instance->GetNamesSourcePicture() : std::vector<std::string>{};
    };
    manager.onLoadGameSuccess = [] {
        // The bridge is only marked by a flag here; if it does not exist at this moment, the mark
        // is not made later.
        if (BridgeController::instance) BridgeController::instance->isLoadGameSuccess = true;
    };
}

void WirePlayScreens(GameCtrll& game) {
    PlayScreens& screens = game.screens;
    screens.onDisplayTimeInGame = OnHome(&HomeCtrll::DisplayTimeInGame);
    screens.onDisplayBestTimeInGame = OnHome(&HomeCtrll::DisplayBestTimeInGame);
    screens.onDisplayColRowInGame = OnHome(&HomeCtrll::DisplayColRowInGame);
    screens.onDisplayCountDownTimeInGame = OnHome(&HomeCtrll::DisplayCountDownTimeInGame);
    screens.onActiveCountDownTime = OnHome(&HomeCtrll::ActiveCountDownTime);
    screens.onTilesGrown = [] {
        // Under the tutorial it stays disabled, as the others do, until the tutorial ends.
        if (TutorialCtrll::instance && TutorialCtrll::instance->IsShowing()) return;
        // The button is a member of the home screen that may be unset, so it is checked apart from
        // the screen itself.
        if (HomeCtrll::instance && HomeCtrll::instance->ButtonRefreshLevel)
            HomeCtrll::instance->ButtonRefreshLevel->SetInteractable(true);
    };
    screens.onDisplayInfoWin = OnHome(&HomeCtrll::DisplayInfoWin);
    screens.onShowWin = [] {
        if (HomeCtrll* home = HomeCtrll::instance) {
            home->ActiveUI_Win(true);
            home->ActiveEffectWin(true);
        }
    };
    screens.onBackToMenu = OnHome(&HomeCtrll::_click_Stage);
    screens.onNextLevel = [](bool isClassic, int levelNext, bool isSkip) {
        // The level goes to the menu of its own mode, so that `levelNext` is looked up among that
        // mode's levels; without that menu the request does nothing.
        if (isClassic && MenuClassic::instance) MenuClassic::instance->NextLevel(levelNext, false, isSkip);
        if (!isClassic && MenuPicture::instance) MenuPicture::instance->NextLevel(levelNext, false, isSkip);
    };
    screens.onCropPicture = ShowInCropper;
    screens.onShowPhotoPlay = OnHome(&HomeCtrll::ActiveUI_GamePlayDesign);
    screens.onPhotoMessage = OnHome(&HomeCtrll::DisplayPhotoMessage);
    // Without a tutorial controller there is no tutorial to wait for.
    screens.isTutorialDone = [] { return !TutorialCtrll::instance || TutorialCtrll::instance->isDoneTut; };
    screens.onShowTutorial = [] {
        // Doing nothing without a controller agrees with isTutorialDone, which then already
        // answers true.
        if (TutorialCtrll::instance) TutorialCtrll::instance->ShowTut();
    };
    // The tool counts as running as soon as it exists, whatever its `isQC` flag says.
    screens.isQaToolRunning = [] { return QC::instance != nullptr; };
    screens.takeFixedLayout = []() -> std::optional<std::vector<int>> {
        // No value means there is no fixed layout to use, which differs from handing over an empty
        // one.
        if (!QC::instance || !QC::instance->isFixMap) return std::nullopt;
        // Clearing the flag makes the layout good for one take: a second call gets no value until
        // the flag is set again. `puzzleMap` itself is copied and stays in the tool.
        QC::instance->isFixMap = false;
        return QC::instance->puzzleMap;
    };
    screens.getTimeStepHint = [](const std::function<void(double)>& callBack) {
        // Without the tool `callBack` is never called, so the caller must not depend on an answer.
        if (QC::instance) QC::instance->GetTimeStepHint(callBack);
    };
}

void WireMenuSwipe(TouchCtrll& touch) {
    touch.onSwipe = [](bool isClassic, bool isRight) {
        if (isClassic) {
            // The check of the menu is nested so that a classic swipe with no classic menu is
            // dropped and does not fall through to the picture menu.
            if (MenuClassic::instance) MenuClassic::instance->NextTab(isRight);
        } else if (MenuPicture::instance) {
            MenuPicture::instance->NextTab(isRight);
        }
    };
}
