// MenuPicture.h: the picture level menu's entry points used by play; its pages and pictures come with the menus
// work.
#pragma once

#include "engine/Component.h"

class MenuPicture : public eng::Component {
public:
    static inline MenuPicture* instance = nullptr;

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
