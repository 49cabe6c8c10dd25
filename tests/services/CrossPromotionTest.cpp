// CrossPromotionTest.cpp: the catalogue's slots from the remote lists (first run, the rotations by day and by
// click, stored records that no longer fit, the wait for the clock's new day), its downloads (pictures, videos
// named inside their folder and fetched once), the installation query, and the display class's panels.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"
#include "platform/FakeWebRequests.h"
#include "platform/MediaFolder.h"
#include "platform/PictureDecoder.h"
#include "platform/VideoDecoder.h"
#include "services/CrossPromotionCatalog.h"
#include "services/CrossPromotionManager.h"
#include "services/VideoPlayer.h"

namespace {

// Starts the application again and again on one store and checks which app and address each
// promotion slot holds, what is downloaded and which panels show. A test first sets the remote
// values, the download bodies and the flags, then calls `Run`, which builds a new world with new
// fakes, sets the catalogue up and lets a few frames pass. The slots' records live in the store
// and carry over to the next run, while the lists of requests and files start empty each time. The
// display class reads the catalogue's slots and drives the video players and the banner image.
constexpr double kFrame = 1.0 / 60;
// The order and the sizes carry the rotation tests: one app with two videos, then one with a
// single video, gives the round a1, a2, b1 and a1 again.
const char* const kVideos = R"({"com.a.app": ["https://m.example/a1.mp4", "https://m.example/a2.mp4"],
                                "com.b.app": ["https://m.example/b1.mp4"]})";

// One run of the application at a time on a store that outlives the runs: the catalogue on the services' node
// with fakes for its platform, and the display class with its two panels and the settings banner.
struct CrossPromotion : ::testing::Test {
    eng::LogCapture log;
    // Declared ahead of `world`, which is built on it, and left alone by `Run`: a slot stored in
    // one run is read back in the next.
    eng::MemoryStore store;
    std::map<std::string, std::string> remote;  // the remote values in force, without the prefix
    std::unique_ptr<eng::World> world;
    std::unique_ptr<FakeWebRequests> web;
    std::unique_ptr<FakePictureDecoder> decoder;
    std::unique_ptr<FakeMediaFolder> media;
    // Not rebuilt by `Run`, so its list of opened videos covers all runs of a test.
    FakeVideoDecoder videos;
    CrossPromotionCatalog* catalog = nullptr;
    CrossPromotionManager* manager = nullptr;
    // Both flags are asked through callbacks when the catalogue needs them, so a test can change
    // them in the middle of a run.
    bool isDecided = true, isNewDay = false;
    // Copied into the catalogue and used to choose the players' decoder during `Run`, so a change
    // counts from the next run only.
    bool isVideoPlayable = true;  // the host plays videos
    std::set<std::string> installed;
    // What each address returns: "picture 64 64" decodes to an image 64 wide. An address without
    // an entry fails as an unresolved host. `Run` copies the map, so changes must come before it.
    std::map<std::string, std::string> bodies = {{"https://m.example/a.png", "picture 64 64"},
                                                 {"https://m.example/b.png", "picture 300 60"},
                                                 {"https://m.example/a1.mp4", "clip a1"},
                                                 {"https://m.example/a2.mp4", "clip a2"},
                                                 {"https://m.example/b1.mp4", "clip b1"}};

    CrossPromotion() {
        // The switches for the video at the start and the icon on the menu are left out on
        // purpose: a test checks that a missing switch counts as off.
        remote = {{"enableCrossPromotion", "true"}, {"endgameShowVideo", "true"}, {"settingShowBanner", "true"},
                  {"videoUrls", kVideos},           {"iconUrls", kIcons},         {"bannerUrls", kBanners}};
    }
    static constexpr const char* kIcons = R"({"com.a.app": ["https://m.example/a.png"]})";
    static constexpr const char* kBanners = R"({"com.b.app": ["https://m.example/b.png"]})";

    // Members are destroyed in reverse order, so the fakes would go before the world whose
    // components point to them. Ending the world here keeps that order right.
    void TearDown() override { world.reset(); }

