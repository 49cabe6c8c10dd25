// AppTrackingTransparencyController.h: the other platform's tracking-permission prompt; on this one it only
// registers itself.
#pragma once

#include "engine/Component.h"
#include "engine/Instance.h"

class AppTrackingTransparencyController : public eng::Component {
public:
    static inline AppTrackingTransparencyController* instance = nullptr;

    // A service of the services' node: a later copy (the game scene's) leaves the first in place.
    void Awake() override { eng::KeepFirst(instance, this); }
    void OnDestroy() override { eng::Release(instance, this); }
};
