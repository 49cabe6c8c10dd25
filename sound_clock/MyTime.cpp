// MyTime.cpp: the clock's start-up (new day and the day count) and its conversions of times to text and back.
#include "sound_clock/MyTime.h"

#include <cmath>
#include <cstdlib>

#include "engine/Instance.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/ClockSource.h"

std::vector<std::string> MyTime::DefaultUrls() {
    return {"https://www.wikipedia.org", "https://www.debian.org", "https://www.kernel.org", "https://www.gnu.org",
            "https://www.mozilla.org"};
}

void MyTime::Awake() {
    if (!eng::KeepFirst(instance, this)) GetWorld().Destroy(GetNode());
}

void MyTime::OnDestroy() { eng::Release(instance, this); }

void MyTime::Start() {
    deltaTime = Component::GetTime().realtimeSinceStartup;
    timeOnline = DateTime::FromCivil(clock ? clock->LocalNow() : CivilTime{});
}

// The start-up waits, a frame at a time, for the analytics and remote-settings services to have been checked.
void MyTime::Update() {
    if (!isDoneStart && isServicesChecked && isServicesChecked()) RunStartUp();
}

void MyTime::RunStartUp() {
    eng::KeyValueStore& store = GetWorld().store;
    if (!store.HasKey(kKeyFirstLoginDay)) {
        isFirstLoginNewDay = true;
        store.SetString(kKeyFirstLoginDay, GetCurrentTimeStr(false));
    } else {
        const std::string stored = store.GetString(kKeyFirstLoginDay);
        if (std::optional<DateTime> last = ParseDateTime(stored, format)) {
            if (CheckNewDay(*last)) {
                isFirstLoginNewDay = true;
                store.SetString(kKeyFirstLoginDay, GetCurrentTimeStr(false));
            }
        } else {
            // Left as it is, an unreadable day would never be a day ago: no new day ever again.
            GetTime(stored);
            SetAside(kKeyFirstLoginDay, stored);
            store.SetString(kKeyFirstLoginDay, GetCurrentTimeStr(false));
        }
    }
    if (isFirstLoginNewDay) CountRetention();
    isDoneStart = true;
}

void MyTime::CountRetention() {
    eng::KeyValueStore& store = GetWorld().store;
    const int stored = store.HasKey(kKeyRetention) ? store.GetInt(kKeyRetention, -1) : -1;
    if (stored == -1) {
        // The first day is written before the count: a run killed between the two starts the count again, where
        // the other order would leave a count with no first day to measure from, at 0 for ever.
        store.SetString(kKeyFirstLoginGameDay, GetCurrentTimeStr(false));
        store.SetInt(kKeyRetention, 0);
        if (setPropertyRetendDay) setPropertyRetendDay("0");
        if (isDeviceTest && isDeviceTest()) eng::Log::Info("D0");
        return;
    }
    const double d = GetCurrentTime(false).DaysSince(GetTime(store.GetString(kKeyFirstLoginGameDay)));
    int n = static_cast<int>(std::trunc(d));
    if (d > n) n += 1;
    // A clock set back, or a first day that cannot be read, gives a smaller count: the count never goes down.
    if (n < stored) n = stored;
    store.SetInt(kKeyRetention, n);
    if (setPropertyRetendDay) setPropertyRetendDay(std::to_string(n));
}

void MyTime::SetAside(const char* key, const std::string& text) {
    eng::KeyValueStore& store = GetWorld().store;
    std::string aside = std::string(key) + ".unreadable";
    for (int n = 2; store.HasKey(aside); ++n) aside = std::string(key) + ".unreadable" + std::to_string(n);
    store.SetString(aside, text);
    eng::Log::Error(std::string("MyTime: the stored \"") + key + "\" cannot be read; its text is kept under \"" +
                    aside + "\" and the current time stored");
}

void MyTime::OnApplicationPause(bool paused) {
    if (paused || !clock) return;
    // The game's clock keeps its own count; a device clock that moved meanwhile is only worth a line.
    const double drift = double(DateTime::FromCivil(clock->LocalNow()).seconds - GetCurrentTime(false).seconds);
    if (std::abs(drift) > 60)
        eng::Log::Error("MyTime: the device clock differs from the game's by " + std::to_string(std::lround(drift)) +
                        " s");
}

DateTime MyTime::GetCurrentTime(bool isResetTime) const {
    // Summed frame lengths fall a hair short of whole seconds; the slack keeps them from losing one.
    const double elapsed = Component::GetTime().realtimeSinceStartup - deltaTime + eng::Time::epsilon;
    const DateTime now = timeOnline.AddSeconds(elapsed);
    return isResetTime ? now.Midnight() : now;
}

std::string MyTime::GetCurrentTimeStr(bool isResetTime) const { return GetStrTime(GetCurrentTime(isResetTime)); }

std::string MyTime::GetStrTime(DateTime time, const std::string& timeFormat) const {
    return FormatDateTime(time, timeFormat.empty() ? format : timeFormat);
}

DateTime MyTime::GetTime(const std::string& time, const std::string& timeFormat) const {
    if (std::optional<DateTime> parsed = ParseDateTime(time, timeFormat.empty() ? format : timeFormat)) return *parsed;
    eng::Log::Warning("Không thể Parse string time(" + time + ") nên sẽ return currentTime!");
    return GetCurrentTime(false);
}

bool MyTime::CheckNewDay(DateTime timeOld) const {
    const CivilTime old = timeOld.Civil();
    const CivilTime now = GetCurrentTime(false).Civil();
    const bool isNewDay = (old.day < now.day && old.month == now.month && old.year == now.year) ||
                          (old.month < now.month && old.year == now.year) || old.year < now.year;
    if (isNewDay) eng::Log::Info("New Day!!");
    return isNewDay;
}

std::string MyTime::GetHostNameOrAddress(int index) const {
    const std::vector<std::string>& list = urls.empty() ? DefaultUrls() : urls;
    const int count = static_cast<int>(list.size());
    return HostOfAddress(list[((index % count) + count) % count]);
}

std::string HostOfAddress(const std::string& address) {
    std::string host = address;
    if (auto scheme = host.find("://"); scheme != std::string::npos) host.erase(0, scheme + 3);
    host = host.substr(0, host.find_first_of("/?#"));
    if (auto user = host.rfind('@'); user != std::string::npos) host.erase(0, user + 1);
    if (!host.empty() && host.front() == '[') {
        const auto close = host.find(']');
        return close == std::string::npos ? "" : host.substr(1, close - 1);
    }
    return host.substr(0, host.find(':'));
}
