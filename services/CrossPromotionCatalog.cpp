// CrossPromotionCatalog.cpp: the set-up of the slots from the remote settings, their rotation, and the downloads.
#include "services/CrossPromotionCatalog.h"

#include <cctype>
#include <cstdint>

#include "engine/Instance.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "platform/MediaFolder.h"
#include "platform/PictureDecoder.h"
#include "platform/WebRequests.h"
#include "services/ConstRemoteConfig.h"
#include "services/RemoteValues.h"

namespace {

// Keeps three slots, each a list from the remote settings and a record of the item now shown,
// saved in the key-value store. SetUp waits for the new-day answer; SetUpNow then reads the
// switches, fits each stored record to its list, moves it on when the day is new and starts the
// picture downloads. The later index steps rely on that fitting. Downloads go through Download,
// which refuses what IsMediaAddress does not accept; pictures pass on to the decoder, videos to
// the media folder under a hashed name, one download serving the callers that wait for it.
constexpr const char* kVideoExtensions[] = {"mp4", "m4v", "mov", "webm", "mkv", "avi", "ogv", "mpg"};

std::string Lower(std::string text) {
    // The cast to unsigned char matters: std::tolower is undefined for the negative values that a
    // plain char above 0x7f may have.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.size() > prefix.size() && Lower(text.substr(0, prefix.size())) == Lower(prefix);
}

// FNV-1a over the bytes, from a given start: two starts give 128 bits of name.
std::uint64_t Fnv1a(const std::string& text, std::uint64_t hash) {
    for (unsigned char c : text) {
        hash ^= c;
        // The product wraps modulo 2 to the 64th, which is well defined for an unsigned type and
        // part of the hash.
        hash *= 0x100000001b3ull;
    }
    return hash;
}

std::string Hex(std::uint64_t value) {
    static const char digits[] = "0123456789abcdef";
    std::string text(16, '0');
    // Fills from the right, one hex digit for each four bits, and keeps the leading zeros: 0x1f
    // gives fourteen zeros and then "1f". The fixed width keeps two joined hashes at 32 digits.
    for (int i = 15; i >= 0; --i, value >>= 4) text[i] = digits[value & 15];
    return text;
}

// The text with its %XX escapes decoded; none for a broken escape or one that stands for a NUL.
std::optional<std::string> PercentDecoded(const std::string& text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        // Both digits must lie inside the text: "%41" passes with i + 2 = 2 below the size 3, "%4"
        // does not.
        if (i + 2 >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[i + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(text[i + 2])))
            return std::nullopt;
        const char c = static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
        if (c == 0) return std::nullopt;
        decoded += c;
        // Skips the two digits just read. Decoded text is not looked at again, so "%252f" becomes
        // "%2f" and not a slash.
        i += 2;
    }
    return decoded;
}

// A stored record fits a list when every index of it, and every count, lies within the list as it is now.
bool Fits(const CrossInfo& info, const CrossList& list) {
    // The counts may be smaller than the list, so a list that has grown keeps its record. With 3
    // apps now, a record of countCross 2 and indexCross 1 fits; one of countCross 4 does not.
    const int apps = static_cast<int>(list.size());
    if (info.indexCross < 0 || info.indexCross >= apps || list[info.indexCross].first != info.crossApp) return false;
    const int addresses = static_cast<int>(list[info.indexCross].second.size());
    return info.countCross >= 1 && info.countCross <= apps && info.indexCross < info.countCross &&
           info.countContent >= 1 && info.countContent <= addresses && info.indexContent >= 0 &&
           info.indexContent < info.countContent;
}

}  // namespace

void CrossPromotionCatalog::Awake() {
    if (!eng::KeepFirst(instance, this)) GetWorld().Destroy(GetNode());
}

void CrossPromotionCatalog::OnDestroy() { eng::Release(instance, this); }

void CrossPromotionCatalog::SetUp(const std::string& prefix) {
    // A set-up still waiting for the clock gives way to the new one, so the latest prefix is the
    // one applied.
    StopRoutine(setUpRoutine);
    // The routine takes the prefix by value, because it resumes on later frames, when the caller's
    // string may be gone.
    setUpRoutine = StartRoutine(SetUpWhenTheDayIsKnown(prefix));
}

