// ChildLevelButton.h: what the classic and picture level buttons share: their three state groups, size texts and
// best time, and the wait for their progress entry before they first show it.
#pragma once

#include "board/BoardRecords.h"
#include "engine/Component.h"
#include "screens/LevelButtonRules.h"

namespace eng {
class Node;
class UiText;
}  // namespace eng

class ChildLevelButton : public eng::Component {
public:
    eng::Node* objInfoUnlock = nullptr;
    eng::UiText* textInfoColRow_Unlock = nullptr;
    eng::Node* objInfoPlay = nullptr;
    eng::UiText* textInfoColRow_Play = nullptr;
    eng::Node* objInfoPlayDone = nullptr;
    eng::UiText* textBestTime = nullptr;
    bool isSetUpDone = false;
    LevelInfo levelInfo;

    // A button shown before the menu has given it its entry waits for it.
    void Start() override;
    virtual void UpdateStatus() = 0;

protected:
    // Fills the size text of the state and the best time, and shows the state's group alone; the done state's
    // picture or preview is the caller's.
    LevelButtonState ShowState(int col, int row, bool isUnlock, bool isDone, int bestTime);

private:
    eng::Routine WaitSetUp();
};
