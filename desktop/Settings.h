// Settings.h: the player's settings file beside the store: simulated ad behaviour, the remote
// settings address, the clock's web hosts, the advertising identifiers and the community addresses.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/AdIdentifiers.h"

namespace desktop {

// How a simulated network answers for one format: how long a load takes (real seconds), the share of loads that
// fill and of those that fail with a network error, and what an impression pays (currency units).
struct AdSimulation {
    double latencySeconds = 1.0;
    double fillRate = 0.9;
    double failureRate = 0;
    double paidValue = 0.0015;

    friend bool operator==(const AdSimulation&, const AdSimulation&) = default;
};

// The simulated formats, each with its own member of "ads" that may set any of the four values.
enum class AdFormat { AppOpen, Interstitial, Rewarded, Banner, CollapsibleBanner };
inline constexpr std::array<const char*, 5> kAdFormatNames = {"appOpen", "interstitial", "rewarded", "banner",
                                                              "collapsibleBanner"};

struct AdFormatOverride {
    std::optional<double> latencySeconds, fillRate, failureRate, paidValue;

    friend bool operator==(const AdFormatOverride&, const AdFormatOverride&) = default;
};

// Identifiers and addresses are settings of each installation, never built into the game: empty
// means "not configured", and the services that need one then stay off.
struct Settings {
    double adFillRate = 0.9;        // the share of advertisement requests that fill, 0 to 1
    double adLatencySeconds = 1.0;  // how long a simulated advertisement takes to load, 0 to 60
    double adFailureRate = 0;       // the share of requests that fail with a network error, 0 to 1
    double adPaidValue = 0.0015;    // what an impression pays, 0 to 1 (currency units)
    // What a format sets for itself; the rest it takes from the four above.
    std::array<AdFormatOverride, kAdFormatNames.size()> adFormats;
    AdSimulation Simulation(AdFormat format) const;
    std::string remoteSettingsUrl;  // http(s) or file address; empty: the settings bundled with the game
    // The web hosts the connectivity check looks up: "https://" addresses, at least one.
    std::vector<std::string> clockHosts = DefaultClockHosts();

    // The test identifiers of the simulated networks unless the file says otherwise; emptied, a format is off.
    std::string adNetworkAppId = AdIdentifiers::Test().adNetworkAppId;
    std::string appOpenAdUnit = AdIdentifiers::Test().appOpenAdUnit;
    std::string bannerAdUnit = AdIdentifiers::Test().bannerAdUnit;
    std::string interstitialAdUnit = AdIdentifiers::Test().interstitialAdUnit;
    std::string rewardedAdUnit;  // the ad network serves no rewarded advertisement to this game
    std::string mediationSdkKey = AdIdentifiers::Test().mediationSdkKey;  // 86 letters and digits
    // 16 lower-case hexadecimal digits each
    std::string mediationBannerAdUnit = AdIdentifiers::Test().mediationBannerAdUnit;
    std::string mediationInterstitialAdUnit = AdIdentifiers::Test().mediationInterstitialAdUnit;
    std::string mediationRewardedAdUnit = AdIdentifiers::Test().mediationRewardedAdUnit;
    std::string attributionToken = AdIdentifiers::Test().attributionToken;  // 12 lower-case letters and digits
    AdIdentifiers Identifiers() const;
    std::string storeAppId;  // this game's identifier in the app store, for its store page

    std::string storePageAddress;  // the app store's page of an app, "{0}" standing for its identifier
    std::string socialPageAddress, developerPageAddress, videoChannelAddress;
    std::string instagramPageAddress;  // a second social page
    // The promoted apps counted as installed on this computer (which has none of a phone's): their identifiers.
    std::vector<std::string> installedApps;

    // The folder of pictures the QA tool's browser lists; empty: the game's own, made in the data folder.
    std::string qaPictureFolder;

    friend bool operator==(const Settings&, const Settings&) = default;

    static std::vector<std::string> DefaultClockHosts();
};

// Reads settings from JSON text, checking every member before any is taken: members left out keep
// their defaults, unknown ones are noted in `notes`; a member of the wrong kind or out of range
// refuses the whole text with the reason in `error`.
bool ParseSettings(const std::string& text, Settings& out, std::string& error, std::vector<std::string>& notes);
std::string SettingsToJson(const Settings& settings);

// The settings file of a data folder. Loading creates it with the defaults when it is absent; a
// file that does not pass is left untouched for the player to mend, a warning says why, and the
// defaults are used for this run.
std::string SettingsPath(const std::string& folder);
Settings LoadSettings(const std::string& folder);

}  // namespace desktop