    // A new run, set up with the values of `remote` once its frames have run.
    void Run(int frames = 3) {
        // The old world goes first, while the fakes its components point to still exist; the lines
        // below replace those fakes.
        world.reset();
        world = std::make_unique<eng::World>(store);
        web = std::make_unique<FakeWebRequests>(world->mainThread);
        web->bodies = bodies;
        decoder = std::make_unique<FakePictureDecoder>(world->mainThread);
        media = std::make_unique<FakeMediaFolder>(world->mainThread);
        eng::Node& services = world->CreateNode("Services");
        services.KeepOnSceneChange();
        catalog = &services.AddComponent<CrossPromotionCatalog>();
        catalog->web = web.get();
        catalog->pictureDecoder = decoder.get();
        catalog->mediaFolder = media.get();
        catalog->ownMediaAddress = "file:///data/promo/";
        catalog->isVideoPlayable = isVideoPlayable;
        catalog->getValue = [this](const std::string& key) {
            // Cuts the prefix off by its length, so "android_videoUrls" looks up "videoUrls". The
            // prefix must be the one handed to `SetUp` below, and a key shorter than it would
            // throw. A value that is not there reads as an empty string.
            auto it = remote.find(key.substr(std::string("android_").size()));
            return it == remote.end() ? std::string() : it->second;
        };
        catalog->isNewDayDecided = [this] { return isDecided; };
        catalog->isFirstLoginNewDay = [this] { return isNewDay; };
        catalog->checkAppInstallation = [this](const std::string& id) { return installed.count(id) > 0; };
        catalog->storePage = [](const std::string& app) { return "https://store.example/?id=" + app; };
        // The display class and its players are in place before the first frame and before the
        // catalogue is set up.
        BuildPanels();
        Frames(1);
        catalog->SetUp("android_");
        // The downloads are answered over the following frames; the default of three is enough for
        // the pictures and the first video.
        Frames(frames);
    }
    void BuildPanels() {
        eng::Node& node = world->CreateNode("CrossPromotion");
        manager = &node.AddComponent<CrossPromotionManager>();
        // Builds the same pair twice, a panel with a video node under it, so that the start video
        // and the end-of-level video can be shown and hidden apart from each other.
        for (VideoPlayer** player : {&manager->videoPlayer, &manager->videoPlayerEndGame}) {
            eng::Node& panel = world->CreateNode("Panel", &node);
            eng::Node& video = world->CreateNode("Video", &panel);
            *player = &video.AddComponent<VideoPlayer>();
            (*player)->decoder = isVideoPlayable ? &videos : nullptr;
            (*player)->target = &video.AddComponent<eng::UiImage>();
        }
        manager->sprBannerSetting = &world->CreateNode("Banner", &node).AddComponent<eng::UiImage>();
        // Starts hidden, so a banner found active was shown by the call under test.
        manager->sprBannerSetting->GetNode().SetActive(false);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Tick(kFrame);
    }
    eng::Node& EndPanel() const { return *CrossPromotionManager::PanelOf(manager->videoPlayerEndGame); }
    std::string Video() const {
        const CrossInfo& info = catalog->CurrentCrossVideoInfo;
        return info.crossApp + " " + std::to_string(info.indexContent) + " " + info.contentUrl;
    }
    // Counts the requests for exactly this address in the present run, since `Run` makes a new
    // `web`.
    int Asked(const std::string& url) const {
        int count = 0;
        for (const auto& asked : web->asked) count += asked.url == url;
        return count;
    }
};

}  // namespace

