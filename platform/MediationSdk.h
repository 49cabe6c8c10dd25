// MediationSdk.h: the ad mediation SDK as the game drives it: initialisation with its key and the consent region
// it reports, interstitial and rewarded advertisements loaded, tested for readiness and shown, a bottom banner that
// loads and refreshes by itself, their events with error codes and paid impressions in currency units; and the
// attribution SDK started beside it.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

enum class MediationFormat { Interstitial, Rewarded, Banner };
// The SDK's name of a format, as its impressions report it: "INTER", "REWARDED", "BANNER".
const char* MediationFormatName(MediationFormat format);

// Why a load or a display failed.
enum class MediationErrorCode {
    Unspecified,
    NoFill,
    NetworkError,
    NetworkTimeout,
    NoNetwork,
    AdLoadFailed,
    DisplayFailed,
    AlreadyShowing,
    NotReady,
};
// The code's own name ("NoFill"), as the analytics error texts carry it.
const char* MediationErrorCodeName(MediationErrorCode code);

struct MediationError {
    MediationErrorCode code = MediationErrorCode::Unspecified;
    std::string message;
};

// What the SDK tells of a served advertisement: which network served it, on which ad unit, in which format, and
// what the impression paid (currency units).
struct MediationAdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string networkName;
    std::string placement;
    double revenue = 0;
};

struct MediationReward {
    std::string label;
    int amount = 0;
};

// What the SDK knows once it has started: whether the player is in a region whose law asks for consent.
struct MediationConfiguration {
    bool isConsentRegion = false;
    std::string countryCode;

    std::string Text() const {
        return std::string("consent region: ") + (isConsentRegion ? "yes" : "no") + ", country: " + countryCode;
    }
};

// The events of one format, each on the main thread. A display may report within the call that shows it. The
// banner has loaded, load failed, clicked and revenue paid; the rewarded format adds the reward.
struct MediationEvents {
    std::function<void(const std::string& adUnitId, const MediationAdInfo&)> onLoaded;
    std::function<void(const std::string& adUnitId, const MediationError&)> onLoadFailed;
    std::function<void(const std::string& adUnitId, const MediationAdInfo&)> onClicked;
    std::function<void(const std::string& adUnitId, const MediationAdInfo&)> onDisplayed;
    std::function<void(const std::string& adUnitId, const MediationError&, const MediationAdInfo&)> onDisplayFailed;
    std::function<void(const std::string& adUnitId, const MediationAdInfo&)> onHidden;
    std::function<void(const std::string& adUnitId, const MediationReward&, const MediationAdInfo&)> onRewarded;
    std::function<void(const std::string& adUnitId, const MediationAdInfo&)> onRevenuePaid;
};

// How the banner is set up: at the bottom centre, on a transparent background, 320 points wide, with the SDK's
// extra parameters.
struct MediationBannerOptions {
    int width = 320;
    bool isTransparent = true;
    std::vector<std::pair<std::string, std::string>> extras;
};

class MediationSdk {
public:
    virtual ~MediationSdk() = default;

    MediationEvents interstitialEvents;
    MediationEvents rewardedEvents;
    MediationEvents bannerEvents;
    // Raised once, on the main thread, when the SDK has started; it may never come.
    std::function<void(const MediationConfiguration&)> onInitialised;
    MediationEvents& EventsOf(MediationFormat format) {
        return format == MediationFormat::Interstitial ? interstitialEvents
               : format == MediationFormat::Rewarded   ? rewardedEvents
                                                       : bannerEvents;
    }

    virtual void Initialise(const std::string& sdkKey) = 0;
    // Interstitial and rewarded advertisements.
    virtual void Load(MediationFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(MediationFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(MediationFormat format, const std::string& adUnitId, const std::string& placement) = 0;
    // The banner loads and refreshes by itself once created, and stays hidden until shown.
    virtual void CreateBanner(const std::string& adUnitId, const MediationBannerOptions& options) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    // The banner's height on the screen, in pixels; 0 while it is hidden or empty.
    virtual float BannerHeightPixels(const std::string& adUnitId) const = 0;
    virtual void OpenMediationDebugger() = 0;
    virtual void OpenCreativeDebugger() = 0;
};

// The attribution SDK: started once with the application's token.
class AttributionSdk {
public:
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Verbose, Info, Warning, Error };
    virtual ~AttributionSdk() = default;
    virtual void Start(const std::string& appToken, Environment environment, LogLevel logLevel) = 0;
};
