// Menus.cpp: both menus' NextLevel: the following level of the list opens, or the menu after the last one.
#include "progress/GameManager.h"
#include "screens/HomeCtrll.h"
#include "screens/LevelStart.h"
#include "screens/MenuClassic.h"
#include "screens/MenuPicture.h"

// Opens a level straight from its stored entry, for the classic and the picture menu alike.
// GameManager looks the entry up by number; when it has none, HomeCtrll's stage click runs
// instead. A skip unlocks and saves the entry before it opens, and both paths end in
// OpenLevelFromMenu, which is passed true for classic and false for picture.
void MenuClassic::NextLevel(int levelNext, bool /*isSound*/, bool isSkip) {
    ChildDataClassic* entry = GameManager::instance ? GameManager::instance->GetChildDataClassic(levelNext) : nullptr;
    if (!entry) {
        if (HomeCtrll::instance) HomeCtrll::instance->_click_Stage();
        return;
    }
    if (isSkip && !entry->isUnlock) {
        entry->isUnlock = true;
        GameManager::instance->SaveDataPlayerClassic(*entry, -1, nullptr);
    }
    OpenLevelFromMenu(*entry, true);
}

void MenuPicture::NextLevel(int levelNext, bool /*isSound*/, bool isSkip) {
    ChildDataPicture* entry = GameManager::instance ? GameManager::instance->GetChildDataPicture(levelNext) : nullptr;
    if (!entry) {
        if (HomeCtrll::instance) HomeCtrll::instance->_click_Stage();
        return;
    }
    // An entry that is already unlocked is not saved again.
    if (isSkip && !entry->isUnlock) {
        entry->isUnlock = true;
        GameManager::instance->SaveDataPlayerPicture(*entry, -1, nullptr);
    }
    OpenLevelFromMenu(*entry, false);
}