TEST_F(CrossPromotion, AFirstRunBuildsEachSlotFromTheFirstAppOfItsListAndStoresIt) {
    Run();
    EXPECT_TRUE(catalog->isSetUp);
    // Compares the stored text as a whole, so the order of the fields matters as well.
    // `countCross` is 2 for the two apps in the list, and `countContent` is 2 for the two videos
    // of com.a.app.
    EXPECT_EQ(store.GetString(CrossPromotionCatalog::kKeyVideo),
              R"({"crossApp":"com.a.app","indexContent":0,"indexCross":0,"contentUrl":"https://m.example/a1.mp4",)"
              R"("countCross":2,"countContent":2})");
    EXPECT_EQ(catalog->GetCurrentCrossAppByIcon(), "com.a.app");
    EXPECT_EQ(catalog->GetBannerURL(), "https://m.example/b.png");
    // Stops the test on a missing picture, because the next line reads through the pointer.
    ASSERT_TRUE(catalog->appIcon);
    EXPECT_EQ(catalog->appIcon->width, 64);
    ASSERT_TRUE(catalog->appBanner);
    EXPECT_EQ(catalog->appBanner->width, 300);
    EXPECT_EQ(catalog->GetCurrentUrlStoreCrossAppByVideo(), "https://store.example/?id=com.a.app");
    EXPECT_TRUE(catalog->EnableCrossPromotion && catalog->EnableVideoOnEndgame && catalog->EnableBannerOnSetting);
    EXPECT_FALSE(catalog->EnableVideoOnStart || catalog->EnableIconOnMenu) << "a switch the remote leaves out is off";
}

TEST_F(CrossPromotion, EachNewDayShowsTheNextItemAndAClickTheNextAppsFirst) {
    // On for the four starts below. The first still shows a1: with nothing stored yet, the slot is
    // built from the list's beginning and not moved on.
    isNewDay = true;
    const char* days[] = {"com.a.app 0 https://m.example/a1.mp4", "com.a.app 1 https://m.example/a2.mp4",
                          "com.b.app 0 https://m.example/b1.mp4", "com.a.app 0 https://m.example/a1.mp4"};
    for (const char* day : days) {
        Run();
        EXPECT_EQ(Video(), day);
    }
    isNewDay = false;
    Run();
    EXPECT_EQ(Video(), days[3]) << "a start on the same day leaves the item";
    // Moves from a1 to a2 although the new-day flag is off: the flag decides whether the set-up
    // moves the slot, not whether this method does.
    catalog->NextCrossVideoByDay();
    EXPECT_EQ(Video(), days[1]);
    catalog->NextCrossVideoByClick();
    EXPECT_EQ(Video(), days[2]) << "from A2 to B1, its first item";
    // A new world has only the store to read from, so finding b1 again shows that the click wrote
    // its choice there.
    Run();
    EXPECT_EQ(Video(), days[2]) << "the click's choice is stored";
}

TEST_F(CrossPromotion, TheSetUpWaitsForTheClocksNewDayButNotForEver) {
    // Stores a1 first, so that the later runs have a record that a new day can move on.
    Run();
    isDecided = false;
    isNewDay = true;
    // Half a second of frames, which is still within the catalogue's waiting time.
    Run(30);
    EXPECT_FALSE(catalog->isSetUp) << "the clock has not told the day yet";
    isDecided = true;
    Frames(2);
    EXPECT_EQ(Video(), "com.a.app 1 https://m.example/a2.mp4") << "the day's rotation is not lost";

    isDecided = false;
    // Turns the waiting time into frames at 60 a second and adds two, so the run ends just after
    // the catalogue stops waiting. The new-day flag is still on here, but as the day is undecided
    // the slot stays at a2.
    Run(static_cast<int>(CrossPromotionCatalog::kNewDayWaitSeconds * 60) + 2);
    EXPECT_TRUE(catalog->isSetUp);
    EXPECT_EQ(Video(), "com.a.app 1 https://m.example/a2.mp4") << "an undecided day moves nothing";
    EXPECT_TRUE(log.Contains("the clock has not told the day"));
}

