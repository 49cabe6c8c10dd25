// CrossPromotionCatalog.h: the maker's other apps promoted by an icon, a video and a banner: the remote lists of
// their media, the current item of each slot (moved on once a new day, remembered across runs), the downloads of
// the icon and banner pictures and of the videos, and whether an app is installed.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/LifeToken.h"
#include "engine/Render.h"
#include "services/CrossInfo.h"

class MediaFolder;
class PictureDecoder;
class WebRequests;

class CrossPromotionCatalog : public eng::Component {
public:
    static inline CrossPromotionCatalog* instance = nullptr;  // the first stays, across scene changes

    // The stored records of the slots.
    static constexpr const char* kKeyIcon = "CrossIconInfo";
    static constexpr const char* kKeyVideo = "CrossVideoInfo";
    static constexpr const char* kKeyBanner = "CrossBannerInfo";
    // How long the set-up waits for the clock to tell whether this start is the first on a new day.
    static constexpr double kNewDayWaitSeconds = 10;
    // The bounds of a download: its size and its time.
    static constexpr std::size_t kMaxPictureBytes = std::size_t(8) << 20;
    static constexpr std::size_t kMaxVideoBytes = std::size_t(64) << 20;
    static constexpr std::size_t kMaxTextBytes = std::size_t(1) << 20;
    static constexpr long kPictureSeconds = 30;
    static constexpr long kVideoSeconds = 120;
    static constexpr int kMaxPictureSize = 1024;

    CrossList CrossIcons, CrossVideos, CrossBanners;
    CrossInfo CurrentCrossIconInfo, CurrentCrossVideoInfo, CurrentCrossBannerInfo;
    eng::TexturePtr appIcon, appBanner;
    bool EnableCrossPromotion = false;
    bool EnableVideoOnStart = false;
    bool EnableVideoOnEndgame = false;
    bool EnableIconOnMenu = false;
    bool EnableIconOnEndgame = false;
    bool EnableBannerOnSetting = false;
    bool EnableBannerOnEndGame = false;
    bool isSetUp = false;  // the lists and the current items are there

    // The host's, set before the first frame; without them nothing is downloaded.
    WebRequests* web = nullptr;
    PictureDecoder* pictureDecoder = nullptr;
    MediaFolder* mediaFolder = nullptr;
    // Whether the host plays videos: without playback no video is fetched ahead.
    bool isVideoPlayable = true;
    // The file address of the folder of media the game makes itself: the only file addresses a list may hold.
    std::string ownMediaAddress;
    // Wired by the scene: the remote value in force of a key; whether the clock has decided this start's new day,
    // and its decision; the store page of an app (empty without one).
    std::function<std::string(const std::string& key)> getValue;
    std::function<bool()> isNewDayDecided;
    std::function<bool()> isFirstLoginNewDay;
    std::function<std::string(const std::string& app)> storePage;
    std::function<bool(const std::string& bundleId)> checkAppInstallation;

    void Awake() override;
    void OnDestroy() override;

    // Reads the switches and the lists of the prefix `platform` once the clock has decided the new day (or has
    // not within kNewDayWaitSeconds), chooses each slot's item and downloads the icon and the banner.
    void SetUp(const std::string& platform);

    void NextCrossIconByDay() { NextByDay(CurrentCrossIconInfo, CrossIcons, kKeyIcon); }
    void NextCrossVideoByDay() { NextByDay(CurrentCrossVideoInfo, CrossVideos, kKeyVideo); }
    void NextCrossBannerByDay() { NextByDay(CurrentCrossBannerInfo, CrossBanners, kKeyBanner); }
    void NextCrossIconByClick() { NextByClick(CurrentCrossIconInfo, CrossIcons, kKeyIcon); }
    void NextCrossVideoByClick() { NextByClick(CurrentCrossVideoInfo, CrossVideos, kKeyVideo); }
    void NextCrossBannerByClick() { NextByClick(CurrentCrossBannerInfo, CrossBanners, kKeyBanner); }
    const std::string& GetIconURL() const { return CurrentCrossIconInfo.contentUrl; }
    const std::string& GetVideoURL() const { return CurrentCrossVideoInfo.contentUrl; }
    const std::string& GetBannerURL() const { return CurrentCrossBannerInfo.contentUrl; }
    const std::string& GetCurrentCrossAppByIcon() const { return CurrentCrossIconInfo.crossApp; }
    const std::string& GetCurrentCrossAppByVideo() const { return CurrentCrossVideoInfo.crossApp; }
    const std::string& GetCurrentCrossAppByBanner() const { return CurrentCrossBannerInfo.crossApp; }
    std::string GetCurrentUrlStoreCrossAppByVideo() const;
    static std::optional<std::string> GetKey(const CrossList& keys, int index);

    bool CheckAppInstallation(const std::string& bundleId) const;
    // Moves the video slot to the first app of its list that is not installed; true when every one is (or the list
    // is empty), and nothing changes.
    bool CheckAppDontInstall();

    // Downloads and decodes a picture; `callback` runs with it on the main thread. An empty or refused address, a
    // failed download and bytes that do not decode are logged and never reach it. Answers the download's number,
    // 0 when none started.
    int GetImage(const std::string& url, std::function<void(eng::TexturePtr)> callback);
    void GetText(const std::string& url, std::function<void(const std::string&)> callback);
    // The path of the video in the media folder, downloaded once: at once when it is there, else once it is
    // written whole. A refused address or a failed download is logged, and `onFailure` runs instead.
    void GetVideo(const std::string& url, std::function<void(const std::string& path)> callback,
                  std::function<void()> onFailure = {});
    void CancelImage(int id);

    // Addresses a list may hold: http or https ones, and file ones inside ownMediaAddress.
    bool IsMediaAddress(const std::string& url) const;
    // The media folder's name of a video address: a hash of the whole address and an extension from a short list
    // (".video" for any other), so that no address can name a file outside the folder or another file's name.
    static std::string VideoFileName(const std::string& url);

private:
    eng::Routine SetUpWhenTheDayIsKnown(std::string platform);
    void SetUpNow(const std::string& platform);
    // Reads a slot's list and stored record, fitted to the list; on a new day the stored item moves on.
    void SetUpSlot(CrossList& list, CrossInfo& info, const char* listKey, const char* storeKey, bool isNewDay,
                   void (CrossPromotionCatalog::*nextByDay)());
    bool ReadFlag(const std::string& key) const;
    void NextByDay(CrossInfo& info, const CrossList& list, const char* storeKey);
    void NextByClick(CrossInfo& info, const CrossList& list, const char* storeKey);
    void ChooseApp(CrossInfo& info, const CrossList& list);
    void Store(const CrossInfo& info, const char* storeKey);
    int Download(const std::string& url, std::size_t maxBytes, long seconds,
                 std::function<void(const std::string& body)> onBody, std::function<void()> onFailure = {});

    std::string platform;
    int iconDownload = 0, bannerDownload = 0;
    std::map<int, bool> cancelledImages;
    // Videos on their way into the media folder, with the callbacks that wait for each.
    struct VideoWaiter {
        std::function<void(const std::string&)> callback;
        std::function<void()> onFailure;
    };
    std::map<std::string, std::vector<VideoWaiter>> videosOnTheirWay;
    eng::RoutineHandle setUpRoutine;
    eng::LifeToken life;
};
