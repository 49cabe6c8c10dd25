// PlayScreens.h: what play tells the screens around the board and asks of them (the play interface, the win panel,
// the menus, the cropper, the tutorial, the QA tool). The scene wires each hook; one left unset does nothing, and a
// question left unset gets the answer of a game without that screen.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Render.h"

struct PlayScreens {
    // The play interface's displays.
    std::function<void(int sec)> onDisplayTimeInGame;
    std::function<void(int sec)> onDisplayBestTimeInGame;
    std::function<void(int col, int row)> onDisplayColRowInGame;
    std::function<void(int sec, int maxSec, bool isSmooth)> onDisplayCountDownTimeInGame;
    std::function<void(bool isActive)> onActiveCountDownTime;
    // The tiles have grown in: the refresh control takes presses again.
    std::function<void()> onTilesGrown;

    // The win: its times on the win panel, then the panel and its effect shown.
    std::function<void(int sec, int timeBest)> onDisplayInfoWin;
    std::function<void()> onShowWin;
    // Back to the menu the level was opened from (home for a photo puzzle).
    std::function<void()> onBackToMenu;
    // Opens level `levelNext` of the mode through its menu, unlocked first for a skip; after the last level the
    // menu shows instead.
    std::function<void(bool isClassic, int levelNext, bool isSkip)> onNextLevel;

    // Shows a picture in the cropper; once the player confirms, `onCropped` gets the crop and the board size
    // chosen. False when there is no cropper.
    using CropResult = std::function<void(eng::TexturePtr cropped, int col, int row)>;
    std::function<bool(eng::TexturePtr picture, CropResult onCropped)> onCropPicture;
    // A made photo puzzle's crop was confirmed: the play screen of the photo puzzles.
    std::function<void()> onShowPhotoPlay;
    // Why no photo puzzle comes of the player's pick (no camera, a file that cannot be used), for the photo panel.
    std::function<void(const std::string& message)> onPhotoMessage;

    // The first-run tutorial: whether it is over (unset: there is none), and showing it over its fixed board.
    std::function<bool()> isTutorialDone;
    std::function<void()> onShowTutorial;

    // The QA tool: while it runs no move history is kept and stored boards are not restored (unset: it never
    // runs); the fixed layout it holds for the next picture level, handed out once; and the row hint's step
    // time typed into it, handed to the call back only when there is one.
    std::function<bool()> isQaToolRunning;
    std::function<std::optional<std::vector<int>>()> takeFixedLayout;
    std::function<void(const std::function<void(double)>& callBack)> getTimeStepHint;
};
