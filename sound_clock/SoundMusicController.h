// SoundMusicController.h: the game's sound effects; they play once the sound work lands.
#pragma once

#include "engine/Component.h"

class SoundMusicController : public eng::Component {
public:
    static inline SoundMusicController* instance = nullptr;

    void Awake() override {
        if (!instance) instance = this;
    }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
    void PlaySound_Move() {}
    void PlaySound_Win() {}
    void PlaySound_Click() {}
};
