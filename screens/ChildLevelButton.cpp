// ChildLevelButton.cpp: the level buttons' shared wait and state display.
#include "screens/ChildLevelButton.h"

#include "engine/UiGraphics.h"
#include "screens/HomeCtrll.h"

// Holds back a level button's first display until `isSetUpDone` is set, then shows the state
// through the subclass's UpdateStatus. That in turn calls ShowState, which picks the state, fills
// its text and shows its group.
void ChildLevelButton::Start() {
    if (isSetUpDone)
        UpdateStatus();
    else
        StartRoutine(WaitSetUp());
}

eng::Routine ChildLevelButton::WaitSetUp() {
    auto isReady = [this] { return isSetUpDone; };
    // The routine checks the flag again over time, so whoever sets it need not call the button.
    co_await eng::WaitUntil(isReady);
    UpdateStatus();
}

LevelButtonState ChildLevelButton::ShowState(int col, int row, bool isUnlock, bool isDone, int bestTime) {
    const LevelButtonState state = StateOf(isUnlock, isDone);
    if (state == LevelButtonState::Locked && textInfoColRow_Unlock)
        textInfoColRow_Unlock->text = SizeTextLocked(col, row);
    if (state == LevelButtonState::Playable && textInfoColRow_Play) textInfoColRow_Play->text = SizeTextPlay(col, row);
    // The best time is written only for a done level, so an unplayed level's value never reaches
    // the screen.
    if (state == LevelButtonState::Done && textBestTime)
        textBestTime->text = HomeCtrll::ConverIntToStringTime(bestTime);
    ShowOnlyGroup(state, objInfoUnlock, objInfoPlay, objInfoPlayDone);
    return state;
}
