// CropScreenTest.cpp: the crop screen of the game scene under the pointer: dragging the selection frame moves
// it, dragging its handle resizes it, the wheel zooms it, and the size list locks its ratio.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Button.h"
#include "engine/KeyValueStore.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "scenes/GameApp.h"
#include "screens/ChoiceList.h"
#include "screens/ImageCropper.h"

namespace {

eng::TexturePtr Picture(int width, int height) {
    auto texture = std::make_shared<eng::Texture>();
    texture->width = width;
    texture->height = height;
    texture->pixels = std::make_shared<std::vector<unsigned char>>(std::size_t(width) * height * 4, 200);
    return texture;
}

}  // namespace

struct CropScreen : ::testing::Test {
    eng::MemoryStore store;
    std::unique_ptr<eng::World> world;
    std::unique_ptr<GameApp> app;
    ImageCropper* cropper = nullptr;

    void SetUp() override {
        world = std::make_unique<eng::World>(store);
        app = std::make_unique<GameApp>(*world, GameServices{});
        StartOptions start;
        start.isLoadingSkipped = true;
        app->Start(start);
        Frame();
        cropper = ImageCropper::instance;
        ASSERT_TRUE(cropper);
        cropper->Show(Picture(1000, 800), nullptr, CropSettings{});
        Frame();
    }
    void Frame() { world->Tick(1.0 / 60); }
    eng::Vec2 ScreenCentreOf(const char* name) const {
        eng::Rect r = world->FindNode(name)->GetComponent<eng::RectTransform>()->ScreenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // A press, a drag of `by` screen pixels over several frames, and the release.
    void Drag(eng::Vec2 from, eng::Vec2 by) {
        world->input.MovePointer(from);
        world->input.PressPointer(from);
        Frame();
        for (int step = 1; step <= 4; ++step) {
            world->input.MovePointer({from.x + by.x * step / 4, from.y + by.y * step / 4});
            Frame();
        }
        world->input.ReleasePointer({from.x + by.x, from.y + by.y});
        Frame();
    }
    // Picture pixels per screen pixel: the 1000 pixels of the picture span the picture image's width.
    float Scale() const {
        return 1000 / world->FindNode("Picture")->GetComponent<eng::RectTransform>()->ScreenRect().width;
    }
};

TEST_F(CropScreen, DraggingTheFrameMovesTheSelectionAndTheHandleResizesIt) {
    cropper->Wheel(-7);  // a smaller selection, with room to move
    Frame();
    const CropRect before = cropper->Selection().Rect();
    Drag(ScreenCentreOf("Selection"), {-60, 40});  // left and up on the screen
    const float k = Scale();
    EXPECT_NEAR(cropper->Selection().Rect().x, before.x - 60 * k, 1);
    EXPECT_NEAR(cropper->Selection().Rect().y, before.y - 40 * k, 1) << "up on the screen is up in the picture";
    EXPECT_NEAR(cropper->Selection().Rect().width, before.width, 1e-3);

    const CropRect moved = cropper->Selection().Rect();
    Drag(ScreenCentreOf("Handle"), {50, 0});
    EXPECT_NEAR(cropper->Selection().Rect().width, moved.width + 50 * k, 1);
    EXPECT_EQ(cropper->Selection().Rect().x, moved.x);
    EXPECT_NEAR(cropper->Selection().Rect().width, cropper->Selection().Rect().height, 1e-3);

    // The frame follows the selection on the screen.
    const eng::Vec2 frame = world->FindNode("Selection")->GetComponent<eng::RectTransform>()->sizeDelta;
    EXPECT_NEAR(frame.x / frame.y, 1, 1e-4);
}

TEST_F(CropScreen, TheWheelZoomsAndTheSizeListLocksTheRatio) {
    const float full = cropper->Selection().Rect().width;
    world->input.ScrollWheel(-2);
    Frame();
    EXPECT_NEAR(cropper->Selection().Rect().width, full / 1.21f, 0.5f);
    world->input.ScrollWheel(5);
    Frame();
    EXPECT_NEAR(cropper->Selection().Rect().width, full, 1e-3) << "never beyond the picture";

    world->FindNode("Caption")->GetComponent<eng::Button>()->onClick.Invoke();
    EXPECT_TRUE(cropper->mDropDownColRow->IsOpen());
    // Every entry lies inside the open list, the last row too.
    const eng::Rect list = world->FindNode("List")->GetComponent<eng::RectTransform>()->CanvasRect();
    for (int k = 0; k < ImageCropper::kSizeCount; ++k) {
        const eng::Rect entry =
            world->FindNode("Entry" + std::to_string(k))->GetComponent<eng::RectTransform>()->CanvasRect();
        EXPECT_EQ(entry.Intersect(list), entry) << "entry " << k << " hangs out of the list";
    }
    world->FindNode("Entry9")->GetComponent<eng::Button>()->onClick.Invoke();
    EXPECT_FALSE(cropper->mDropDownColRow->IsOpen());
    EXPECT_EQ(cropper->col, 7);
    EXPECT_EQ(cropper->row, 8);
    EXPECT_NEAR(cropper->Selection().Ratio(), 7 / 8.0f, 1e-6);
    cropper->ChangeColRow(17);
    EXPECT_EQ(cropper->col, 7) << "an entry beyond the list changes nothing";
}
