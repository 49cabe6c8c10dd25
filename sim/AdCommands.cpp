// AdCommands.cpp: steering the fakes of the two ad SDKs from a script, and reading what the ad policy shows and
// counts.
#include "sim/AdCommands.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "services/AdmobController.h"
#include "services/BridgeController.h"
#include "services/MaxController.h"
#include "sim/Session.h"

namespace {

// Turns script words into calls on the two fakes held by the session, session.mediation and
// session.adNetwork, and prints their state beside that of the live controllers. Handlers check
// their words before they change anything, and a refused line returns false with error set. Next
// queues how a coming load ends, while Close, FailDisplay and Click act on what is on screen now.
// The delay in session.adFrames is shared: AnswerFrames sets it and Next copies it into each
// queued load, so `ad frames` has to come before the `ad next` it should affect.
constexpr const char* kNotLoaded = "the game is not started (use load game first)";
constexpr const char* kNothingShown = "no full-screen advertisement is on screen";

// The formats a script names: the mediation's three and the ad network's three.
struct FormatName {
    const char* word;
    // Picks the fake that Next queues on. The field of the other SDK in the same row is filler
    // that is not read: app-open carries MediationFormat::Interstitial only because the row needs
    // a value.
    bool isMediation;
    MediationFormat mediation;
    FakeAdNetworkSdk::Kind network;
};
const FormatName kFormats[] = {
    {"interstitial", true, MediationFormat::Interstitial, FakeAdNetworkSdk::Kind::Interstitial},
    {"rewarded", true, MediationFormat::Rewarded, FakeAdNetworkSdk::Kind::Interstitial},
    {"banner", true, MediationFormat::Banner, FakeAdNetworkSdk::Kind::Banner},
    {"app-open", false, MediationFormat::Interstitial, FakeAdNetworkSdk::Kind::AppOpen},
    {"admob-interstitial", false, MediationFormat::Interstitial, FakeAdNetworkSdk::Kind::Interstitial},
    {"collapsible", false, MediationFormat::Banner, FakeAdNetworkSdk::Kind::Banner},
};
// Repeats the words of kFormats by hand for the usage and error texts, so a new row there needs
// its word here too.
constexpr const char* kFormatWords = "interstitial|rewarded|banner|app-open|admob-interstitial|collapsible";

// Tries the enumerators from 0 up to NotReady by their printed names, so a code numbered after
// NotReady would not be found. The match is exact, case included, and nullopt means that no name
// fits.
std::optional<MediationErrorCode> MediationCode(const std::string& word) {
    for (int i = 0; i <= static_cast<int>(MediationErrorCode::NotReady); ++i) {
        const auto code = static_cast<MediationErrorCode>(i);
        if (word == MediationErrorCodeName(code)) return code;
    }
    return std::nullopt;
}

// ad next FORMAT fill|fail [CODE]
bool Next(Session& session, const std::vector<std::string>& args, std::string& error) {
    // The size tests come first because || stops at the first true operand; args[1] is not touched
    // when the line is too short.
    if (args.size() < 2 || args.size() > 3 || (args[1] != "fill" && args[1] != "fail")) {
        error = std::string("expected ") + kFormatWords + ", fill or fail, and for a failure its code";
        return false;
    }
    const FormatName* format = nullptr;
    for (const FormatName& f : kFormats)
        if (args[0] == f.word) format = &f;
    if (!format) {
        error = std::string("expected ") + kFormatWords + ", got \"" + args[0] + "\"";
        return false;
    }
    const bool isFilled = args[1] == "fill";
    if (isFilled && args.size() == 3) {
        error = "a filled load has no code";
        return false;
    }
    // The delay is fixed when the load is queued. A later `ad frames` changes the standard ends
    // and the starts, not the loads already waiting.
    const int frames = session.adFrames;
    if (format->isMediation) {
        // NoFill is the code of a failure that names none; a third word replaces it below.
        FakeMediationSdk::LoadEnd end{isFilled, MediationErrorCode::NoFill, frames};
        if (args.size() == 3) {
            std::optional<MediationErrorCode> code = MediationCode(args[2]);
            if (!code) {
                error = "expected a mediation error code (NoFill, NetworkError, ...), got \"" + args[2] + "\"";
                return false;
            }
            end.code = *code;
        }
        // Reached only when all the words have been understood, so a refused line leaves the queue
        // as it was.
        session.mediation.QueueLoad(format->mediation, end);
        return true;
    }
    FakeAdNetworkSdk::LoadEnd end;
    end.outcome = isFilled ? FakeAdNetworkSdk::LoadEnd::Outcome::Filled : FakeAdNetworkSdk::LoadEnd::Outcome::Failed;
    end.frames = frames;
    if (args.size() == 3) {
        // The ad network takes its code as a number where the mediation takes a name. The bounds
        // keep it well within an int, which makes the cast below lossless; with no third word the
        // default in LoadEnd stays.
        auto code = Session::ParseInt(args[2], -1000000, 1000000, error);
        if (!code) return false;
        end.code = static_cast<int>(*code);
    }
    session.adNetwork.QueueLoad(format->network, end);
    return true;
}

// ad frames N: the SDKs' starts and loads answer N frames after they are asked.
bool AnswerFrames(Session& session, const std::vector<std::string>& args, std::string& error) {
    if (!Session::WantArgs(args, 1, error)) return false;
    auto frames = Session::ParseInt(args[0], 0, 3600, error);
    if (!frames) return false;
    // Kept for the loads that Next queues later. The same count then goes to the starts of both
    // fakes and to the standard load end of their six formats, so that queued and unqueued loads
    // agree.
    session.adFrames = static_cast<int>(*frames);
    session.adNetwork.initialiseFrames = session.adFrames;
    session.mediation.initialiseFrames = session.adFrames;
    for (auto* f : {&session.adNetwork.appOpen, &session.adNetwork.interstitial, &session.adNetwork.banner})
        f->standard.frames = session.adFrames;
    for (auto* f : {&session.mediation.interstitial, &session.mediation.rewarded, &session.mediation.banner})
        f->standard.frames = session.adFrames;
    return true;
}

// The flag is the inverse of the word: `ad hold on` clears isAutoClose on both fakes and leaves
// the closing to `ad close`.
bool Hold(Session& session, const std::vector<std::string>& args, std::string& error) {
    if (!Session::WantArgs(args, 1, error)) return false;
    if (args[0] != "on" && args[0] != "off") {
        error = "expected on or off, got \"" + args[0] + "\"";
        return false;
    }
    session.adNetwork.isAutoClose = session.mediation.isAutoClose = args[0] == "off";
    return true;
}

// Asks the mediation first and the ad network second, the order that FailDisplay, Paid and
// ShownName also follow. They must agree, or a command would act on another advertisement than the
// one `print ads` names.
bool Close(Session& session, const std::vector<std::string>& args, std::string& error) {
    if (!Session::WantArgs(args, 1, error)) return false;
    if (args[0] != "earned" && args[0] != "unearned") {
        error = "expected earned or unearned, got \"" + args[0] + "\"";
        return false;
    }
    if (session.mediation.showing) {
        session.mediation.Close(args[0] == "earned");
    } else if (session.adNetwork.IsShowing()) {
        // This call takes no reward, so the earned or unearned word is demanded and checked but
        // has no effect here.
        session.adNetwork.Close();
    } else {
        error = kNothingShown;
        return false;
    }
    return true;
}

// Fails the advertisement already on screen, unlike `ad next`, which decides the end of a load.
// With nothing showing it returns false, which stops the script.
bool FailDisplay(Session& session, const std::vector<std::string>& args, std::string& error) {
    if (!Session::WantArgs(args, 0, error)) return false;
    if (session.mediation.showing) {
        session.mediation.FailDisplay(MediationErrorCode::DisplayFailed);
    } else if (session.adNetwork.IsShowing()) {
        session.adNetwork.FailToOpen(1);
    } else {
        error = kNothingShown;
        return false;
    }
    return true;
}

// Does not choose a fake as Close does: once either of them shows something, both are told of the
// click.
bool Click(Session& session, const std::vector<std::string>& args, std::string& error) {
    if (!Session::WantArgs(args, 0, error)) return false;
    if (!session.mediation.showing && !session.adNetwork.IsShowing()) {
        error = kNothingShown;
        return false;
    }
    session.mediation.Click();
    session.adNetwork.Click();
    return true;
}

// ad paid VALUE: a paid impression of the advertisement on screen, or of the mediation banner.
bool Paid(Session& session, const std::vector<std::string>& args, std::string& error) {
    if (!Session::WantArgs(args, 1, error)) return false;
    double value = 0;
    auto [end, failure] = std::from_chars(args[0].data(), args[0].data() + args[0].size(), value);
    // from_chars stops at the first character it cannot use, so the end of the word must have been
    // reached too: `0.01x` yields 0.01 and is still refused.
    if (failure != std::errc() || end != args[0].data() + args[0].size()) {
        error = "expected a value in currency units, got \"" + args[0] + "\"";
        return false;
    }
    if (session.mediation.showing) {
        session.mediation.PayRevenue(*session.mediation.showing, value);
    } else if (session.adNetwork.IsShowing()) {
        // The ad network is paid in whole millionths of a unit: 0.0125 becomes 12500. Rounding
        // keeps a product that lands just under a whole number from losing one, as a bare cast
        // would.
        session.adNetwork.Pay(static_cast<std::int64_t>(std::llround(value * 1e6)));
    } else {
        session.mediation.PayRevenue(MediationFormat::Banner, value);
    }
    return true;
}

// The ad network tells only that something is showing, so its kind is read from the newest entry
// of shows. That entry must exist by the time IsShowing is true, as back() on an empty vector is
// undefined.
const char* ShownName(const Session& session) {
    if (const auto& shown = session.mediation.showing)
        return *shown == MediationFormat::Rewarded ? "rewarded" : "interstitial";
    if (session.adNetwork.IsShowing())
        return session.adNetwork.shows.back().kind == FakeAdNetworkSdk::Kind::AppOpen ? "app-open"
                                                                                      : "admob-interstitial";
    return "none";
}

const char* Bit(bool value) { return value ? "1" : "0"; }

// What is on screen comes from the fakes, but readiness comes from the controllers, as the game
// itself judges it. Both controllers must therefore exist before the line can be built.
bool PrintAds(Session& session, const std::vector<std::string>& args, std::string& error) {
    if (!Session::WantArgs(args, 0, error)) return false;
    const MaxController* max = MaxController::instance;
    const AdmobController* admob = AdmobController::instance;
    if (!max || !admob) {
        error = kNotLoaded;
        return false;
    }
    session.Answer(std::string("ads showing ") + ShownName(session) + " banner " +
                   Bit(session.mediation.isBannerShown) + " collapsible " + Bit(session.adNetwork.IsBannerOnScreen()) +
                   " ready interstitial " + Bit(max->IsInterstitialAvailable()) + " rewarded " +
                   Bit(max->IsRewardVideoAvailable()) + " admob-interstitial " + Bit(admob->IsInterAdsReady()) +
                   " app-open " + Bit(admob->IsAppOpenAdAvailable()));
    return true;
}

// To the hundredth of a second.
std::string Seconds(double seconds) {
    char digits[32];
    // Rounding first keeps the shortest form short: 12.3456 becomes 1235 / 100 and prints as
    // 12.35, while 30 prints as 30. to_chars writes no terminating null, so the string is built
    // from the two pointers.
    return std::string(digits, std::to_chars(digits, digits + sizeof digits, std::round(seconds * 100) / 100).ptr);
}

// Takes a float on purpose: to_chars then gives the fewest digits that read back as the same
// float. Widened to double, 0.1f would print as 0.10000000149011612.
std::string Shortest(float value) {
    char digits[32];
    return std::string(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

bool PrintTimers(Session& session, const std::vector<std::string>& args, std::string& error) {
    if (!Session::WantArgs(args, 0, error)) return false;
    const BridgeController* bridge = BridgeController::instance;
    if (!bridge) {
        error = kNotLoaded;
        return false;
    }
    const eng::Time& time = session.world.time;
    // The two elapsed times run on different clocks, since-interstitial on realtimeSinceStartup
    // and idle on time.time, so each stamp must be subtracted from its own. At real time 95.5 a
    // stamp of 60.25 prints 35.25. The revenue is read straight from the store, as 0 when the key
    // is absent.
    session.Answer(
        "ad-timers since-interstitial " + Seconds(time.realtimeSinceStartup - bridge->lastTimeShowAd) + " spacing " +
        Seconds(bridge->TimeShowAds.Get()) + " idle " + Seconds(time.time - bridge->lastTimeShowAdIngame) +
        " idle-after " + Seconds(bridge->TimeShowAdsIngame.Get()) + " first-shown " + Bit(bridge->startShow) +
        " resume-from-ads " + Bit(bridge->resumeFromAds) + " paused " + Bit(bridge->IsFullScreenAdShowing()) +
        " revenue " + Shortest(session.store.GetFloat("TaichiTroasCache", 0)));
    return true;
}

// The first line tells how many show lines follow: two from the mediation and one from the ad
// network give `ad-shows 3`. Printing clears nothing, so a later print repeats the earlier shows.
bool PrintShows(Session& session, const std::vector<std::string>& args, std::string& error) {
    if (!Session::WantArgs(args, 0, error)) return false;
    const std::size_t total = session.mediation.shows.size() + session.adNetwork.shows.size();
    // The mediation's, then the ad network's, each in the order shown.
    session.Answer("ad-shows " + std::to_string(total));
    // An empty placement prints as a dash, so the field is never missing from the line.
    for (const auto& shown : session.mediation.shows)
        session.Answer(std::string("show ") +
                       (shown.format == MediationFormat::Rewarded ? "rewarded" : "interstitial") + " placement " +
                       (shown.placement.empty() ? "-" : shown.placement));
    for (const auto& shown : session.adNetwork.shows)
        session.Answer(std::string("show ") +
                       (shown.kind == FakeAdNetworkSdk::Kind::AppOpen ? "app-open" : "admob-interstitial"));
    return true;
}

}  // namespace

// Handlers receive only the words after the name, so args[0] in Next is the format. The usage
// strings are plain text: a change to the arguments has to be made in the handler as well.
void AddAdCommands(CommandRegistry& registry) {
    registry.Add({"ad next", std::string("ad next ") + kFormatWords + " fill|fail [CODE]", Next});
    registry.Add({"ad frames", "ad frames N", AnswerFrames});
    registry.Add({"ad hold", "ad hold on|off", Hold});
    registry.Add({"ad close", "ad close earned|unearned", Close});
    registry.Add({"ad fail-display", "ad fail-display", FailDisplay});
    registry.Add({"ad click", "ad click", Click});
    registry.Add({"ad paid", "ad paid VALUE", Paid});
    registry.Add({"print ads", "print ads", PrintAds});
    registry.Add({"print ad-timers", "print ad-timers", PrintTimers});
    registry.Add({"print ad-shows", "print ad-shows", PrintShows});
}
