// ConstRemoteConfig.h: the key texts of the remote settings; the remote key is the platform prefix followed by
// one of them. Case matters, and some differ from their constant's name.
#pragma once

namespace ConstRemoteConfig {

// The prefix is joined to the key with nothing in between: "x_" gives "x_enableCrossPromotion", so
// any separator must be part of the prefix.
inline constexpr const char* enableCrossPromotion = "enableCrossPromotion";
inline constexpr const char* videoUrls = "videoUrls";
inline constexpr const char* startShowVideo = "startShowVideo";
inline constexpr const char* endgameShowVideo = "endgameShowVideo";
inline constexpr const char* iconUrls = "iconUrls";
inline constexpr const char* menuShowIcon = "menuShowIcon";
inline constexpr const char* endgameShowIcon = "endgameShowIcon";
inline constexpr const char* bannerUrls = "bannerUrls";
inline constexpr const char* settingShowBanner = "settingShowBanner";
inline constexpr const char* endgameShowBanner = "endgameShowBanner";
// GetData stores this one in OpenAdsOnAwake.
inline constexpr const char* firstTime = "firstTime";
inline constexpr const char* levelAllowADS = "levelAllowADS";
// GetData takes only a decimal above zero here: "0" leaves TimeShowAds as stored. The spelling is
// part of the key.
inline constexpr const char* timeIntersitialDefault = "timeIntersitialDefault";
inline constexpr const char* levelCountShowAds = "levelCountShowAds";
inline constexpr const char* showAdsIngame = "showAdsIngame";
inline constexpr const char* timeShowAdsIngame = "timeShowAdsIngame";
// The text has "Ads" where the constant has "ADS"; the text is what must match the remote key.
inline constexpr const char* levelAllowADSbanner = "levelAllowAdsBanner";
// Mixed case again: "Mrec", then a capital S at the end.
inline constexpr const char* showMRECAds = "showMrecAdS";
inline constexpr const char* timeRefreshBanner = "timeRefreshBanner";
inline constexpr const char* showadsAOA = "showadsAOA";
inline constexpr const char* countShowAOA = "countShowAOA";
inline constexpr const char* showInstallGame = "showinstallgame";
// All lower case, unlike the constant and the property it tunes.
inline constexpr const char* TaichiThreshold = "taichithreshold";
inline constexpr const char* internetRequire = "internetRequire";
inline constexpr const char* levelCheckInternet = "levelCheckInternet";

}  // namespace ConstRemoteConfig