TEST_F(CrossPromotion, AStoredRecordThatNoLongerFitsItsListStartsAgainFromTheFirstApp) {
    // Each record disagrees with `kVideos` in one way: an app that is not listed, item index 2
    // where only 0 and 1 exist, or five apps counted where there are two. The damaged one has a
    // negative index and lacks fields. The last row fits, so its app is kept, but the address is
    // taken from the list and the stored one is dropped.
    const struct {
        const char* name;
        const char* stored;
        const char* shown;
    } cases[] = {
        {"app gone",
         R"({"crossApp":"com.c.app","indexContent":0,"indexCross":0,"contentUrl":"x","countCross":2,)"
         R"("countContent":1})",
         "com.a.app 0 https://m.example/a1.mp4"},
        {"fewer addresses",
         R"({"crossApp":"com.a.app","indexContent":2,"indexCross":0,"contentUrl":"x",)"
         R"("countCross":2,"countContent":3})",
         "com.a.app 0 https://m.example/a1.mp4"},
        {"fewer apps",
         R"({"crossApp":"com.b.app","indexContent":0,"indexCross":1,"contentUrl":"x","countCross":5,)"
         R"("countContent":1})",
         "com.a.app 0 https://m.example/a1.mp4"},
        {"damaged", R"({"crossApp":"com.a.app","indexContent":-1})", "com.a.app 0 https://m.example/a1.mp4"},
        {"fits: its address is the list's",
         R"({"crossApp":"com.b.app","indexContent":0,"indexCross":1,)"
         R"("contentUrl":"javascript:x","countCross":2,"countContent":1})",
         "com.b.app 0 https://m.example/b1.mp4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew for each row, because the previous run has left its own record in the
        // store.
        store.SetString(CrossPromotionCatalog::kKeyVideo, c.stored);
        Run();
        // The new-day flag is off during the run, so this is the record as it was read, before any
        // rotation.
        EXPECT_EQ(Video(), c.shown);
        isNewDay = true;
        catalog->NextCrossVideoByDay();  // and moving on from it stays within the list
        isNewDay = false;
        EXPECT_FALSE(catalog->GetVideoURL().empty());
    }
    // No text, no apps, no JSON, an app without addresses, and an array in place of an object. The
    // first of them meets the record left by the loop above, so an empty list has to win over a
    // stored slot.
    for (const char* list : {"", "{}", "not json", R"({"com.a.app": []})", R"(["a"])"}) {
        SCOPED_TRACE(list);
        remote["videoUrls"] = list;
        Run();
        EXPECT_EQ(Video(), " 0 ") << "an empty list shows nothing";
        // Neither move may take a step when there are no items to step through.
        catalog->NextCrossVideoByDay();
        catalog->NextCrossVideoByClick();
        EXPECT_EQ(Video(), " 0 ");
        EXPECT_TRUE(catalog->CheckAppDontInstall()) << "no app to move to";
        // With an empty slot the display class logs the reason and leaves the panel hidden.
        manager->_ShowVideoEndGame();
        EXPECT_FALSE(EndPanel().ActiveSelf());
        EXPECT_TRUE(log.Contains("No Video"));
    }
}

TEST_F(CrossPromotion, OnlyPlainAppIdentifiersAndMediaAddressesEnterTheLists) {
    // The J in the raw string's delimiter is needed: the text contains a closing bracket followed
    // by a quote, after alert(1), which would end a plain raw string early. Of the file addresses,
    // only the one directly inside `ownMediaAddress` gets through; the others lie outside it or
    // step out of it, plainly or with an encoded slash.
    remote["videoUrls"] = R"J({"com.a.app": ["ftp://m.example/a.mp4", "javascript:alert(1)", "file:///etc/passwd",
                              "file:///data/promo/../slidewood.db", "file:///data/promo/..%2fslidewood.db",
                              "file:///data/promo/own.mp4", "https://m.example/a1.mp4"],
                              "com.x&y=1": ["https://m.example/x.mp4"], "../up": ["https://m.example/x.mp4"]})J";
    Run();
    // Two of the three apps are dropped for their identifiers. The count is asserted because the
    // next check reads the first entry.
    ASSERT_EQ(catalog->CrossVideos.size(), 1u);
    EXPECT_EQ(catalog->CrossVideos[0].second,
              (std::vector<std::string>{"file:///data/promo/own.mp4", "https://m.example/a1.mp4"}));
    EXPECT_TRUE(log.Contains("leaves out the app \"com.x&y=1\""));
}

