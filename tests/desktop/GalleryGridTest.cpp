// GalleryGridTest.cpp: the desktop gallery's grid: a cell a file of the pictures folder, its thumbnail decoded off
// the frame and handed over later, a file that cannot be shown saying why, and a press on a cell choosing it.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "desktop/DesktopPhotos.h"
#include "desktop/ThumbnailLoader.h"
#include "engine/MainThreadQueue.h"
#include "engine/Node.h"
#include "engine/UiGraphics.h"
#include "engine/UiTree.h"
#include "tests/desktop/DesktopFixture.h"

namespace desktoptest {
namespace {

// One flat colour is enough, since the tests look only at the size of the decoded picture.
void WritePng(const std::string& path, int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 120, 40, 255));
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
}

TEST(GalleryGrid, ThumbnailsComeOffTheFrameAndACellChoosesItsFile) {
    RunningHost run(Headless());
    TempDir folder;
    // One file for each case: larger than a thumbnail, smaller than one, and not a picture. The
    // checks below expect the cells in the order of the names, 0 to 2.
    WritePng(folder.File("a-wide.png"), 1600, 900);
    WritePng(folder.File("b-small.png"), 40, 30);
    std::ofstream(folder.File("c-broken.png"), std::ios::binary) << "not a picture at all";
    eng::Node& node = run.World().CreateNode("DesktopPhotos");
    auto& photos = node.AddComponent<desktop::DesktopPhotos>();
    run.host->Frame();
    photos.gallery.folder = std::filesystem::path(folder.File("a-wide.png")).parent_path();
    // The outer optional tells whether the callback has run at all; the inner one is its answer,
    // which may hold no path.
    std::optional<std::optional<std::string>> answer;
    photos.gallery.PickPicture([&answer](std::optional<std::string> path) { answer = std::move(path); }, "", "image/*");

    auto thumbnail = [&run](int cell) {
        return run.World()
            .FindNode("GalleryFile" + std::to_string(cell))
            ->Find("Thumbnail")
            ->GetComponent<eng::UiImage>();
    };
    ASSERT_TRUE(run.World().FindNode("GalleryFile2"));
    EXPECT_FALSE(run.World().FindNode("GalleryFile3")) << "one cell a picture file";
    // No frame has run since PickPicture, so the cells exist but their pictures may not.
    EXPECT_FALSE(thumbnail(0)->texture) << "a thumbnail decoded in the frame that showed the grid";
    // Frames must keep running here because the decoded pictures are handed over on the main
    // thread. At most 400 rounds of 5 ms, about two seconds of sleep, before the test gives up.
    for (int wait = 0; wait < 400 && photos.PendingThumbnails() > 0; ++wait) {
        run.host->Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(photos.PendingThumbnails(), 0) << "the thumbnails never came";
    ASSERT_TRUE(thumbnail(0)->texture);
    // The picture is 1600 by 900, so its width is the longer side and is brought down to the
    // thumbnail size.
    EXPECT_EQ(thumbnail(0)->texture->width, desktop::DesktopPhotos::kThumbnailSize) << "decoded at thumbnail size";
    ASSERT_TRUE(thumbnail(1)->texture);
    EXPECT_EQ(thumbnail(1)->texture->width, 40) << "a small one keeps its size";
    // The broken file also counts as finished, or the wait above would not have reached 0; its
    // cell shows a reason in place of a picture.
    EXPECT_FALSE(thumbnail(2)->texture);
    const std::string why = thumbnail(2)->GetNode().Find("Why")->GetComponent<eng::UiText>()->text;
    EXPECT_EQ(why, "c-broken.png is not a PNG or JPEG picture");

    const std::optional<eng::Vec2> at = eng::PressPointOf(run.World(), "GalleryFile1");
    ASSERT_TRUE(at);
    // Press and release fall in separate frames, as they do for a player's tap.
    run.host->Router().PressAt(*at);
    run.host->Frame();
    run.host->Router().ReleaseAt(*at);
    run.host->Frame();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, folder.File("b-small.png"));
    // One more frame lets the closed grid leave the world before it is looked for.
    run.host->Frame();
    EXPECT_FALSE(run.World().FindNode("Gallery")) << "the grid closes with the choice";
}

// Answers come only through the main thread's queue, and a cancel (or the loader's end) drops those not yet run.
TEST(ThumbnailLoader, AnswersRunOnTheMainThreadAndACancelDropsThem) {
    TempDir folder;
    WritePng(folder.File("a.png"), 300, 200);
    // The queue is declared outside the loader's block so that it outlives the loader and can
    // still be run afterwards.
    eng::MainThreadQueue queue;
    int answers = 0;
    {
        desktop::ThumbnailLoader loader(queue);
        for (int i = 0; i < 3; ++i)
            loader.Load(folder.File("a.png"), 64, [&answers](eng::TexturePtr picture, const std::string&) {
                // Adds 1 only for a picture 64 wide, scaled from 300, so a failed load does not
                // pass for an answer.
                answers += picture && picture->width == 64;
            });
        // Waits for the first answer to be posted without running it. The other two loads may
        // still be under way, so the cancel has to deal with both kinds.
        for (int wait = 0; wait < 400 && queue.IsEmpty(); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_EQ(answers, 0) << "an answer ran off the main thread";
        loader.Cancel();
        EXPECT_EQ(loader.Pending(), 0);
        // Whatever was posted before the cancel is run now and must do nothing.
        queue.RunPosted();
        EXPECT_EQ(answers, 0) << "a cancelled answer ran";
        // A cancel does not end the loader: a later load is answered as usual, and exactly once.
        loader.Load(folder.File("a.png"), 64, [&answers](eng::TexturePtr picture, const std::string&) {
            answers += picture && picture->width == 64;
        });
        for (int wait = 0; wait < 400 && loader.Pending() > 0; ++wait) {
            queue.RunPosted();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_EQ(answers, 1);
        // Adds 10 instead of 1, so a late answer would give 11 and could not be mistaken for the
        // earlier one.
        loader.Load(folder.File("a.png"), 64, [&answers](eng::TexturePtr, const std::string&) { answers += 10; });
        for (int wait = 0; wait < 400 && queue.IsEmpty(); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The loader was destroyed with an answer already waiting in the queue; running it must not
    // reach the callback.
    queue.RunPosted();
    EXPECT_EQ(answers, 1) << "an answer ran after its loader had gone";
}

}  // namespace
}  // namespace desktoptest
