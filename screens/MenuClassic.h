// MenuClassic.h: the classic level menu: its tabs of level buttons, the next level, and the first start.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

class ChildLevelClassic;
namespace eng {
class Node;
class UiImage;
class UiText;
}  // namespace eng

class MenuClassic : public eng::Component {
public:
    static inline MenuClassic* instance = nullptr;  // the first one created

    static constexpr const char* kKeyFirstStart = "vgfhrgs";  // the store key of the first-start flag: 1 once started
    static constexpr double kWaitEntriesSeconds = 10;

    // Supplied by the scene.
    std::vector<ChildLevelClassic*> childLevelClassics;  // button i shows classic entry i
    eng::UiText* textMenuClassic = nullptr;
    std::vector<std::string> nameTabClassic;
    eng::Node* trsfParentTabs = nullptr;
    std::vector<eng::UiImage*> imgMenuTabs;
    eng::Color colorOn;
    eng::Color colorOff;
    int currentIndexTab = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetUpAllLevelClassic(bool isAuto);
    void UpdateStatusMenuClassic() { SetUpAllLevelClassic(true); }
    void _click_Tab(int index);
    void NextTab(bool isRight);
    // Opens level levelNext (unlocked first for a skip), or returns to the menu after the last level.
    void NextLevel(int levelNext, bool isSound, bool isSkip);

private:
    // False while the store has no entries yet.
    bool SetUpButtons(bool isAuto);
    void CheckFirstStart();
    eng::Routine WaitEntries(bool isAuto);
    eng::RoutineHandle waitEntriesRoutine;
};
