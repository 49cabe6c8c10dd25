// MenuClassic.cpp: setting the classic buttons up from the store, the tabs, the next level and the first start.
#include "screens/MenuClassic.h"

#include <string>

#include "board/TouchCtrll.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "progress/GameManager.h"
#include "screens/ChildLevelClassic.h"
#include "screens/HomeCtrll.h"
#include "screens/MenuTabs.h"
#include "screens/TutorialCtrll.h"
#include "sound_clock/SoundMusicController.h"

void MenuClassic::Awake() {
    if (!instance) instance = this;
}

void MenuClassic::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void MenuClassic::Start() { SetUpAllLevelClassic(false); }

void MenuClassic::SetUpAllLevelClassic(bool isAuto) {
    if (SetUpButtons(isAuto)) {
        CheckFirstStart();
        return;
    }
    // The store's start-up normally comes first; should it not have, the entries are polled for a while.
    StopRoutine(waitEntriesRoutine);
    waitEntriesRoutine = StartRoutine(WaitEntries(isAuto));
}

eng::Routine MenuClassic::WaitEntries(bool isAuto) {
    const double start = GetTime().time;
    while (GetTime().time - start < kWaitEntriesSeconds) {
        co_await eng::NextFrame{};
        if (SetUpButtons(isAuto)) {
            CheckFirstStart();
            co_return;
        }
    }
    eng::Log::Error("MenuClassic: the classic levels never came; the menu stays empty");
}

bool MenuClassic::SetUpButtons(bool isAuto) {
    if (!GameManager::instance || GameManager::instance->GetAllChildDataClassic().empty()) return false;
    const std::vector<ChildDataClassic>& entries = GameManager::instance->GetAllChildDataClassic();
    for (std::size_t i = 0; i < childLevelClassics.size(); ++i) {
        ChildLevelClassic* button = childLevelClassics[i];
        // A button without an entry would open a level that does not exist: it is not shown.
        if (i >= entries.size()) {
            button->GetNode().SetActive(false);
            continue;
        }
        button->SetUp(entries[i]);
        if (isAuto) button->UpdateStatus();
    }
    if (entries.size() < childLevelClassics.size())
        eng::Log::Error("MenuClassic: " + std::to_string(entries.size()) + " classic levels for " +
                        std::to_string(childLevelClassics.size()) + " buttons");
    return true;
}

void MenuClassic::CheckFirstStart() {
    eng::KeyValueStore& store = GetWorld().store;
    if (store.GetInt(kKeyFirstStart, 0) == 1) {
        if (TutorialCtrll::instance) TutorialCtrll::instance->isDoneTut = true;
        return;
    }
    if (TouchCtrll* touch = TouchCtrll::instance) {
        touch->isCheckLeftRight = false;
        touch->isClassicMode = true;
    }
    if (!childLevelClassics.empty()) childLevelClassics[0]->OpenWithoutAdvertisement();
    // Stored once the first level is set up, which asks for a banner only when the flag is set: the first-run
    // board shows no banner.
    store.SetInt(kKeyFirstStart, 1);
}

void MenuClassic::_click_Tab(int index) {
    currentIndexTab = index;
    if (SoundMusicController::instance) SoundMusicController::instance->PlaySound_Click();
    MenuTabs::Slide(*this, trsfParentTabs, index, textMenuClassic, nameTabClassic, imgMenuTabs, colorOn, colorOff);
}

void MenuClassic::NextTab(bool isRight) {
    _click_Tab(MenuTabs::Next(currentIndexTab, static_cast<int>(imgMenuTabs.size()), isRight));
}

void MenuClassic::NextLevel(int levelNext, bool isSound, bool isSkip) {
    for (ChildLevelClassic* button : childLevelClassics) {
        if (button->Data.level != levelNext) continue;
        if (isSkip) button->UnlockLevel();
        button->_click_Play(isSound);
        return;
    }
    if (HomeCtrll::instance) HomeCtrll::instance->_click_Stage();
}
