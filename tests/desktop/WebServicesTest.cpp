// WebServicesTest.cpp: web requests against a small local server and local files, and opening addresses.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "desktop/OpenAddress.h"
#include "desktop/WebClient.h"
#include "tests/desktop/DesktopFixture.h"
#include "tests/desktop/LocalServer.h"

namespace desktoptest {
namespace {

// The answers of the web client's checks, by path.
LocalServer TestServer() {
    // The two redirects are written out whole because they carry a Location header and no body;
    // Content-Length: 0 tells the client that the reply ends at the blank line. A path outside
    // this table, such as /missing, is expected to answer 404 with the body "nope".
    return LocalServer(
        {{"/ok", LocalServer::Reply("200 OK", "hello")},
         {"/big", LocalServer::Reply("200 OK", std::string(5000, 'x'))},
         {"/to-ok", "HTTP/1.1 302 Found\r\nLocation: /ok\r\nContent-Length: 0\r\n\r\n"},
         {"/to-file", "HTTP/1.1 302 Found\r\nLocation: file:///etc/hostname\r\nContent-Length: 0\r\n\r\n"},
         {"/busy", LocalServer::Reply("429 Too Many Requests", "later", "Retry-After: 120\r\n")}});
}

// Polls as a frame loop would until every request has answered (or a few seconds have gone).
void PollUntilDone(desktop::WebClient& client) {
    // The steady clock cannot be set back or forward, so the limit holds. A request that hangs
    // ends the loop after ten seconds and then fails in the caller's own checks instead of
    // stalling the whole run.
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (client.Pending() > 0 && std::chrono::steady_clock::now() < give_up) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

TEST(WebClient, AnswersComeBetweenFramesAndOnlyA2xxWithTheWholeBodyCountsAsOk) {
    LocalServer server = TestServer();
    desktop::WebClient client;
    // The limit lies between the 5 bytes of "hello" and the 5000 of /big, so only /big runs into
    // it. The error for it is expected to quote this number.
    client.maxBytes = 1000;
    // An empty body or error means that the text is not compared, though a failed case must still
    // give some error. Status 0 stands for a request that never got an HTTP answer, as with the
    // port where nothing listens.
    struct Case {
        std::string url;
        bool ok;
        long status;
        std::string body, error;
    } cases[] = {
        {server.Url("/ok"), true, 200, "hello", ""},         {server.Url("/to-ok"), true, 200, "hello", ""},
        {server.Url("/missing"), false, 404, "nope", "404"}, {server.Url("/big"), false, 200, "", "longer than 1000"},
        {server.Url("/to-file"), false, 302, "", ""},  // a redirect may not leave the web
        {server.Url("/busy"), false, 429, "later", "429"},   {"http://127.0.0.1:1/nothing-listens", false, 0, "", ""},
    };
    // Both lists get their full size before the first request, since the callbacks write into them
    // by index and in whatever order the answers come.
    std::vector<WebResponse> answers(std::size(cases));
    std::vector<int> calls(std::size(cases));
    // The index is captured by value because the loop has moved on by the time an answer comes;
    // everything else is captured by reference and so must outlive the polling. An id other than 0
    // means that the request was accepted, even one that will fail later.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_NE(client.Get(cases[i].url, [&, i](const WebResponse& r) { answers[i] = r, ++calls[i]; }), 0);
    // Poll has not been called yet, so even an answer that is already there must still be held
    // back.
    EXPECT_EQ(calls, std::vector<int>(std::size(cases), 0)) << "an answer came before any frame";
    PollUntilDone(client);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(calls[i], 1) << c.url;
        EXPECT_EQ(answers[i].ok, c.ok) << c.url << ": " << answers[i].error;
        EXPECT_EQ(answers[i].status, c.status) << c.url;
        if (!c.body.empty()) {
            EXPECT_EQ(answers[i].body, c.body) << c.url;
        }
        if (!c.ok) {
            EXPECT_FALSE(answers[i].error.empty()) << c.url;
        }
        if (!c.error.empty()) {
            EXPECT_NE(answers[i].error.find(c.error), std::string::npos) << answers[i].error;
        }
        // Only the 429 reply carries Retry-After: 120; without that header the field stays 0.
        EXPECT_EQ(answers[i].retryAfterSeconds, c.status == 429 ? 120 : 0) << c.url;
    }
}

TEST(WebClient, FilesAreReadOnlyWhereAskedForAndOtherSchemesNever) {
    TempDir dir;
    // The temporary stream closes at the end of this statement, so the contents are on disk before
    // the client reads them.
    std::ofstream(dir.File("remote.json")) << R"({"android_x": 1})";
    desktop::WebClient client;
    std::string url = "file://" + dir.File("remote.json");
    WebResponse asked, unasked, ftp;
    // The last argument is what permits a file address. The same address without it is refused
    // just below with id 0.
    client.Get(
        url, [&](const WebResponse& r) { asked = r; }, true);
    EXPECT_EQ(client.Get(url, [&](const WebResponse& r) { unasked = r; }), 0);
    // The flag is given here too, which shows that it opens up files and no further scheme. The
    // refusal still reaches the callback with an error text, although the id is 0.
    EXPECT_EQ(client.Get(
                  "ftp://127.0.0.1/x", [&](const WebResponse& r) { ftp = r; }, true),
              0);
    PollUntilDone(client);
    EXPECT_TRUE(asked.ok) << asked.error;
    EXPECT_EQ(asked.body, R"({"android_x": 1})");
    EXPECT_FALSE(unasked.ok);
    EXPECT_FALSE(ftp.ok);
    EXPECT_NE(ftp.error.find("not an address"), std::string::npos);
}

TEST(WebClient, ACancelledRequestNeverAnswers) {
    LocalServer server = TestServer();
    desktop::WebClient client;
    // The callbacks add different amounts so that the sum tells who answered: 10 is the second
    // request alone, 11 would be both, and 1 the cancelled one alone.
    int calls = 0;
    int id = client.Get(server.Url("/ok"), [&](const WebResponse&) { ++calls; });
    client.Get(server.Url("/ok"), [&](const WebResponse&) { calls += 10; });
    // No Poll has run since the request was made, so its answer cannot have been delivered before
    // the cancel.
    client.Cancel(id);
    PollUntilDone(client);
    EXPECT_EQ(calls, 10);
}

TEST(OpenAddress, OnlyWebAndMailAddressesAreHandedOn) {
    // The scheme is matched whatever its case, and must be followed by something. Spaces and line
    // breaks are refused anywhere in the address, and text starting with a dash is refused because
    // a command would read it as an option.
    struct Case {
        const char* url;
        bool openable;
    } cases[] = {
        {"https://example.org/app?id=a.b.c", true},
        {"HTTP://example.org", true},
        {"mailto:team@example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"-o/tmp/x", false},
        {"https://exa mple.org", false},
        {"https://example.org/\n", false},
        {"https://", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(desktop::IsOpenableAddress(c.url), c.openable) << c.url;
}

TEST(OpenAddress, TheOpenerGetsTheAddressAsItsOneArgumentWithNoShellBetween) {
    TempDir dir;
    std::string opener = dir.File("opener.sh"), seen = dir.File("seen.txt"), trap = dir.File("ran");
    // The script writes its argument count and first argument to a .part file and then renames it.
    // The rename shows the file only once it is complete, so the waiting loop below can't read
    // half a line.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << seen << ".part' && mv '" << seen
                          << ".part' '" << seen << "'\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    // In a shell, the $(…) would run: ${IFS} stands for the space an address may not hold.
    const std::string url = "https://example.org/a?b=1;x&c=$(touch${IFS}" + trap + ")";
    std::string error;
    ASSERT_TRUE(desktop::OpenAddress(url, error, opener)) << error;
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The opener may still be running when OpenAddress returns, so its result is awaited here,
    // with a time limit.
    while (!std::filesystem::exists(seen) && std::chrono::steady_clock::now() < give_up)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::ifstream in(seen);
    std::string line;
    std::getline(in, line);
    // The 1 is the script's argument count. The address must arrive unchanged, with its ; & and $(
    // ) still in it; a shell would have split it or run the touch, leaving the trap file.
    EXPECT_EQ(line, "1|" + url);
    EXPECT_FALSE(std::filesystem::exists(trap));
    EXPECT_FALSE(desktop::OpenAddress("file:///etc/passwd", error, opener));
}

}  // namespace
}  // namespace desktoptest