// A fetch faster than the clock's start-up would otherwise read the new-day flag before it is set, and lose the
// day's rotation.
eng::Routine CrossPromotionCatalog::SetUpWhenTheDayIsKnown(std::string prefix) {
    const double deadline = GetTime().realtimeSinceStartup + kNewDayWaitSeconds;
    // Without an isNewDayDecided callback there is nothing to wait for, and the set-up runs
    // without a pause.
    while (isNewDayDecided && !isNewDayDecided() && GetTime().realtimeSinceStartup < deadline)
        co_await eng::NextFrame{};
    if (isNewDayDecided && !isNewDayDecided())
        eng::Log::Warning("CrossPromotionCatalog: the clock has not told the day; the items stay as they were");
    SetUpNow(prefix);
}

void CrossPromotionCatalog::SetUpNow(const std::string& prefix) {
    // Must come before the reads below: ReadFlag and SetUpSlot build their remote keys from this
    // prefix.
    platform = prefix;
    // True only when both callbacks are wired and both say yes, so an undecided clock counts as no
    // new day.
    const bool isNewDay = isNewDayDecided && isNewDayDecided() && isFirstLoginNewDay && isFirstLoginNewDay();
    namespace key = ConstRemoteConfig;
    EnableCrossPromotion = ReadFlag(key::enableCrossPromotion);
    EnableIconOnMenu = ReadFlag(key::menuShowIcon);
    EnableIconOnEndgame = ReadFlag(key::endgameShowIcon);
    EnableVideoOnStart = ReadFlag(key::startShowVideo);
    EnableVideoOnEndgame = ReadFlag(key::endgameShowVideo);
    EnableBannerOnSetting = ReadFlag(key::settingShowBanner);
    EnableBannerOnEndGame = ReadFlag(key::endgameShowBanner);

    SetUpSlot(CrossIcons, CurrentCrossIconInfo, key::iconUrls, kKeyIcon, isNewDay,
              &CrossPromotionCatalog::NextCrossIconByDay);
    // Drops the picture of an earlier set-up, which could otherwise arrive late and replace the
    // new one. The slot is set up first because GetIconURL reads its record.
    CancelImage(iconDownload);
    iconDownload = GetImage(GetIconURL(), [this](eng::TexturePtr picture) { appIcon = std::move(picture); });
    SetUpSlot(CrossVideos, CurrentCrossVideoInfo, key::videoUrls, kKeyVideo, isNewDay,
              &CrossPromotionCatalog::NextCrossVideoByDay);
    SetUpSlot(CrossBanners, CurrentCrossBannerInfo, key::bannerUrls, kKeyBanner, isNewDay,
              &CrossPromotionCatalog::NextCrossBannerByDay);
    CancelImage(bannerDownload);
    bannerDownload = GetImage(GetBannerURL(), [this](eng::TexturePtr picture) { appBanner = std::move(picture); });
    // Tells that lists and records are ready, not the pictures: appIcon and appBanner may still be
    // empty.
    isSetUp = true;
    // The video plays from the media folder: fetched now, it is there when a level is won. A clip of the game's
    // own is a file on this device, copied when it is shown: one not made yet is made then, not at every start.
    if (isVideoPlayable && EnableCrossPromotion && (EnableVideoOnStart || EnableVideoOnEndgame) &&
        (StartsWith(GetVideoURL(), "http://") || StartsWith(GetVideoURL(), "https://")))
        GetVideo(GetVideoURL(), [](const std::string&) {});
}

// A text that ParseRemoteFlag cannot read is logged and counts as off, so a bad remote value hides
// a feature and never turns it on.
bool CrossPromotionCatalog::ReadFlag(const std::string& name) const {
    const std::string text = getValue ? getValue(platform + name) : "";
    const std::optional<bool> flag = ParseRemoteFlag(text);
    if (!flag) eng::Log::Warning("CrossPromotionCatalog: " + name + " \"" + text + "\" is not a flag; it is off");
    return flag.value_or(false);
}

