// BridgeController.cpp: the one bridge.
#include "services/BridgeController.h"

#include "engine/Node.h"
#include "engine/World.h"

// Keeps a single live bridge: a later copy destroys its own node, and its OnDestroy leaves the
// first's pointer alone.
void BridgeController::Awake() {
    if (instance && instance != this) {
        GetWorld().Destroy(GetNode());
        return;
    }
    instance = this;
}

void BridgeController::OnDestroy() {
    if (instance == this) instance = nullptr;
}
