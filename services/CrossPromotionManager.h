// CrossPromotionManager.h: promotion of other apps; the end-of-game video comes with the cross-promotion work.
#pragma once

#include "engine/Component.h"

class CrossPromotionManager : public eng::Component {
public:
    static inline CrossPromotionManager* instance = nullptr;

    void Awake() override {
        if (!instance) instance = this;
    }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
    void _ShowVideoEndGame() {}
    // The banner in the settings panel: off until the cross-promotion lists come from the remote settings.
    bool EnableBannerOnSetting = false;
    void _ShowBannerInSettings() {}
};