// The list and the record are references to the slot's own members. They must be filled before
// nextByDay runs, since that method reads the same members and not these arguments.
void CrossPromotionCatalog::SetUpSlot(CrossList& list, CrossInfo& info, const char* listKey, const char* storeKey,
                                      bool isNewDay, void (CrossPromotionCatalog::*nextByDay)()) {
    std::vector<std::string> dropped;
    list = ParseCrossList(
        getValue ? getValue(platform + listKey) : "", [this](const std::string& url) { return IsMediaAddress(url); },
        dropped);
    for (const std::string& what : dropped)
        eng::Log::Warning(std::string("CrossPromotionCatalog: ") + listKey + " leaves out " + what);
    if (list.empty()) {
        // Nothing to show; a stored record waits for a list it fits.
        info = {};
        return;
    }
    eng::KeyValueStore& store = GetWorld().store;
    // No record and an unreadable record both come out as none; the key is checked again below to
    // tell them apart for the warning.
    const std::optional<CrossInfo> stored =
        store.HasKey(storeKey) ? ParseCrossInfo(store.GetString(storeKey)) : std::nullopt;
    if (stored && Fits(*stored, list)) {
        info = *stored;
        // The address is the list's: one stored under an older list is not shown.
        info.contentUrl = list[info.indexCross].second[info.indexContent];
        // Only a record that was already stored moves on. A record made fresh below stays on its
        // first item, even on a new day.
        if (isNewDay) (this->*nextByDay)();
        return;
    }
    if (store.HasKey(storeKey))
        eng::Log::Warning(std::string("CrossPromotionCatalog: ") + storeKey +
                          " does not fit the list; the first app's first item is shown");
    // Values in the member order of CrossInfo: app, indexContent, indexCross, address, countCross,
    // countContent. Element 0 exists in both places, as the list is not empty and ParseCrossList
    // keeps no app without addresses.
    info = {
        list[0].first, 0, 0, list[0].second[0], static_cast<int>(list.size()), static_cast<int>(list[0].second.size())};
    Store(info, storeKey);
}

// Goes through the current app's addresses first and then on to the next app. With two apps of 2
// and 1 addresses, the pairs of indexCross and indexContent run 0,0 then 0,1 then 1,0 and back to
// 0,0.
void CrossPromotionCatalog::NextByDay(CrossInfo& info, const CrossList& list, const char* storeKey) {
    if (list.empty()) return;
    if (info.indexContent + 1 < info.countContent) {
        ++info.indexContent;
        info.contentUrl = list[info.indexCross].second[info.indexContent];
        Store(info, storeKey);
        return;
    }
    NextByClick(info, list, storeKey);
}

// Leaves the current app at once, whatever addresses it has left, and starts the next one at its
// first address.
void CrossPromotionCatalog::NextByClick(CrossInfo& info, const CrossList& list, const char* storeKey) {
    if (list.empty()) return;
    info.indexContent = 0;
    // Wraps at the record's own count: with countCross 3 the index runs 0, 1, 2, 0. A single app
    // follows itself.
    info.indexCross = info.indexCross + 1 < info.countCross ? info.indexCross + 1 : 0;
    ChooseApp(info, list);
    Store(info, storeKey);
}

// Brings the app, address and address count in line with indexCross. It takes the first address,
// so callers set indexContent to 0 beforehand, and they store the record afterwards.
void CrossPromotionCatalog::ChooseApp(CrossInfo& info, const CrossList& list) {
    // The record's counts fit the list (the set-up made sure), so the index is one of its apps.
    const auto& [app, addresses] = list[info.indexCross];
    info.crossApp = app;
    info.contentUrl = addresses[0];
    info.countContent = static_cast<int>(addresses.size());
}

void CrossPromotionCatalog::Store(const CrossInfo& info, const char* storeKey) {
    GetWorld().store.SetString(storeKey, CrossInfoText(info));
}

std::optional<std::string> CrossPromotionCatalog::GetKey(const CrossList& keys, int index) {
    if (index < 0 || index >= static_cast<int>(keys.size())) return std::nullopt;
    return keys[index].first;
}

std::string CrossPromotionCatalog::GetCurrentUrlStoreCrossAppByVideo() const {
    return storePage && !GetCurrentCrossAppByVideo().empty() ? storePage(GetCurrentCrossAppByVideo()) : "";
}

