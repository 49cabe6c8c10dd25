// Settings.h: the player's settings file beside the store: simulated ad behaviour, the remote
// settings address, the clock's web hosts, the advertising identifiers and the community addresses.
#pragma once

#include <string>
#include <vector>

namespace desktop {

// Identifiers and addresses are settings of each installation, never built into the game: empty
// means "not configured", and the services that need one then stay off.
struct Settings {
    double adFillRate = 0.9;        // the share of advertisement requests that fill, 0 to 1
    double adLatencySeconds = 1.0;  // how long a simulated advertisement takes to load, 0 to 60
    std::string remoteSettingsUrl;  // http(s) or file address; empty: the settings bundled with the game
    // The web hosts the connectivity check looks up: "https://" addresses, at least one.
    std::vector<std::string> clockHosts = DefaultClockHosts();

    std::string adNetworkAppId;
    std::string appOpenAdUnit, bannerAdUnit, interstitialAdUnit, rewardedAdUnit;
    std::string mediationSdkKey;                                                              // 86 letters and digits
    std::string mediationBannerAdUnit, mediationInterstitialAdUnit, mediationRewardedAdUnit;  // 16 hex digits
    std::string attributionToken;  // 12 lower-case letters and digits
    std::string storeAppId;        // this game's identifier in the app store, for its store page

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
