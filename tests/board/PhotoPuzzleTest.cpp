// PhotoPuzzleTest.cpp: a photo from the camera or the gallery, framed in the cropper at a chosen board size and
// played as a picture board; cancelled and failed picks leave the game where it was.
#include <string>

#include "engine/Button.h"
#include "engine/Log.h"
#include "screens/ChoiceList.h"
#include "tests/board/PictureFixture.h"

// Plays the photo route from pick to board: a test asks for a picture, the fake camera or gallery
// answers with a path, the cropper opens on the loaded photo, and Confirm starts the board while
// Cancel leaves the old one. The picks are answered by hand, so a test can look at the state
// between request and answer.
struct PhotoPuzzle : PictureFixture {
    ImageCropper& Cropper() const { return *ImageCropper::instance; }

    // The base set-up runs first because it installs the fake pickers and builds the scene that
    // the rest of this method uses. One photo is wider than tall, the other taller than wide.
    void SetUp() override {
        PictureFixture::SetUp();
        gallery.pictures.files["/photos/beach.jpg"] = Picture(1200, 900);
        camera.pictures.files["/dcim/1.jpg"] = Picture(900, 1200);
        // Something to stay on: the numbers board the player came from.
        game->InitLevel({nullptr, 4, 4});
    }
    // The request stays pending until Answer delivers the path, which stands for the player's
    // choice.
    void PickFromGallery(const char* path = "/photos/beach.jpg") {
        game->PickImage(2048);
        gallery.Answer(path);
    }
    // Needs a picture level: on a numbers board pictureSource is null and must not be
    // dereferenced.
    float PictureRatio() const {
        const eng::Texture& picture = *game->currentLevelInfo.pictureSource;
        return static_cast<float>(picture.width) / static_cast<float>(picture.height);
    }
};

TEST_F(PhotoPuzzle, TheChosenSizeStartsAPictureBoardOfThatSizeWithAPictureOfItsRatio) {
    struct Case {
        int entry;  // -1: the list is not touched
        // Even entries are squares and odd ones a row taller, starting from 3 x 3: entry 5 gives 5
        // x 6, entry 16 gives 11 x 11. The untouched case follows 5 x 6 on purpose of order: it
        // gets 3 x 3 only if confirming also put the list back to its first entry.
        int col, row;
    } cases[] = {{5, 5, 6}, {-1, 3, 3}, {16, 11, 11}, {15, 10, 11}, {1, 3, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.entry));
        PickFromGallery();
        ASSERT_TRUE(Cropper().IsOpen());
        if (c.entry >= 0) Cropper().mDropDownColRow->SetValue(c.entry);
        Cropper().Confirm();
        EXPECT_FALSE(Cropper().IsOpen());
        EXPECT_EQ(game->Col(), c.col);
        EXPECT_EQ(game->Row(), c.row);
        ASSERT_TRUE(game->currentLevelInfo.pictureSource);
        // The width is a whole number of pixels, so the ratio may be off by up to one pixel over
        // the height. For 10 x 11 the exact width would be 818.18.
        EXPECT_NEAR(PictureRatio(), static_cast<float>(c.col) / c.row,
                    1.0f / game->currentLevelInfo.pictureSource->height);
        EXPECT_TRUE(TouchCtrll::instance->isStoreMode);
        EXPECT_FALSE(game->countDownRoutine.IsRunning()) << "a photo puzzle has no count-down";
        EXPECT_EQ(analytics.Property("make_level"), std::to_string(c.col * c.row));
        // The selection was the largest of its ratio, centred on the 1200 x 900 photo.
        const eng::Texture& picture = *game->currentLevelInfo.pictureSource;
        // Each board here is at most as wide as it is tall, so in a 4:3 photo the height is the
        // limit: 3 x 4 takes 675 x 900.
        EXPECT_EQ(picture.height, 900);
        const unsigned char* first = picture.pixels->data();
        // Picture() stores a pixel's column in red and green, so the first pixel tells where the
        // crop began. For 3 x 4 that is (1200 - 675) / 2 = 262.5, and the half-pixel tolerance
        // accepts either neighbour.
        EXPECT_NEAR(first[0] + 256 * first[1], (1200 - picture.width) / 2.0, 0.5) << "the crop's left edge";
        EXPECT_EQ(first[2], 0) << "the crop's top edge";
        // Cleared so that the next case has to set the mode itself.
        TouchCtrll::instance->isStoreMode = false;
    }
}

TEST_F(PhotoPuzzle, ClosingTheCropperReturnsItToTheFirstEntry) {
    PickFromGallery();
    Cropper().mDropDownColRow->SetValue(7);
    EXPECT_EQ(Cropper().col, 6);
    EXPECT_EQ(Cropper().row, 7);
    Cropper().Cancel();
    EXPECT_EQ(Cropper().col, 3);
    EXPECT_EQ(Cropper().row, 3);
    EXPECT_EQ(Cropper().mDropDownColRow->Value(), 0);
    EXPECT_EQ(game->Col(), 4) << "a cancelled crop leaves the board as it was";
    EXPECT_FALSE(game->currentLevelInfo.pictureSource);

    // The list is left alone this time, so the 3 x 3 board comes from the reset made by Cancel.
    PickFromGallery();
    EXPECT_FLOAT_EQ(Cropper().Selection().Ratio(), 1) << "the next crop starts square";
    Cropper().Confirm();
    EXPECT_EQ(game->Col(), 3);
    EXPECT_EQ(game->Row(), 3);
}