// Without the wired check, no app counts as installed, and CheckAppDontInstall then settles on the
// first app of the list.
bool CrossPromotionCatalog::CheckAppInstallation(const std::string& bundleId) const {
    return checkAppInstallation && checkAppInstallation(bundleId);
}

bool CrossPromotionCatalog::CheckAppDontInstall() {
    for (int i = 0; i < static_cast<int>(CrossVideos.size()); ++i) {
        // The search starts at the top of the list, not at the current app, so the earliest app
        // not installed wins each time.
        if (CheckAppInstallation(CrossVideos[i].first)) continue;
        CurrentCrossVideoInfo.indexCross = i;
        // Every app of the list counts from now on: its count may have been taken from a shorter list.
        CurrentCrossVideoInfo.countCross = std::max(CurrentCrossVideoInfo.countCross, i + 1);
        CurrentCrossVideoInfo.indexContent = 0;
        ChooseApp(CurrentCrossVideoInfo, CrossVideos);
        Store(CurrentCrossVideoInfo, kKeyVideo);
        return false;
    }
    return true;
}

bool CrossPromotionCatalog::IsMediaAddress(const std::string& url) const {
    // Refuses spaces, control characters and backslashes. Bytes from 0x80 up pass, because the
    // loop reads them as unsigned.
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f || c == '\\') return false;
    if (StartsWith(url, "http://") || StartsWith(url, "https://")) return true;
    // Else one of the game's own files, straight inside their folder, as its escapes read ("..%2f" too).
    const std::optional<std::string> path = PercentDecoded(url), folder = PercentDecoded(ownMediaAddress);
    // An empty folder needs its own test, since every path starts with an empty prefix. The folder
    // address has to end in a slash; otherwise the name left over begins with one and is refused
    // below.
    if (ownMediaAddress.empty() || !path || !folder || path->size() <= folder->size() ||
        path->compare(0, folder->size(), *folder) != 0)
        return false;
    const std::string name = path->substr(folder->size());
    return name.find_first_of("/?#") == std::string::npos && name.find("..") == std::string::npos;
}

std::string CrossPromotionCatalog::VideoFileName(const std::string& url) {
    // The query goes first, so that a dot or slash in it is not taken for part of the name:
    // "clip.MP4?v=1.2" gives the extension "mp4".
    std::string path = url.substr(0, url.find_first_of("?#"));
    // Without a slash, find_last_of answers npos, and npos + 1 is 0, which keeps the whole text.
    path = path.substr(path.find_last_of('/') + 1);
    const std::size_t dot = path.find_last_of('.');
    const std::string extension = dot == std::string::npos ? "" : Lower(path.substr(dot + 1));
    std::string kept = "video";
    for (const char* known : kVideoExtensions)
        if (extension == known) kept = known;
    // Hashes the full address with its query, so two addresses that differ only there get separate
    // files.
    return Hex(Fnv1a(url, 0xcbf29ce484222325ull)) + Hex(Fnv1a(url, 0x84222325cbf29ce4ull)) + "." + kept;
}

// Answers the request's number, or 0 when none was made. In that case neither callback runs, so a
// caller that owes someone an answer must check for 0. onBody is called without a null check,
// while onFailure may be empty.
int CrossPromotionCatalog::Download(const std::string& url, std::size_t maxBytes, long seconds,
                                    std::function<void(const std::string& body)> onBody,
                                    std::function<void()> onFailure) {
    if (!IsMediaAddress(url)) {
        eng::Log::Warning("CrossPromotionCatalog: " + url + " is not an address to download");
        return 0;
    }
    if (!web) {
        eng::Log::Warning("CrossPromotionCatalog: there are no web requests to download " + url);
        return 0;
    }
    const bool isFile = !StartsWith(url, "http://") && !StartsWith(url, "https://");
    auto answer = [url, onBody = std::move(onBody), onFailure = std::move(onFailure)](const WebResponse& response) {
        if (!response.ok) {
            eng::Log::Warning("CrossPromotionCatalog: " + url + ": " + response.error);
            if (onFailure) onFailure();
            return;
        }
        onBody(response.body);
    };
    return web->GetBounded(url, life.Guard(std::move(answer)), isFile, maxBytes, seconds);
}

