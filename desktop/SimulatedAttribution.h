// SimulatedAttribution.h: the attribution SDK on a computer, where there is no install to attribute: it notes its
// start in the log.
#pragma once

#include <string>

#include "engine/Log.h"
#include "platform/MediationSdk.h"

namespace desktop {

class SimulatedAttribution : public AttributionSdk {
public:
    bool isStarted = false;

    void Start(const std::string& appToken, Environment, LogLevel) override {
        isStarted = true;
        eng::Log::Info("SimulatedAttribution: started with the token " + appToken);
    }
};

}  // namespace desktop
