// Session.h: one run of the headless host: the store, the platform's stand-ins, the world on a virtual clock, the
// game started on them, and where answers go.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/Pictures.h"
#include "backends/DesktopPickers.h"
#include "engine/InputQueue.h"
#include "engine/KeyValueStore.h"
#include "engine/World.h"
#include "platform/AddressOpener.h"
#include "platform/AnalyticsSink.h"
#include "platform/AppInstallations.h"
#include "platform/AudioSource.h"
#include "platform/DeviceNetwork.h"
#include "platform/FakeAdNetworkSdk.h"
#include "platform/FakeMediationSdk.h"
#include "platform/FakeWebRequests.h"
#include "platform/InAppReview.h"
#include "platform/MediaFolder.h"
#include "platform/NameLookup.h"
#include "platform/PictureDecoder.h"
#include "platform/RemoteConfigService.h"
#include "platform/SoundPlayer.h"
#include "platform/VideoDecoder.h"
#include "scenes/GameApp.h"
#include "scenes/PictureTabs.h"
#include "sim/SimClock.h"

class Session {
    std::unique_ptr<eng::KeyValueStore> ownedStore;  // first: the world below keeps a reference to it

public:
    // Every frame is exactly this long, so that runs repeat to the frame.
    static constexpr int kFramesPerSecond = 60;
    static constexpr double kFrame = 1.0 / kFramesPerSecond;
    // The longest stretch one command may run: a day of play.
    static constexpr std::int64_t kMaxFrames = std::int64_t{24} * 3600 * kFramesPerSecond;

    // The game on the session's stand-ins of the platform: built by the first command that needs it.
    Session(std::unique_ptr<eng::KeyValueStore> store, std::ostream& out);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Advances the world by whole frames, each taking its share of the queued input first.
    void Frames(std::int64_t count);
    // Advances the world by a length of time rounded to the nearest whole frame.
    void RunSeconds(double seconds);

    // One answer line on the output.
    void Answer(std::string_view line);

    // Argument helpers for command handlers: the value, or nothing with `error` set to a one-line reason.
    static std::optional<std::int64_t> ParseInt(std::string_view text, std::int64_t min, std::int64_t max,
                                                std::string& error);
    // A length of time in seconds, a decimal number from 0 to a day.
    static std::optional<double> ParseSeconds(std::string_view text, std::string& error);
    // True when there are exactly `count` arguments; otherwise sets `error` to name what was expected.
    static bool WantArgs(const std::vector<std::string>& args, std::size_t count, std::string& error);

    eng::KeyValueStore& store;
    // Before the world, which is gone before them: the headless host plays nothing and records every sound,
    // records analytics, and takes photos from files.
    RecordingSoundPlayer soundPlayer;
    RecordingAudioSource musicSource;
    RecordingAudioSource effectSource;
    RecordingAnalytics analytics;
    RecordingAddressOpener opener;
    FakeAppInstallations installations;
    std::size_t openedPrinted = 0;  // the opener's requests `print opened` has shown
    desktop::DesktopGallery gallery;
    // The picture menu's sources for the picture command: a picture painted once is handed out again for as long
    // as a board shows it.
    std::vector<SourcePictures> pictureTabs = GamePictureTabs(art::MachineThreads());
    std::size_t analyticsPrinted = 0;  // the entries `print analytics` has shown
    bool isQaTool = false;             // the game starts with the QA tool
    eng::World world;
    // After the world, on whose main thread and clock they answer; the game lets go of them before the world ends.
    // The remote settings fail to fetch and the look-ups succeed unless a script says otherwise.
    FakeRemoteConfigService remoteConfig{world.mainThread};
    FakeNameLookup lookup{world.mainThread};
    FakeInAppReview review{world.mainThread};
    // The cross-promotion's downloads answer what a script gives each address; pictures decode from "picture W H",
    // videos play from memory.
    FakeWebRequests web{world.mainThread};
    FakePictureDecoder pictureDecoder{world.mainThread};
    FakeMediaFolder mediaFolder{world.mainThread};
    FakeVideoDecoder videoDecoder;
    FakeDeviceNetwork network;
    SimClock clock{world.time};
    // The advertising SDKs start, load and show at once, and rewarded advertisements are granted, unless a script
    // says otherwise.
    FakeAdNetworkSdk adNetwork{world.mainThread};
    FakeMediationSdk mediation{world.mainThread};
    FakeAttributionSdk attribution;
    int adFrames = 0;  // how many frames after they are asked the SDKs answer (`ad frames`)
    GameApp app;
    // A player's presses, releases and keys, handed to the game as the desktop host hands a window's.
    eng::InputQueue input;
    std::ostream& out;
};
