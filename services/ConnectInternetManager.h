// ConnectInternetManager.h: whether the device is online: its Wi-Fi state and name look-ups of the clock's web
// hosts, checked at start, on every return of focus, and every 15 s while offline.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/LifeToken.h"
#include "platform/DeviceNetwork.h"

class NameLookup;

class ConnectInternetManager : public eng::Component {
public:
    static inline ConnectInternetManager* instance = nullptr;  // the first stays

    bool isFirst = false;             // a check has run
    bool isOnline = false;            // the answer of the last check
    eng::Event onConnectInternet;     // raised by every check that finds the device online
    eng::Event onDisconnectInternet;  // and by every one that finds it offline

    // The host's platform services, set before the first frame.
    NameLookup* lookup = nullptr;
    DeviceNetwork* device = nullptr;
    // The clock's host list, counted round (wired by the scene).
    std::function<std::string(int index)> hostNameOrAddress;

    static constexpr double kFirstCheckDelay = 0.18;  // real seconds after creation
    static constexpr double kRecheckDelay = 15;       // seconds while offline
    static constexpr double kTimeOut = 5;             // real seconds a check may take
    static constexpr int kMaxLookUps = 10;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

    // One check: the Wi-Fi state now, then look-ups on the platform's own thread; the answer (the log line,
    // isOnline and the events) comes on the main thread, at a later frame. A check asked for while one is
    // running is that one.
    void Check();
    bool IsChecking() const { return isChecking; }

    WifiStatus DeviceWifiAndroidRequest();
    int getAPI_Level();
    bool NetworkConnectionAndroidRequest();

private:
    void LookUp(int index);
    void OnLookedUp(int run, int index, bool isResolved, const std::string& error);
    void Answer(bool isConnecting);

    bool isChecking = false;
    int run = 0;  // numbers the checks, so that a look-up answering after its check has ended is ignored
    double startedAt = 0;
    WifiStatus wifiStatus = WifiStatus::WIFI_STATE_UNKNOWN;
    eng::LifeToken life;
};