TEST_F(CrossPromotion, AVideoIsNamedByItsWholeAddressInsideItsFolderAndDownloadedOnce) {
    Run();
    const std::string name = CrossPromotionCatalog::VideoFileName("https://m.example/a1.mp4");
    // 32 characters made from the address, then the extension with its dot, here four characters.
    EXPECT_EQ(name.size(), 32u + 4u);
    EXPECT_EQ(name.substr(32), ".mp4");
    // An ending that is not taken as a video's, or none at all, becomes ".video". For
    // clip.WEBM?x=1 the query is ignored and the ending is put in lower case.
    const struct {
        const char* url;
        const char* extension;
    } names[] = {{"https://m.example/slidewood.db", ".video"},
                 {"https://m.example/", ".video"},
                 {"https://m.example/clip.WEBM?x=1", ".webm"},
                 {"https://m.example/a/?q=..%2f", ".video"}};
    for (const auto& n : names) {
        const std::string file = CrossPromotionCatalog::VideoFileName(n.url);
        EXPECT_TRUE(MediaFolder::IsPlainName(file)) << file;
        EXPECT_EQ(file.substr(32), n.extension) << n.url;
    }
    // Both names end in ".video", so the difference has to come from the 32 characters in front.
    EXPECT_NE(CrossPromotionCatalog::VideoFileName("https://m.example/a"),
              CrossPromotionCatalog::VideoFileName("https://m.example/b"));

    std::vector<std::string> paths;
    auto got = [&paths](const std::string& path) { paths.push_back(path); };
    // Uses a2 because the set-up has already fetched a1, the slot's video. The second call comes
    // before any frame, while the first download is still under way, and shares it; the third,
    // after the frames, gets the stored file.
    catalog->GetVideo("https://m.example/a2.mp4", got);
    catalog->GetVideo("https://m.example/a2.mp4", got);
    Frames(3);
    catalog->GetVideo("https://m.example/a2.mp4", got);
    const std::string path = "media/" + CrossPromotionCatalog::VideoFileName("https://m.example/a2.mp4");
    EXPECT_EQ(paths, (std::vector<std::string>{path, path, path}));
    EXPECT_EQ(Asked("https://m.example/a2.mp4"), 1) << "one download for every caller, then the file";
    // The folder's files are keyed by bare name, so the six characters of "media/" are cut off.
    EXPECT_EQ(media->files.at(path.substr(6)), "clip a2");

    for (const char* hostile : {"../../x", "/etc/passwd", "a/?q=..%2f", "file:///data/promo/..%2f..%2fslidewood.db"}) {
        SCOPED_TRACE(hostile);
        // Counts from before the call, as the set-up and the earlier part of the test have already
        // made requests and files.
        const std::size_t before = web->asked.size(), files = media->files.size();
        catalog->GetVideo(hostile, got);
        Frames(2);
        EXPECT_EQ(web->asked.size(), before) << "nothing is downloaded";
        EXPECT_EQ(media->files.size(), files);
    }
    // Goes over all requests of the run, the pictures among them, so each must carry a limit no
    // higher than the one for videos.
    for (const auto& asked : web->asked)
        EXPECT_LE(asked.maxBytes, CrossPromotionCatalog::kMaxVideoBytes) << "every download is bounded";
}

TEST_F(CrossPromotion, APictureThatDoesNotDecodeOrDownloadLeavesItsImageNone) {
    // Two different failures: the icon is downloaded but does not decode, while the banner has no
    // entry in `bodies` and fails at the download.
    remote["iconUrls"] = R"({"com.a.app": ["https://m.example/damaged.png"]})";
    remote["bannerUrls"] = R"({"com.b.app": ["https://m.example/missing.png"]})";
    bodies["https://m.example/damaged.png"] = "\x89PNG broken";
    Run();
    EXPECT_FALSE(catalog->appIcon);
    EXPECT_FALSE(catalog->appBanner);
    EXPECT_TRUE(log.Contains("the picture of https://m.example/damaged.png is not a picture"));
    EXPECT_TRUE(log.Contains("https://m.example/missing.png: Could not resolve host"));
    // The catalogue has no banner to hand over, so the display class logs that and keeps the image
    // hidden.
    manager->_ShowBannerInSettings();
    EXPECT_TRUE(log.Contains("No Banner Cross"));
    EXPECT_FALSE(manager->sprBannerSetting->GetNode().ActiveSelf());
}

