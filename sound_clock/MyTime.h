// MyTime.h: the game's clock: the device's local time taken once and moved on by real time, the first start on
// a new calendar day, the count of days since the first play, and the web hosts that the connectivity check
// looks up.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "sound_clock/DateTime.h"

class ClockSource;

class MyTime : public eng::Component {
public:
    static inline MyTime* instance = nullptr;  // the first stays

    static constexpr const char* kKeyFirstLoginDay = "FirstLoginDay";
    static constexpr const char* kKeyFirstLoginGameDay = "FirstLoginGameDay";
    static constexpr const char* kKeyRetention = "retention";

    bool isDoneStart = false;
    // This run is the first on a new calendar day, or the first run ever; decided once per run.
    bool isFirstLoginNewDay = false;
    DateTime timeOnline;   // the device's local time when the clock started
    double deltaTime = 0;  // real seconds since the application started, at the same moment
    std::string format = "dd/MM/yyyy HH:mm:ss";
    // Web addresses ("https://" and a host) of well-known public sites; never empty.
    std::vector<std::string> urls = DefaultUrls();

    // The host's clock, set before the first frame.
    ClockSource* clock = nullptr;
    // Wired by the scene: whether the analytics and remote-settings services have been checked (the start-up
    // waits for it), whether test mode is on, and the analytics property of the day count.
    std::function<bool()> isServicesChecked;
    std::function<bool()> isDeviceTest;
    std::function<void(const std::string& days)> setPropertyRetendDay;

    static std::vector<std::string> DefaultUrls();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    // timeOnline moved on by the real time since; whole seconds, or with `isResetTime` the midnight of its date.
    DateTime GetCurrentTime(bool isResetTime) const;
    std::string GetCurrentTimeStr(bool isResetTime) const;
    // An empty format means `format`.
    std::string GetStrTime(DateTime time, const std::string& timeFormat = "") const;
    // A text that does not parse counts as the current time, with a warning.
    DateTime GetTime(const std::string& time, const std::string& timeFormat = "") const;
    // The current time lies on a later calendar day than `timeOld`; a `timeOld` in the future never does.
    bool CheckNewDay(DateTime timeOld) const;
    // The host of entry `index` of `urls`, counted round the list (10 on a list of five is its first entry).
    std::string GetHostNameOrAddress(int index) const;

private:
    void RunStartUp();
    void CountRetention();
    void SetAside(const char* key, const std::string& text);
};

// The host part of an address: no scheme, user, port, path, query or trailing "/" ("https://a.org:8443/x" gives
// "a.org", "https://[::1]/" gives "::1"); empty when there is none.
std::string HostOfAddress(const std::string& address);
