// AppTrackingTransparencyController.h: the other platform's tracking-permission prompt; on this one it only
// registers itself.
#pragma once

#include "engine/Component.h"
#include "engine/Instance.h"

class AppTrackingTransparencyController : public eng::Component {
public:
    static inline AppTrackingTransparencyController* instance = nullptr;

    void Awake() override { instance = this; }
    void OnDestroy() override { eng::Release(instance, this); }
};