TEST_F(CrossPromotion, TheVideoSlotMovesToTheFirstAppThatIsNotInstalled) {
    Run();
    // Read when the catalogue asks, so the change takes effect without a new run.
    installed = {"com.a.app"};
    // False here means that an app not yet installed was found and the slot moved to it. True, as
    // below, means that none is left and the slot stays where it is.
    EXPECT_FALSE(catalog->CheckAppDontInstall());
    EXPECT_EQ(Video(), "com.b.app 0 https://m.example/b1.mp4");
    installed = {"com.a.app", "com.b.app"};
    EXPECT_TRUE(catalog->CheckAppDontInstall());
    EXPECT_EQ(Video(), "com.b.app 0 https://m.example/b1.mp4") << "all installed: nothing changes";
}

TEST_F(CrossPromotion, AWebVideoIsFetchedAtTheSetUpAndAClipOfTheGamesOwnOnlyWhenShown) {
    // The game's own clip is read through the same fake downloader as the web videos, so it needs
    // a body as well.
    bodies["file:///data/promo/own.mp4"] = "clip own";
    const struct {
        const char* url;
        int askedAtSetUp;
    } cases[] = {{"https://m.example/a1.mp4", 1}, {"file:///data/promo/own.mp4", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // A list with a single address, so the slot cannot hold anything but the video under test.
        remote["videoUrls"] = std::string(R"({"com.a.app": [")") + c.url + R"("]})";
        // Each run has a new, empty media folder, so a file from the row before cannot stand in
        // for a download.
        Run();
        EXPECT_EQ(Asked(c.url), c.askedAtSetUp);
        manager->_ShowVideoEndGame();
        Frames(3);
        EXPECT_TRUE(manager->videoPlayerEndGame->isPlaying());
        // For the web video the one request was made at the set-up and showing it uses the file;
        // for the own clip the one request comes from showing it.
        EXPECT_EQ(Asked(c.url), 1) << "fetched once in all";
    }
}

TEST_F(CrossPromotion, TheEndOfLevelVideoPlaysItsFramesOnceShownAndClosesWithItsButton) {
    Run();
    manager->_ShowVideoEndGame();
    // The panel opens within the call itself; the video starts playing in the frames that follow.
    ASSERT_TRUE(EndPanel().ActiveSelf());
    Frames(3);
    VideoPlayer& player = *manager->videoPlayerEndGame;
    ASSERT_TRUE(player.isPlaying());
    EXPECT_EQ(player.url, "media/" + CrossPromotionCatalog::VideoFileName("https://m.example/a1.mp4"));
    // Keeps the first texture alive for comparison. The check below needs the player to put up a
    // new texture for a new picture: one redrawn in place would be the same object on both sides.
    const eng::TexturePtr first = player.target->texture;
    // Twenty frames are a third of a second of playing time.
    Frames(20);
    ASSERT_TRUE(first && player.target->texture);
    EXPECT_NE((*player.target->texture->pixels)[0], (*first->pixels)[0]) << "the picture moves on";

    // Taken before the second request to show the video: a restart would set the time back and
    // open the file again, and both are ruled out below.
    const double seconds = player.Seconds();
    manager->_ShowVideoEndGame();
    Frames(1);
    EXPECT_GT(player.Seconds(), seconds) << "a video already showing is not started again";
    EXPECT_EQ(videos.opened.size(), 1u);

    // Closing hides the panel and also stops the playback.
    manager->_PressedCloseVideoEndGame();
    EXPECT_FALSE(EndPanel().ActiveSelf());
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(CrossPromotion, AVideoThatDoesNotDecodeOrDownloadIsLoggedAndItsPanelHidden) {
    remote["videoUrls"] = R"({"com.a.app": ["https://m.example/damaged.mp4"]})";
    bodies["https://m.example/damaged.mp4"] = "not a video";
    // Looks up the saved file by its name without "media/" and tells by its contents whether it is
    // a video. It reads `media` at the time of the call, so it still works after `Run` has
    // replaced the folder.
    videos.isVideo = [this](const std::string& path) { return media->files.at(path.substr(6)) != "not a video"; };
    Run();
    manager->_ShowVideoEndGame();
    Frames(4);
    EXPECT_FALSE(EndPanel().ActiveSelf());
    EXPECT_TRUE(log.Contains("is not a video"));

    // Must come before the next `Run`, which copies the map. The same address now fails at the
    // download and no longer at the decoding.
    bodies.erase("https://m.example/damaged.mp4");
    media->files.clear();
    Run();
    manager->_ShowVideoEndGame();
    Frames(3);
    EXPECT_FALSE(EndPanel().ActiveSelf()) << "a video that cannot be downloaded hides its panel too";
    EXPECT_TRUE(log.Contains("https://m.example/damaged.mp4: Could not resolve host"));
}

TEST_F(CrossPromotion, WithoutVideoPlaybackTheEndOfLevelPanelStaysHiddenAndNothingIsFetched) {
    // Set ahead of `Run`, which then gives the players no decoder and tells the catalogue that the
    // host plays no videos.
    isVideoPlayable = false;
    Run();
    manager->_ShowVideoEndGame();
    Frames(3);
    EXPECT_FALSE(EndPanel().ActiveSelf());
    // This is the slot's video, which the set-up would fetch if playback were possible.
    EXPECT_EQ(Asked("https://m.example/a1.mp4"), 0);
    EXPECT_TRUE(log.Contains("this build plays no video"));

    // A clip asked to play without playback or without a file is an error, which hides the panel.
    EndPanel().SetActive(true);
    // The panel is opened by hand so that its hiding can be seen. First the player has a file but
    // no decoder; after that it has a decoder but no file.
    manager->videoPlayerEndGame->url = "media/clip.mp4";
    manager->videoPlayerEndGame->Play();
    EXPECT_FALSE(EndPanel().ActiveSelf());
    EndPanel().SetActive(true);
    manager->videoPlayerEndGame->decoder = &videos;
    manager->videoPlayerEndGame->url.clear();
    manager->videoPlayerEndGame->Play();
    EXPECT_FALSE(EndPanel().ActiveSelf());
    // Neither attempt got as far as opening anything, not even the second, when the decoder was
    // there.
    EXPECT_TRUE(videos.opened.empty());
}

TEST_F(CrossPromotion, WithTheSwitchOffEveryPanelAndImageIsHidden) {
    // The main switch alone is off. The switches for the end-of-level video and the banner stay
    // on, and the one for the start video is added, so the main one has to override them.
    remote["enableCrossPromotion"] = "false";
    remote["startShowVideo"] = "true";
    Run();
    EndPanel().SetActive(false);
    manager->_ShowVideoEndGame();
    manager->_ShowBannerInSettings();
    // `ShowIcon` gets the image but hides the node above it, so the icon needs a parent for the
    // check below to look at.
    eng::Node& iconParent = world->CreateNode("IconFrame");
    auto& icon = world->CreateNode("Icon", &iconParent).AddComponent<eng::UiImage>();
    catalog->appIcon = nullptr;
    manager->ShowIcon(&icon);
    // Gives the display class time to bring up the start video, which must not appear in these
    // frames either.
    Frames(2);
    EXPECT_FALSE(EndPanel().ActiveSelf());
    EXPECT_FALSE(CrossPromotionManager::PanelOf(manager->videoPlayer)->ActiveSelf());
    EXPECT_FALSE(manager->sprBannerSetting->GetNode().ActiveSelf());
    EXPECT_FALSE(iconParent.ActiveSelf());
    EXPECT_TRUE(videos.opened.empty());
}

TEST_F(CrossPromotion, TheSettingsBannerShowsTheDownloadedBanner) {
    Run();
    manager->_ShowBannerInSettings();
    EXPECT_TRUE(manager->sprBannerSetting->GetNode().ActiveSelf());
    // The image shows the very texture that the catalogue holds, not a copy.
    EXPECT_EQ(manager->sprBannerSetting->texture, catalog->appBanner);
    EXPECT_TRUE(log.Contains("Show Banner Cross"));
}
