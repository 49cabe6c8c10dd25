// BridgeStartUp.cpp: the bridge's start-up routine: the spacing timers, the first run's user properties, and test
// mode decided at the first touch (three fingers on the upper half keep it on).
#include "engine/Input.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "services/BridgeController.h"
#include "services/RemoteConfig.h"

namespace {

constexpr const char* kKeyFirstOpen = "IsFirstOpen";
constexpr int kTestModeTouches = 3;

}  // namespace

void BridgeController::Start() { StartRoutine(StartUp()); }

void BridgeController::Update() {
    if (isWaitingFirstTouch) DecideTestMode();
    UpdateIdleInterstitial();
}

// The idle interstitial counts game time, which moves only with frames.
bool BridgeController::IsAnimating() const { return CanShowAdsIngame.Get() && isLoadGameSuccess; }

eng::Routine BridgeController::StartUp() {
    lastTimeShowAd = GetTime().realtimeSinceStartup;
    lastTimeShowAdIngame = GetTime().time;
    auto remoteConfigExists = [] { return RemoteConfig::instance != nullptr; };
    co_await eng::WaitUntil(remoteConfigExists);
    auto servicesChecked = [this] { return isCheckFirebase; };
    co_await eng::WaitUntil(servicesChecked);
    eng::KeyValueStore& store = GetWorld().store;
    if (store.GetInt(kKeyFirstOpen, 0) == 0) {
        SetPropertyLevel("1");
        SetPropertyAppVersion();
        store.SetInt(kKeyFirstOpen, 1);
    }
    auto clockStarted = [this] { return !isClockStarted || isClockStarted(); };
    co_await eng::WaitUntil(clockStarted);
    // The first touch is watched for in Update: a routine waiting for it would keep the host drawing frames.
    isWaitingFirstTouch = true;
}

void BridgeController::DecideTestMode() {
    // A mouse has no fingers: its press counts as one touch, so that test mode ends on a computer too.
    const eng::Input& input = GetWorld().input;
    if (input.Touches().empty() && !input.PointerPressedThisFrame()) return;
    isWaitingFirstTouch = false;
    const int half = GetWorld().screenHeight / 2;
    int upper = 0;
    for (const eng::Touch& touch : input.Touches())
        if (touch.position.y > half) ++upper;
    _isDeviceTest = false;
    if (upper == kTestModeTouches) ChangeTestMode();
}

void BridgeController::ChangeTestMode() {
    _isDeviceTest = !_isDeviceTest;
    eng::Log::Info(std::string("Test mode ") + (_isDeviceTest ? "on" : "off"));
    if (onTestMode) onTestMode(_isDeviceTest);
}
