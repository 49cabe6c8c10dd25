// RemoteSettingsTest.cpp: the desktop's remote-configuration service against a local web server, a local file and
// the bundled settings, and the system's name look-ups.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "desktop/DesktopRemoteConfig.h"
#include "desktop/SystemNameLookup.h"
#include "desktop/WebClient.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "tests/desktop/DesktopFixture.h"
#include "tests/desktop/LocalServer.h"

namespace desktoptest {
namespace {

// Frames as the host runs them, each polling the web client and then running what was posted, until `done`.
template <class Done>
void FramesUntil(desktop::WebClient& web, eng::MainThreadQueue& mainThread, Done done) {
    // The steady clock is unaffected by changes to the system time. Nothing is returned when the
    // ten seconds run out, so callers have to check their own condition afterwards.
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < giveUp) {
        // Polling comes first so that whatever a finished request posts can run in the same round.
        web.Poll();
        mainThread.RunPosted();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// `end` starts as Cancelled, which no test here expects, so a fetch that never answered cannot
// pass for Completed or Faulted.
struct Fetched {
    int answers = 0;
    FetchTaskEnd end = FetchTaskEnd::Cancelled;
};

// Runs one fetch to its end and checks that the answer comes later through the queue, once, and
// never inside Fetch, where a caller might not be ready for it.
Fetched FetchFrom(desktop::DesktopRemoteConfig& remote, desktop::WebClient& web, eng::MainThreadQueue& mainThread) {
    Fetched fetched;
    remote.Fetch([&](FetchTaskEnd end) { fetched.end = end, ++fetched.answers; });
    EXPECT_EQ(fetched.answers, 0) << "an answer within the call";
    FramesUntil(web, mainThread, [&] { return fetched.answers > 0; });
    // The wait stops after the first round that brings an answer, so a higher count means that two
    // came in that same round.
    EXPECT_EQ(fetched.answers, 1);
    return fetched;
}

// Activation needs no polling, as it only puts already fetched values in force. Its callback must
// wait for the queue and then come in a single run of it.
void ActivateNow(desktop::DesktopRemoteConfig& remote, eng::MainThreadQueue& mainThread) {
    bool activated = false;
    remote.Activate([&] { activated = true; });
    EXPECT_FALSE(activated);
    mainThread.RunPosted();
    EXPECT_TRUE(activated);
}

TEST(DesktopRemoteConfig, ValuesFromTheServerAreTextsAndInForceOnlyOnceActivated) {
    // One value of each kind: a text, a number, a boolean, an object and a null, to show how each
    // reads back as text.
    LocalServer server(
        {{"/remote.json", LocalServer::Reply("200 OK", R"({"android_levelAllowADS": "2.9", "android_countShowAOA": 3,
                             "android_showAdsIngame": true, "android_iconUrls": {"a.b": ["https://x/i.png"]},
                             "android_gone": null})")}});
    desktop::WebClient web;
    eng::MainThreadQueue mainThread;
    desktop::DesktopRemoteConfig remote(web, mainThread, server.Url("/remote.json"));
    // Starts as a failure so that Available can only have come from the callback.
    DependencyStatus status = DependencyStatus::UnavailableOther;
    remote.CheckDependencies([&](DependencyStatus s) { status = s; });
    mainThread.RunPosted();
    EXPECT_EQ(status, DependencyStatus::Available);
    EXPECT_EQ(remote.LastStatus(), LastFetchStatus::Pending);
    EXPECT_EQ(FetchFrom(remote, web, mainThread).end, FetchTaskEnd::Completed);
    EXPECT_EQ(remote.LastStatus(), LastFetchStatus::Success);
    // An empty text is what GetValue gives for a key with no value in force, so this shows that
    // the fetch alone changes nothing.
    EXPECT_EQ(remote.GetValue("android_levelAllowADS"), "") << "fetched, but not yet activated";
    ActivateNow(remote, mainThread);
    EXPECT_EQ(remote.GetValue("android_levelAllowADS"), "2.9");
    EXPECT_EQ(remote.GetValue("android_countShowAOA"), "3");
    EXPECT_EQ(remote.GetValue("android_showAdsIngame"), "true");
    // An object comes back as compact JSON: the space after the colon in the reply is gone.
    EXPECT_EQ(remote.GetValue("android_iconUrls"), R"({"a.b":["https://x/i.png"]})");
    // A null reads the same as a key that was never sent.
    EXPECT_EQ(remote.GetValue("android_gone"), "");
}

TEST(DesktopRemoteConfig, AFailedOrThrottledFetchChangesNothing) {
    // "/list" is valid JSON but an array where an object is needed, and "/broken" stops before its
    // value. "/missing" in the cases below has no reply set at all.
    LocalServer server({{"/good.json", LocalServer::Reply("200 OK", R"({"android_firstTime": "0"})")},
                        {"/busy", LocalServer::Reply("429 Too Many Requests", "", "Retry-After: 600\r\n")},
                        {"/list", LocalServer::Reply("200 OK", R"(["android_firstTime"])")},
                        {"/broken", LocalServer::Reply("200 OK", R"({"android_firstTime": )")}});
    const struct {
        std::string url;
        LastFetchStatus status;
    } cases[] = {
        {server.Url("/busy"), LastFetchStatus::FailureThrottled},
        {server.Url("/missing"), LastFetchStatus::FailureError},
        {server.Url("/list"), LastFetchStatus::FailureError},
        {server.Url("/broken"), LastFetchStatus::FailureError},
        {"http://127.0.0.1:1/nothing-listens", LastFetchStatus::FailureError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        eng::LogCapture log;
        desktop::WebClient web;
        eng::MainThreadQueue mainThread;
        // A good fetch goes first through the same client and queue. It proves that the key can be
        // read this way, so the empty value from `failing` later is due to its own fetch, and
        // shows that the two services share no values.
        desktop::DesktopRemoteConfig remote(web, mainThread, server.Url("/good.json"));
        FetchFrom(remote, web, mainThread);
        ActivateNow(remote, mainThread);
        ASSERT_EQ(remote.GetValue("android_firstTime"), "0");
        desktop::DesktopRemoteConfig failing(web, mainThread, c.url);
        EXPECT_EQ(FetchFrom(failing, web, mainThread).end, FetchTaskEnd::Faulted);
        EXPECT_EQ(failing.LastStatus(), c.status);
        // Both sides are truth values: for "/busy" the time is set and the status is throttled, so
        // false equals false; for the other cases the time must be empty.
        EXPECT_EQ(failing.ThrottledUntil().empty(), c.status != LastFetchStatus::FailureThrottled)
            << failing.ThrottledUntil();
        // Activation still has to call back when there is nothing to put in force.
        ActivateNow(failing, mainThread);
        EXPECT_EQ(failing.GetValue("android_firstTime"), "") << "nothing fetched, nothing in force";
    }
}

TEST(DesktopRemoteConfig, WithoutAnAddressTheBundledSettingsAndAFileAddressIsRead) {
    TempDir dir;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // service reads it.
    std::ofstream(dir.File("remote.json")) << R"({"android_timeRefreshBanner": "9"})";
    desktop::WebClient web;
    eng::MainThreadQueue mainThread;
    // The empty address stands for the bundled settings. Their refresh time is 15 and the file's
    // is 9, so the value tells which source was read.
    for (const std::string& url : {std::string(), "file://" + dir.File("remote.json")}) {
        desktop::DesktopRemoteConfig remote(web, mainThread, url);
        EXPECT_EQ(FetchFrom(remote, web, mainThread).end, FetchTaskEnd::Completed) << url;
        ActivateNow(remote, mainThread);
        EXPECT_EQ(remote.GetValue("android_timeRefreshBanner"), url.empty() ? "15" : "9");
        if (url.empty()) {
            EXPECT_EQ(remote.GetValue("android_timeIntersitialDefault"), "20");
            EXPECT_EQ(remote.GetValue("android_taichithreshold"), "0.02");
        }
    }
    // The scheme is neither a web nor a file address, and the dependency check alone must report
    // it, without a fetch. `status` starts as Available so that the callback has to change it.
    desktop::DesktopRemoteConfig elsewhere(web, mainThread, "ftp://example.org/remote.json");
    DependencyStatus status = DependencyStatus::Available;
    elsewhere.CheckDependencies([&](DependencyStatus s) { status = s; });
    mainThread.RunPosted();
    EXPECT_EQ(status, DependencyStatus::UnavailableOther);
}

TEST(SystemNameLookup, RealLookUpsAnswerOnTheMainThreadAndNotAfterTheServiceIsGone) {
    eng::MainThreadQueue mainThread;
    // Declared outside the block so that a late callback would still have a list to write to, and
    // the final count could show it.
    std::vector<LookupAnswer> answers;
    {
        desktop::SystemNameLookup lookup(mainThread);
        lookup.Resolve("localhost", [&](const LookupAnswer& a) { answers.push_back(a); });
        // The .invalid ending is reserved never to exist, so this look-up fails on any properly
        // set up system.
        lookup.Resolve("no-such-host.invalid", [&](const LookupAnswer& a) { answers.push_back(a); });
        EXPECT_TRUE(answers.empty()) << "an answer within the call";
        // These are real look-ups by the system, and a failing one can be slow, hence the longer
        // limit.
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (answers.size() < 2 && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            mainThread.RunPosted();
        }
        ASSERT_EQ(answers.size(), 2u);
        // The two may finish in either order, so they are told apart by their result. If both had
        // resolved, or neither, one of the two checks below would fail.
        const LookupAnswer& resolved = answers[0].isResolved ? answers[0] : answers[1];
        const LookupAnswer& failed = answers[0].isResolved ? answers[1] : answers[0];
        EXPECT_TRUE(resolved.isResolved);
        EXPECT_FALSE(failed.isResolved);
        EXPECT_FALSE(failed.error.empty());
        // Nothing runs the queue between this call and the end of the block, so the answer cannot
        // be delivered while the service still exists.
        lookup.Resolve("localhost", [&](const LookupAnswer& a) { answers.push_back(a); });
    }
    // Gives the abandoned look-up time to finish and post; the run of the queue after it would
    // then deliver any answer that was wrongly kept.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    mainThread.RunPosted();
    EXPECT_EQ(answers.size(), 2u) << "an answer reached a service that was gone";
}

}  // namespace
}  // namespace desktoptest
