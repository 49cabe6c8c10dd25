// AdmobController.cpp: the ad network controller's creation, the SDK's initialisation, the connectivity checker
// it then creates, and the return to the game.
#include "services/AdmobController.h"

#include "engine/Instance.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "services/BridgeController.h"
#include "services/ConnectInternetManager.h"

namespace {

eng::Routine AfterAFrame(std::function<void()> action) {
    co_await eng::NextFrame{};
    action();
}

}  // namespace

void AdmobController::Awake() {
    if (!eng::KeepFirst(instance, this)) GetWorld().Destroy(GetNode());
}

void AdmobController::OnDestroy() { eng::Release(instance, this); }

void AdmobController::Start() {
    eng::KeyValueStore& store = GetWorld().store;
    amountOpen = store.GetInt(kKeyAmountOpen, 0) + 1;
    store.SetInt(kKeyAmountOpen, amountOpen);
}

BridgeController* AdmobController::Bridge() const { return BridgeController::instance; }

double AdmobController::Now() const { return GetTime().realtimeSinceStartup; }

void AdmobController::DebugLog(const std::string& text) const {
    if (Bridge() && Bridge()->isDeviceTest()) eng::Log::Info(text);
}

void AdmobController::DebugLogError(const std::string& text) const {
    if (Bridge() && Bridge()->isDeviceTest()) eng::Log::Error(text);
}

void AdmobController::InitializeAds() {
    auto initialised = life.Guard([this] { StartRoutine(AfterAFrame([this] { OnInitialised(); })); });
    if (!sdk) {
        // Without the network's SDK the game goes on without its advertisements; the connectivity check comes all
        // the same.
        eng::Log::Warning("AdmobController: no ad network on this device");
        initialised();
        return;
    }
    sdk->PauseWhileInBackground(true);
    sdk->DeliverEventsOnMainThread(true);
    sdk->Initialise(initialised);
}

void AdmobController::OnInitialised() {
    initialized = true;
    LoadInterstitial();
    eng::Node& node = GetWorld().CreateNode("ConnectInternetManager");
    node.KeepOnSceneChange();
    auto& checker = node.AddComponent<ConnectInternetManager>();
    if (setUpChecker) setUpChecker(checker);
    // A checker that was there before keeps its place, and takes the listener.
    if (ConnectInternetManager* live = ConnectInternetManager::instance)
        live->onConnectInternet.AddListener(life.Guard([this] { RequestAndLoadAppOpenAd(); }));
}

void AdmobController::OnApplicationPause(bool paused) {
    eng::Log::Info(std::string("App State is ") + (paused ? "Background" : "Foreground"));
    if (!paused) StartRoutine(OnForeground());
}

eng::Routine AdmobController::OnForeground() {
    BridgeController* bridge = Bridge();
    // Taken when the game comes back, before a frame has run: a return from the device's own screens that the
    // game opened (a picker, a web page, the review sheet) is no return to the game.
    const bool isFromOwnScreen = bridge && bridge->TakeReturnFromOwnScreen();
    co_await eng::NextFrame{};
    bridge = Bridge();
    if (!bridge || !initialized || bridge->resumeFromAds || !bridge->isLoadGameSuccess) co_return;
    if (isFromOwnScreen) {
        eng::Log::Info("Back from a screen the game opened: no app-open advertisement");
        co_return;
    }
    // The mediation controller clears resumeFromAds a frame after its advertisement closed: a return that
    // follows any full-screen advertisement closely is that advertisement's.
    if (bridge->SecondsSinceFullScreenAd() < BridgeController::kQuietAfterFullScreenAd) {
        eng::Log::Info("Back from a full-screen advertisement: no app-open advertisement");
        co_return;
    }
    ShowAppOpenAd("backtogame_aoa");
}
