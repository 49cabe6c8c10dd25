// StoreNoticeTest.cpp: the banner that says on screen why progress cannot be saved, and that it is saved again.
#include <gtest/gtest.h>

#include <filesystem>

#include "backends/GuardedStore.h"
#include "desktop/Storage.h"
#include "desktop/StoreNotice.h"
#include "engine/Log.h"
#include "tests/desktop/DesktopFixture.h"
#include "tests/support/SqliteLock.h"

namespace desktoptest {
namespace {

// A missing node or component gives "no notice" instead of an empty text, so a check for "" passes
// only when the banner exists and shows nothing.
std::string Shown(desktop::Host& host) {
    eng::Node* node = host.World().FindNode("StoreNotice");
    auto* notice = node ? node->GetComponent<desktop::StoreNotice>() : nullptr;
    return notice ? notice->Shown() : "no notice";
}

// Press and release each get a frame of their own, so the host runs once with the pointer down
// before it goes up.
void Click(desktop::Host& host, eng::Vec2 canvasPoint) {
    host.Router().PressAt(host.CanvasToScreen(canvasPoint));
    host.Frame();
    host.Router().ReleaseAt(host.CanvasToScreen(canvasPoint));
    host.Frame();
}

TEST(StoreNotice, APlayerIsToldWhyProgressCannotBeSavedAndWhenItIsSavedAgain) {
    TempDir dir;
    desktop::Options options = Headless();
    options.dataFolder = dir.File("data");
    std::filesystem::create_directories(options.dataFolder);
    const std::string path = desktop::StorePath(options.dataFolder);
    {
        std::string error;
        ASSERT_TRUE(SqliteStore::Open(path, error)) << error;
    }
    // SQLite's exclusive transaction keeps other connections from writing until it ends, so it
    // must be held before the host opens its store.
    auto lock = SqliteLock::Hold(path, "BEGIN EXCLUSIVE");
    ASSERT_TRUE(lock);
    eng::LogCapture log;
    desktop::Host host(options);
    std::string error;
    // Opening has to succeed even with the save file locked; the trouble is told by the banner,
    // not by a failed start.
    ASSERT_TRUE(host.Open(error)) << error;
    host.Start([&] {
        host.World().Scenes().Register(0, "Board", BuildBoard);
        host.World().Scenes().LoadNow(0);
    });
    host.Frame();
    EXPECT_EQ(Shown(host), host.Store().Message());
    EXPECT_NE(Shown(host).find("Progress cannot be saved: another program is using the save file"), std::string::npos)
        << Shown(host);
    // The banner's OK, at its lower right corner near the top of the screen, closes it.
    Click(host, {926, 1618});
    EXPECT_EQ(Shown(host), "");

    lock->Release();
    // Retry comes after the release, since the held lock would still block saving; the next frame
    // then lets the banner, closed above, show the new message.
    ASSERT_TRUE(host.Store().Retry());
    host.Frame();
    EXPECT_EQ(Shown(host), "Progress is saved again.");
}

TEST(StoreNotice, AStoreThatSavesShowsNothing) {
    RunningHost run(Headless());
    for (int i = 0; i < 3; ++i) run.host->Frame();
    EXPECT_EQ(Shown(*run.host), "");
}

}  // namespace
}  // namespace desktoptest