TEST_F(PhotoPuzzle, TheCameraTakesOnePhotoAtATime) {
    eng::LogCapture log;
    game->TakePhoto(2048);
    game->TakePhoto(2048);
    EXPECT_EQ(camera.requestCount, 1) << "a second request while the camera is busy is ignored";
    EXPECT_TRUE(log.Contains("Permission result: Granted"));
    camera.Answer("/dcim/1.jpg");
    EXPECT_TRUE(log.Contains("Image path: /dcim/1.jpg"));
    EXPECT_EQ(camera.pictures.lastMaxSize, 2048);
    ASSERT_TRUE(Cropper().IsOpen());
    Cropper().mDropDownColRow->SetValue(3);
    Cropper().Confirm();
    EXPECT_EQ(game->Col(), 4);
    EXPECT_EQ(game->Row(), 5);
    // The answer has ended the first request, so this one reaches the camera.
    game->TakePhoto(2048);
    EXPECT_EQ(camera.requestCount, 2);
}

TEST_F(PhotoPuzzle, CancelledAndUnloadablePicksLeaveTheGameWhereItWas) {
    struct Case {
        const char* name;
        std::optional<std::string> path;
        const char* logged;
    } cases[] = {
        {"cancelled", std::nullopt, nullptr},
        {"unloadable", std::string("/photos/broken.jpg"), "Couldn't load texture from /photos/broken.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case keeps a line logged by the previous one from satisfying the
        // checks.
        eng::LogCapture log;
        const std::vector<int> board = Map();
        game->PickImage(2048);
        EXPECT_EQ(gallery.lastMimeType, "image/*");
        gallery.Answer(c.path);
        // Only the prefix is checked, since a cancelled pick is logged too but has no path.
        EXPECT_TRUE(log.Contains("Image path: "));
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
        EXPECT_FALSE(Cropper().IsOpen());
        EXPECT_EQ(game->Col(), 4);
        EXPECT_EQ(Map(), board);
        EXPECT_FALSE(TouchCtrll::instance->isStoreMode);
        // The photo panel says why a picked file made no puzzle; a cancel needs no word.
        EXPECT_EQ(HomeCtrll::instance->textPhotoMessage->text,
                  c.logged ? "That picture cannot be used: it is damaged" : "");
    }
}

TEST_F(PhotoPuzzle, WithoutACameraThePhotoPanelSaysSoAndAsksNothing) {
    camera.hasCamera = false;
    game->TakePhoto(2048);
    EXPECT_EQ(camera.requestCount, 0);
    EXPECT_EQ(HomeCtrll::instance->textPhotoMessage->text, GameCtrll::kNoCameraMessage);
    HomeCtrll::instance->_click_Camera();
    EXPECT_EQ(HomeCtrll::instance->textPhotoMessage->text, "") << "the panel opens without an old word";
}

TEST_F(PhotoPuzzle, APictureInMemoryIsCroppedWithoutTheScreenChange) {
    HomeCtrll::instance->ActiveUI_GamePlay(false);
    // This overload takes the picture itself, so the cropper opens with no picker to answer.
    game->PickImage(Picture(300, 300));
    Cropper().mDropDownColRow->SetValue(4);
    Cropper().Confirm();
    EXPECT_EQ(game->Col(), 5);
    EXPECT_EQ(game->Row(), 5);
    EXPECT_FALSE(TouchCtrll::instance->isStoreMode);
    EXPECT_EQ(analytics.Property("make_level"), "") << "only a photo the player made counts as a made level";
}

TEST_F(PhotoPuzzle, ThePhotoPanelsGalleryButtonLeadsToThePlayScreenInPhotoMode) {
    HomeCtrll& home = *HomeCtrll::instance;
    home._click_Camera();
    ASSERT_TRUE(home.objUI_CameraOrStore->ActiveSelf());
    // Pressing the scene's own button also checks that it is wired to the gallery request.
    world->FindNode("ButtonGallery")->GetComponent<eng::Button>()->onClick.Invoke();
    ASSERT_TRUE(gallery.IsPending());
    gallery.Answer("/photos/beach.jpg");
    Cropper().mDropDownColRow->SetValue(2);
    Cropper().Confirm();
    EXPECT_FALSE(home.objUI_CameraOrStore->ActiveSelf());
    EXPECT_TRUE(home.objGamePlay->ActiveSelf());
    EXPECT_TRUE(TouchCtrll::instance->isStoreMode);
    EXPECT_EQ(game->Col(), 4);
    EXPECT_EQ(game->Row(), 4);
}
