// AdIdentifiers.h: the advertising identifiers of a build, and the test identifiers of the simulated networks.
#pragma once

#include <string>

// Settings that no code holds: the ad network's application and its ad units (app-open, banner, interstitial),
// the mediation SDK's key (86 letters and digits) and its ad units (16 lower-case hexadecimal digits each), and
// the attribution token (12 lower-case letters and digits). An empty ad unit leaves its format off.
struct AdIdentifiers {
    std::string adNetworkAppId;
    std::string appOpenAdUnit, bannerAdUnit, interstitialAdUnit;
    std::string mediationSdkKey;
    std::string mediationBannerAdUnit, mediationInterstitialAdUnit, mediationRewardedAdUnit;
    std::string attributionToken;

    friend bool operator==(const AdIdentifiers&, const AdIdentifiers&) = default;

    // The identifiers that the simulated networks (the desktop's and the fakes) hand test advertisements to,
    // shaped as real ones are, so that every format shows.
    static AdIdentifiers Test() {
        AdIdentifiers ids;
        ids.adNetworkAppId = "slidewood-test-app";
        ids.appOpenAdUnit = "slidewood-test-app-open";
        ids.bannerAdUnit = "slidewood-test-banner";
        ids.interstitialAdUnit = "slidewood-test-interstitial";
        ids.mediationSdkKey = "SlidewoodSimulatedMediationTestKey0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOP";
        ids.mediationBannerAdUnit = "0a1b2c3d4e5f6071";
        ids.mediationInterstitialAdUnit = "1b2c3d4e5f607182";
        ids.mediationRewardedAdUnit = "2c3d4e5f60718293";
        ids.attributionToken = "slidewood001";
        return ids;
    }
};
