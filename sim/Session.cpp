// Session.cpp: the virtual clock of the headless host and the argument helpers of its commands.
#include "sim/Session.h"

#include <charconv>
#include <cmath>
#include <ostream>

namespace {

GameServices StandIns(Session& session) {
    GameServices services;
    services.adNetwork = &session.adNetwork;
    services.mediation = &session.mediation;
    services.attribution = &session.attribution;
    services.adIdentifiers = AdIdentifiers::Test();
    session.adNetwork.AnswerAtOnce();
    session.mediation.AnswerAtOnce();
    services.analytics = &session.analytics;
    services.soundPlayer = &session.soundPlayer;
    services.musicSource = &session.musicSource;
    services.effectSource = &session.effectSource;
    services.galleryPicker = &session.gallery;
    services.remoteConfig = &session.remoteConfig;
    services.clock = &session.clock;
    services.nameLookup = &session.lookup;
    services.deviceNetwork = &session.network;
    services.addressOpener = &session.opener;
    services.inAppReview = &session.review;
    services.appInstallations = &session.installations;
    services.web = &session.web;
    services.pictureDecoder = &session.pictureDecoder;
    services.mediaFolder = &session.mediaFolder;
    services.videoDecoder = &session.videoDecoder;
    services.ownMediaAddress = "file:///sim/promotion/";
    // The addresses of an example installation, so that what a link opens can be seen.
    services.urlStorePage = "https://store.example/store/apps/details?id={0}";
    services.storeAppId = "com.example.slidewood";
    services.urlMoreGames = "https://store.example/store/apps/developer?id=Example";
    services.urlYoutube = "https://video.example/slidewood?sub_confirmation=1";
    services.urlFacebook = "https://social.example/slidewood";
    services.urlInstagram = "https://photos.example/slidewood";
    services.paintThreads = art::MachineThreads();
    return services;
}

}  // namespace

Session::Session(std::unique_ptr<eng::KeyValueStore> s, std::ostream& o)
    : ownedStore(std::move(s)), store(*ownedStore), world(store), app(world, StandIns(*this)), out(o) {}

void Session::Frames(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) {
        input.Apply(world.input);
        world.Tick(kFrame);
    }
}

// 0.03 s is 1.8 frames and runs 2; 0.008 s is 0.48 of a frame and runs none.
void Session::RunSeconds(double seconds) { Frames(std::llround(seconds * kFramesPerSecond)); }

void Session::Answer(std::string_view line) { out << line << '\n'; }

std::optional<std::int64_t> Session::ParseInt(std::string_view text, std::int64_t min, std::int64_t max,
                                              std::string& error) {
    std::int64_t value = 0;
    auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parse stops at the first character that does not fit, so "12x" yields 12 with `end`
    // short of the text's end and is refused here. Empty text and numbers too large for 64 bits
    // come back as a failure.
    if (failure == std::errc() && end == text.data() + text.size() && value >= min && value <= max) return value;
    error = "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max) + ", got \"" +
            std::string(text) + "\"";
    return std::nullopt;
}

std::optional<double> Session::ParseSeconds(std::string_view text, std::string& error) {
    constexpr double kMaxSeconds = double(kMaxFrames) / kFramesPerSecond;
    double value = 0;
    // The fixed form takes no exponent: "1e3" stops at the "e" and fails the check of `end`. A
    // parsed "nan" fails both range comparisons.
    auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (failure == std::errc() && end == text.data() + text.size() && value >= 0 && value <= kMaxSeconds) return value;
    error = "expected a number of seconds from 0 to " + std::to_string(std::llround(kMaxSeconds)) + ", got \"" +
            std::string(text) + "\"";
    return std::nullopt;
}

bool Session::WantArgs(const std::vector<std::string>& args, std::size_t count, std::string& error) {
    if (args.size() == count) return true;
    error = "expected " + std::to_string(count) + (count == 1 ? " argument" : " arguments") + ", got " +
            std::to_string(args.size());
    return false;
}
