// ConnectInternetManager.cpp: the connectivity check, its look-ups run one after another off the main thread and
// bounded in time, and its answer.
#include "services/ConnectInternetManager.h"

#include "engine/Instance.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "platform/NameLookup.h"

namespace {

// The first check and the offline re-check share this name, so one CancelInvoke covers either.
constexpr const char* kCheck = "Check";
constexpr const char* kTimeOutCall = "TimeOut";
constexpr int kLoadingScene = 0;  // the build's first scene

}  // namespace

void ConnectInternetManager::Awake() {
    if (!eng::KeepFirst(instance, this)) {
        // Removes this component alone; the node and its other components stay.
        GetWorld().Destroy(*this);
        return;
    }
    // A return of focus can start a check before this delay is up; isFirst then makes the call do
    // nothing.
    Invoke(
        kCheck, kFirstCheckDelay,
        [this] {
            if (!isFirst) Check();
        },
        eng::Clock::Real);
}

void ConnectInternetManager::OnDestroy() { eng::Release(instance, this); }

void ConnectInternetManager::OnApplicationFocus(bool focused) {
    if (focused && GetWorld().Scenes().ActiveIndex() != kLoadingScene) Check();
}

void ConnectInternetManager::Check() {
    if (isChecking) return;
    // Drops a re-check left pending by an offline answer, so that this check replaces it. Before
    // the first check nothing is cancelled, as the call set in Awake tests isFirst itself.
    if (isFirst) CancelInvoke(kCheck);
    isFirst = true;
    wifiStatus = DeviceWifiAndroidRequest();
    isChecking = true;
    ++run;
    startedAt = GetTime().realtimeSinceStartup;
    // A look-up that hangs must not hold the answer past the limit either.
    Invoke(
        kTimeOutCall, kTimeOut,
        [this] {
            eng::Log::Error("Time Out!");
            Answer(false);
        },
        eng::Clock::Real);
    LookUp(0);
}

void ConnectInternetManager::LookUp(int index) {
    const std::string host = hostNameOrAddress ? hostNameOrAddress(index) : "";
    if (!lookup || host.empty()) {
        // Counts as a failed look-up and moves the index on: without a look-up service, indexes 0
        // to 9 run out within Check itself and the answer is offline.
        OnLookedUp(run, index, false, lookup ? "no host to look up" : "no name look-up on this device");
        return;
    }
    lookup->Resolve(host, life.Guard([this, check = run, index](const LookupAnswer& answer) {
        OnLookedUp(check, index, answer.isResolved, answer.error);
    }));
}

void ConnectInternetManager::OnLookedUp(int check, int index, bool isResolved, const std::string& error) {
    // If check 3 times out and check 4 starts, a late answer carrying 3 no longer matches run and
    // is dropped. The isChecking test covers a late answer when no new check has begun.
    if (!isChecking || check != run) return;
    if (isResolved) {
        Answer(true);
        return;
    }
    eng::Log::Error("HAhahahahah: " + error);
    if (GetTime().realtimeSinceStartup - startedAt > kTimeOut) {
        eng::Log::Error("Time Out!");
        Answer(false);
    } else if (index + 1 < kMaxLookUps) {
        LookUp(index + 1);
    } else {
        Answer(false);
    }
}

void ConnectInternetManager::Answer(bool isConnecting) {
    isChecking = false;
    // Left pending, the time-out would give this check a second, offline answer.
    CancelInvoke(kTimeOutCall);
    eng::Log::Info(std::string("wifiStatus: ") + WifiStatusName(wifiStatus) +
                   "   isConnecting: " + (isConnecting ? "True" : "False"));
    // Only the DISABLING state overrules a resolved name. DISABLED passes, so a device with Wi-Fi
    // off, or whose state could not be read, can still be online.
    if (wifiStatus != WifiStatus::WIFI_STATE_DISABLING && isConnecting) {
        isOnline = true;
        onConnectInternet.Invoke();
    } else {
        isOnline = false;
        onDisconnectInternet.Invoke();
        // Each offline answer schedules the next check; an online one schedules none.
        Invoke(kCheck, kRecheckDelay, [this] { Check(); });
    }
}

WifiStatus ConnectInternetManager::DeviceWifiAndroidRequest() {
    eng::Log::Info("API Level: " + std::to_string(getAPI_Level()));
    eng::Log::Info("Device Wifi Android Request");
    std::string failure = "no device network";
    std::optional<WifiStatus> status = device ? device->WifiState(failure) : std::nullopt;
    if (!status) eng::Log::Error("Android request exception: " + failure);
    eng::Log::Info("Done Device Wifi Android Request");
    return status.value_or(WifiStatus::WIFI_STATE_DISABLED);
}

int ConnectInternetManager::getAPI_Level() {
    std::string failure;
    // 0 stands for both no device and a level that could not be read.
    return device ? device->ApiLevel(failure).value_or(0) : 0;
}

bool ConnectInternetManager::NetworkConnectionAndroidRequest() {
    std::string failure = "no device network";
    std::optional<bool> connected = device ? device->IsActiveNetworkConnected(failure) : std::nullopt;
    if (!connected) eng::Log::Error("Android request exception: " + failure);
    return connected.value_or(false);
}
