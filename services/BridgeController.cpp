// BridgeController.cpp: the one bridge, and the community links opened through the device.
#include "services/BridgeController.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "platform/AddressOpener.h"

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

namespace {

// The page opens over the game: coming back from it is no return to the game for the app-open advertisement.
void OpenAddress(BridgeController& bridge, AddressOpener* opener, const std::string& address) {
    if (!opener || address.empty()) {
        eng::Log::Warning("BridgeController: no address to open");
        return;
    }
    bridge.OnLeavingForOwnScreen();
    opener->Open(address);
}

}  // namespace

void BridgeController::Moregames() { OpenAddress(*this, addressOpener, urlMoreGames); }

void BridgeController::RateGame() { OpenAddress(*this, addressOpener, urlStore); }

void BridgeController::ShareGame() {
    if (!addressOpener || urlStore.empty()) {
        eng::Log::Warning("BridgeController: no address to share");
        return;
    }
    OnLeavingForOwnScreen();
    addressOpener->Share(urlStore);
}

void BridgeController::ShowYoutube() { OpenAddress(*this, addressOpener, urlYoutube); }
