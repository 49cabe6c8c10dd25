// PhotoHostTest.cpp: what the desktop host does for photo puzzles: a photo drawn in a UI image, the wheel
// reaching the game, a file dropped on the window handed on.
#include <gtest/gtest.h>

#include <vector>

#include "tests/desktop/DesktopFixture.h"

namespace desktoptest {
namespace {

// Records the wheel steps the game sees each frame.
struct WheelRecorder : eng::Component {
    float steps = 0;
    void Update() override { steps += GetWorld().input.WheelDelta(); }
};

// A photo of two pixels, red then blue, in a 400 x 200 image at (100, 100) of a 1080 x 1920 canvas.
void BuildPhoto(eng::World& world) {
    eng::Node& eye = world.CreateNode("Main Camera");
    eye.tag = "MainCamera";
    eye.AddComponent<eng::Camera>();
    eng::Node& canvas = world.CreateNode("Canvas");
    canvas.AddComponent<eng::Canvas>();
    canvas.AddComponent<eng::RectTransform>();
    eng::Node& node = world.CreateNode("Photo", &canvas);
    auto& rect = node.AddComponent<eng::RectTransform>();
    rect.AnchorAt({0, 0});
    rect.anchoredPosition = {100, 100};
    rect.sizeDelta = {400, 200};
    auto photo = std::make_shared<eng::Texture>();
    photo->width = 2;
    photo->height = 1;
    photo->pixels =
        std::make_shared<std::vector<unsigned char>>(std::vector<unsigned char>{255, 0, 0, 255, 0, 0, 255, 255});
    auto& image = node.AddComponent<eng::UiImage>();
    image.texture = photo;
    image.sprite = "not drawn";
    canvas.AddComponent<WheelRecorder>();
}

}  // namespace

TEST(PhotoHost, APhotoFillsItsImageAndTheWheelAndDroppedFilesReachTheGame) {
    RunningHost run(Headless(), BuildPhoto);
    std::vector<std::string> dropped;
    run.host->onFileDropped = [&dropped](const std::string& path) { dropped.push_back(path); };

    // Canvas units are half a window pixel; rows run down from the top of the 960-pixel window.
    Frame frame = DrawOneFrame(*run.host);
    EXPECT_TRUE(SameColor(frame.At(100, 959 - 100), {1, 0, 0, 1})) << Describe(frame.At(100, 859));
    EXPECT_TRUE(SameColor(frame.At(200, 959 - 100), {0, 0, 1, 1})) << Describe(frame.At(200, 859));

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    wheel.wheel.preciseY = 2;
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&wheel);
    SDL_Event drop{};
    drop.type = SDL_DROPFILE;
    drop.drop.file = SDL_strdup("/home/player/Pictures/cat.jpg");
    SDL_PushEvent(&drop);
    DrawOneFrame(*run.host);
    DrawOneFrame(*run.host);
    EXPECT_EQ(run.World().FindNode("Canvas")->GetComponent<WheelRecorder>()->steps, 2) << "once, not every frame";
    EXPECT_EQ(dropped, std::vector<std::string>{"/home/player/Pictures/cat.jpg"});
}

}  // namespace desktoptest
