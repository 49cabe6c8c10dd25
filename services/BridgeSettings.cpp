// BridgeSettings.cpp: the bridge's stored properties and GetData, which applies the remote settings to them.
#include <cmath>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "services/BridgeController.h"
#include "services/ConstRemoteConfig.h"
#include "services/RemoteConfig.h"
#include "services/RemoteValues.h"

std::array<const StoredPropertyBase*, 20> BridgeController::StoredProperties() const {
    return {&CanShowAds,      &CanShowAOA,         &CountShowAOA,      &OpenAdsOnAwake,         &TimeShowAds,
            &LevelShowAds,    &LevelCountShowAds,  &CanShowAdsIngame,  &TimeShowAdsIngame,      &TaichiThreshold,
            &InternetRequire, &LevelCheckInternet, &TimeRefreshBanner, &IsFreeContinue,         &RewardedLevelPlayToday,
            &DataGamePlay,    &simulateCountAll,   &IsShowInstallGame, &IsCheckShowInstallGame, &IsRewardRateGame};
}

namespace {

// Reads one remote key at a time and stores what converts; what does not keeps the stored value, with a
// warning that names the key and the text, and the next key is applied all the same.
class Applier {
public:
    explicit Applier(const std::string& platform) : platform(platform) {}

    void Flag(const char* key, const StoredFlag& property) const {
        const std::string text = Value(key);
        if (std::optional<bool> value = ParseRemoteFlag(text))
            property.Set(*value);
        else
            Refuse(key, text, "not a flag");
    }
    void Number(const char* key, const StoredInt& property) const {
        const std::string text = Value(key);
        if (std::optional<int> value = ParseRemoteNumber(text))
            property.Set(*value);
        else
            Refuse(key, text, "not a number");
    }
    // A length of time or an amount: a decimal number above zero, as a float.
    void Positive(const char* key, const StoredFloat& property) const {
        const std::string text = Value(key);
        std::optional<double> value = ParseRemoteDecimal(text);
        if (!value)
            Refuse(key, text, "not a number");
        else if (!(*value > 0) || !std::isfinite(static_cast<float>(*value)))
            Refuse(key, text, "out of range");
        else
            property.Set(static_cast<float>(*value));
    }

private:
    std::string Value(const char* key) const {
        return RemoteConfig::instance ? RemoteConfig::instance->GetValue(platform + key) : "";
    }
    void Refuse(const char* key, const std::string& text, const char* why) const {
        eng::Log::Warning("Remote setting " + platform + key + " = \"" + text + "\" is " + why +
                          ": the stored value stays");
    }

    const std::string& platform;
};

}  // namespace

void BridgeController::GetData(const std::string& platform) {
    namespace key = ConstRemoteConfig;
    const Applier apply(platform);
    apply.Flag(key::internetRequire, InternetRequire);
    apply.Number(key::levelCheckInternet, LevelCheckInternet);
    apply.Flag(key::firstTime, OpenAdsOnAwake);
    apply.Number(key::levelAllowADS, LevelShowAds);
    apply.Positive(key::timeIntersitialDefault, TimeShowAds);
    apply.Number(key::levelCountShowAds, LevelCountShowAds);
    apply.Flag(key::showAdsIngame, CanShowAdsIngame);
    apply.Positive(key::timeShowAdsIngame, TimeShowAdsIngame);
    apply.Flag(key::showadsAOA, CanShowAOA);
    apply.Number(key::countShowAOA, CountShowAOA);
    apply.Positive(key::TaichiThreshold, TaichiThreshold);
    apply.Positive(key::timeRefreshBanner, TimeRefreshBanner);
}
