// MenuClassic.h: the classic level menu's entry points used by play; its pages of level buttons come with the
// menus work.
#pragma once

#include "engine/Component.h"

class MenuClassic : public eng::Component {
public:
    static inline MenuClassic* instance = nullptr;

    void Awake() override {
        if (!instance) instance = this;
    }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
    // Opens level levelNext (unlocked first for a skip), or returns to the menu after the last level.
    void NextLevel(int levelNext, bool isSound, bool isSkip);
    void NextTab(bool /*isRight*/) {}
};
