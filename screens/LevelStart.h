// LevelStart.h: how a menu opens a level of its list, shared by both menus until their buttons are built.
#pragma once

#include "board/GameCtrll.h"
#include "board/TouchCtrll.h"
#include "screens/HomeCtrll.h"
#include "services/BridgeController.h"

// Opens the level after an interstitial: the play area is shown, then the level is set up.
template <class Entry>
void OpenLevelFromMenu(const Entry& entry, bool isClassic) {
    if (!BridgeController::instance) return;
    const int level = entry.level;
    const LevelInfo info{nullptr, entry.col, entry.row};
    BridgeController::instance->ShowInterstitial([level, info, isClassic] {
        if (TouchCtrll::instance) TouchCtrll::instance->SetUp(false, isClassic);
        if (HomeCtrll::instance) HomeCtrll::instance->ActiveUI_GamePlay(true);
        if (GameCtrll* game = GameCtrll::instance) {
            game->SetCurrentLevel(level);
            game->InitLevel(info);
        }
    });
}