int CrossPromotionCatalog::GetImage(const std::string& url, std::function<void(eng::TexturePtr)> callback) {
    if (url.empty()) return 0;
    if (!pictureDecoder) {
        eng::Log::Warning("CrossPromotionCatalog: there is no picture decoder for " + url);
        return 0;
    }
    // The number is known only after Download returns, but the callbacks are built before that;
    // the shared int lets them read it later.
    auto id = std::make_shared<int>(0);
    *id = Download(url, kMaxPictureBytes, kPictureSeconds, [this, url, id, callback](const std::string& body) {
        pictureDecoder->Decode(body, kMaxPictureSize,
                               life.Guard([this, url, id, callback](eng::TexturePtr picture, const std::string& error) {
                                   // erase answers 1 when CancelImage has marked this number. That
                                   // drops the picture silently and clears the mark in one step.
                                   if (cancelledImages.erase(*id)) return;
                                   if (!picture) {
                                       eng::Log::Warning("CrossPromotionCatalog: the picture of " + url + " " + error);
                                       return;
                                   }
                                   if (callback) callback(std::move(picture));
                               }));
    });
    return *id;
}

void CrossPromotionCatalog::CancelImage(int id) {
    // 0 is GetImage's answer when no download started, so callers can pass on its result
    // unchecked.
    if (id == 0) return;
    if (web) web->Cancel(id);
    // A download already in the decoder is dropped when its picture comes.
    cancelledImages[id] = true;
}

// A refused address or a failed download is only logged; the callback does not run, not even with
// an empty text.
void CrossPromotionCatalog::GetText(const std::string& url, std::function<void(const std::string&)> callback) {
    Download(url, kMaxTextBytes, kPictureSeconds, [callback](const std::string& body) {
        eng::Log::Info("CrossPromotionCatalog: received " + body.substr(0, 200));
        if (callback) callback(body);
    });
}

void CrossPromotionCatalog::GetVideo(const std::string& url, std::function<void(const std::string& path)> callback,
                                     std::function<void()> onFailure) {
    if (!mediaFolder) {
        eng::Log::Warning("CrossPromotionCatalog: there is no media folder for " + url);
        if (onFailure) onFailure();
        return;
    }
    // The name is the key both in the folder and among the waiting callers, so equal addresses
    // share one file and one download.
    const std::string name = VideoFileName(url);
    if (mediaFolder->Exists(name)) {
        if (callback) callback(mediaFolder->PathOf(name));
        return;
    }
    // Three calls for one address before it arrives leave three waiters here, and only the first
    // starts a download.
    auto& waiting = videosOnTheirWay[name];
    waiting.push_back({std::move(callback), std::move(onFailure)});
    if (waiting.size() > 1) return;  // the download under way answers every caller
    // Every caller hears the end of the download, the callbacks taken out first: one may ask again.
    auto finish = [this, name](const std::string& path) {
        auto waiters = std::move(videosOnTheirWay[name]);
        // Erased before the callbacks run: a request made by one of them opens a new entry, which
        // a later erase would throw away.
        videosOnTheirWay.erase(name);
        for (VideoWaiter& waiter : waiters) {
            // An empty path stands for failure, so each waiter gets one of its two callbacks, if
            // it gave that one.
            if (!path.empty() && waiter.callback) waiter.callback(path);
            if (path.empty() && waiter.onFailure) waiter.onFailure();
        }
    };
    auto written = [this, url, name, finish](const std::string& body) {
        eng::Log::Info("CrossPromotionCatalog: received " + std::to_string(body.size()) + " bytes of " + url);
        // The path is handed out only after the write reports success, so no waiter is sent to a
        // file still being written.
        mediaFolder->Write(name, body, life.Guard([this, name, finish](bool isWritten, const std::string& error) {
            if (!isWritten) eng::Log::Warning("CrossPromotionCatalog: " + error);
            finish(isWritten ? mediaFolder->PathOf(name) : "");
        }));
    };
    // A refused address answers at once (a second finish then finds no one waiting).
    if (Download(url, kMaxVideoBytes, kVideoSeconds, written, [finish] { finish(""); }) == 0) finish("");
}
