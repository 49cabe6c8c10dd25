// PictureFileTest.cpp: loading picked picture files: good PNG and JPEG files scaled to the size asked for, and
// every kind of bad file refused with a reason before it costs memory.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#define SDL_DISABLE_IMMINTRIN_H
#include <SDL.h>
#include <SDL_image.h>

#include "backends/DesktopPickers.h"
#include "backends/ImageHeader.h"
#include "backends/PictureFile.h"
#include "engine/Log.h"
#include "tests/support/TempFolder.h"

namespace {

// A picture file written by SDL_image: red across, green down.
void WritePicture(const std::string& path, int width, int height, bool jpeg) {
    // The format names a packed 32-bit value from its high byte down, so on a little-endian
    // machine the bytes lie in memory as red, green, blue, alpha, the order written below.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    ASSERT_TRUE(surface);
    auto* pixels = static_cast<unsigned char*>(surface->pixels);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Rows are stepped by pitch, not width * 4, because a surface may pad its rows.
            unsigned char* p = pixels + y * surface->pitch + x * 4;
            // The ramps start at 0 and stop just short of 255: in a picture 800 wide the last
            // column gets 799 * 255 / 800 = 254.
            p[0] = static_cast<unsigned char>(x * 255 / width), p[1] = static_cast<unsigned char>(y * 255 / height);
            p[2] = 90, p[3] = 255;
        }
    ASSERT_EQ(jpeg ? IMG_SaveJPG(surface, path.c_str(), 90) : IMG_SavePNG(surface, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
}

std::vector<unsigned char> Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const std::string& path, const std::vector<unsigned char>& bytes) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes it,
    // so the file is complete when the caller goes on to load it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Overwrites four bytes in place, highest first, as PNG stores its numbers: 100000 becomes 00 01
// 86 a0. The vector is not grown, so at + 3 must already be inside it.
void PutBig32(std::vector<unsigned char>& bytes, std::size_t at, unsigned long v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<unsigned char>(v >> (24 - 8 * i));
}

}  // namespace

// GoogleTest builds a new fixture for each test, so the tests here do not share one TempFolder
// object.
struct PictureFile : ::testing::Test {
    TempFolder folder;
};

TEST_F(PictureFile, GoodFilesLoadScaledDownToTheLargestSideAsked) {
    // The larger side is brought down to maxSize and the other follows in proportion: 800 x 600 at
    // 400 is halved, 600 x 900 at 300 is divided by three. A picture already below the limit keeps
    // its size, as 120 x 90 does at 2048.
    struct Case {
        const char* name;
        int width, height;
        bool jpeg;
        int maxSize;
        int expectedWidth, expectedHeight;
    } cases[] = {
        {"wide.png", 800, 600, false, 400, 400, 300},
        {"tall.jpg", 600, 900, true, 300, 200, 300},
        {"small.png", 120, 90, false, 2048, 120, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WritePicture(folder.File(c.name), c.width, c.height, c.jpeg);
        std::string error;
        eng::TexturePtr picture = desktop::LoadPictureFile(folder.File(c.name), c.maxSize, error);
        ASSERT_TRUE(picture) << error;
        EXPECT_EQ(picture->width, c.expectedWidth);
        EXPECT_EQ(picture->height, c.expectedHeight);
        ASSERT_EQ(picture->pixels->size(), std::size_t(c.expectedWidth) * c.expectedHeight * 4);
        // Bytes are red, green, blue, alpha, row 0 at the top: the bottom-right pixel is red and green.
        const unsigned char* last = picture->pixels->data() + picture->pixels->size() - 4;
        // The bounds are loose because JPEG and scaling both shift colours a little. High green in
        // the last pixel together with low green in the first also shows that the rows are not
        // upside down.
        EXPECT_GT(last[0], 200);
        EXPECT_GT(last[1], 200);
        EXPECT_LT(picture->pixels->data()[1], 40);
        EXPECT_EQ(last[3], 255);
    }
}

TEST_F(PictureFile, BadFilesAreRefusedWithAReason) {
    WritePicture(folder.File("good.png"), 64, 48, false);
    WritePicture(folder.File("good.jpg"), 64, 48, true);
    const std::vector<unsigned char> png = Bytes(folder.File("good.png")), jpg = Bytes(folder.File("good.jpg"));

    Write(folder.File("text.png"), {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'});
    Write(folder.File("empty.png"), {});
    // Half of the file still holds the whole PNG header, so the size reads well and the failure
    // has to come from decoding.
    Write(folder.File("truncated.png"), std::vector<unsigned char>(png.begin(), png.begin() + png.size() / 2));
    Write(folder.File("header-only.jpg"), std::vector<unsigned char>(jpg.begin(), jpg.begin() + 40));
    std::vector<unsigned char> zero = png, huge = png;
    // In a PNG the width is at byte 16 and the height at 20, after the 8-byte signature and the
    // length and name of the first chunk. The chunk's checksum is not updated, so the reasons
    // expected below can only come from a size check made ahead of decoding.
    PutBig32(zero, 16, 0);
    PutBig32(huge, 16, 100000), PutBig32(huge, 20, 100000);
    Write(folder.File("zero.png"), zero);
    Write(folder.File("huge.png"), huge);
    // A JPEG whose frame claims 60000 x 60000 pixels.
    std::vector<unsigned char> hugeJpg = jpg;
    // Looks for the baseline frame marker ff c0, starting after the two-byte start of image.
    // Behind the marker come two bytes of length and one of precision, then the height at + 5 and
    // the width at + 7; ea 60 is 60000. The loop bound keeps at + 8 inside the file.
    for (std::size_t at = 2; at + 9 < hugeJpg.size(); ++at)
        if (hugeJpg[at] == 0xff && hugeJpg[at + 1] == 0xc0) {
            hugeJpg[at + 5] = hugeJpg[at + 7] = 0xea, hugeJpg[at + 6] = hugeJpg[at + 8] = 0x60;
            break;
        }
    Write(folder.File("huge.jpg"), hugeJpg);

    struct Case {
        const char* name;
        const char* reason;
    } cases[] = {
        {"missing.png", "there is no file"},
        {"text.png", "is not a PNG or JPEG picture"},
        {"empty.png", "is empty"},
        {"truncated.png", "cannot be decoded"},
        {"zero.png", "has no pixels"},
        {"huge.png", "is too large to load (100000 x 100000)"},
        {"huge.jpg", "is too large to load (60000 x 60000)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(desktop::LoadPictureFile(folder.File(c.name), 2048, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // A JPEG cut off after its header decodes to grey or is refused, but never crashes.
    std::string error;
    desktop::LoadPictureFile(folder.File("header-only.jpg"), 2048, error);

    // A file larger than the cap is refused before it is read.
    std::string capped;
    // The same file is readable under the default limits, so the cap of 100 bytes is what refuses
    // it here.
    EXPECT_FALSE(desktop::LoadPictureFile(folder.File("good.png"), 2048, capped, {.maxFileBytes = 100}));
    EXPECT_NE(capped.find("is larger than"), std::string::npos) << capped;

    // The picker's loader logs the reason.
    eng::LogCapture log;
    // This loader has no error argument, so the reason is looked for in the log; the capture has
    // to exist before the call.
    desktop::DesktopPictureFiles files;
    EXPECT_FALSE(files.LoadPicture(folder.File("text.png"), 2048, {}));
    EXPECT_TRUE(log.Contains("is not a PNG or JPEG picture"));
}

TEST(ImageHeader, ReadsTheSizeOfPngAndJpegAndNothingElse) {
    // Just the 24 bytes up to the end of the height: 00 00 02 00 is 512 and 00 00 01 2c is 300.
    const unsigned char png[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                                   'I',  'H', 'D', 'R', 0,    0,    2,    0,    0, 0, 1, 44};
    auto header = desktop::ReadImageHeader(png, sizeof png);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->kind, desktop::ImageKind::Png);
    EXPECT_EQ(header->width, 512);
    EXPECT_EQ(header->height, 300);
    EXPECT_FALSE(desktop::ReadImageHeader(png, 20)) << "cut before the height";

    // Start of image, an APP0 segment of 4 bytes, then a progressive frame of 640 x 480.
    const unsigned char jpg[] = {0xff, 0xd8, 0xff, 0xe0, 0, 4, 'J', 'F', 0xff, 0xc2, 0, 11, 8, 0x01, 0xe0, 0x02, 0x80};
    // A segment's length counts its own two bytes, so the APP0 length of 4 covers only two more
    // and the next marker follows at once. A frame gives height before width: 01 e0 is 480, 02 80
    // is 640.
    header = desktop::ReadImageHeader(jpg, sizeof jpg);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->kind, desktop::ImageKind::Jpeg);
    EXPECT_EQ(header->width, 640);
    EXPECT_EQ(header->height, 480);
    // The scan marker ff da comes before any frame, so there is no size to report.
    const unsigned char noFrame[] = {0xff, 0xd8, 0xff, 0xda, 0, 4, 1, 2};
    EXPECT_FALSE(desktop::ReadImageHeader(noFrame, sizeof noFrame));
    // A length of 0 is impossible, as the field itself takes two bytes. The header is refused even
    // though a frame marker follows.
    const unsigned char badLength[] = {0xff, 0xd8, 0xff, 0xe0, 0, 0, 0xff, 0xc0};
    EXPECT_FALSE(desktop::ReadImageHeader(badLength, sizeof badLength));
    EXPECT_FALSE(desktop::ReadImageHeader(nullptr, 0));
}

TEST(DesktopPickers, TheGalleryListsPicturesAndTakesAGivenOrDroppedFile) {
    TempFolder folder;
    // Each file holds a single byte that is no picture, so the listing must go by name alone. The
    // upper-case extension counts; the hidden file, the text file and the folder named like a
    // picture do not.
    for (const char* name : {"b.JPG", "a.png", ".hidden.png", "notes.txt", "c.jpeg"}) Write(folder.File(name), {1});
    std::filesystem::create_directory(folder.Path() / "sub.png");
    std::vector<std::string> names;
    for (const auto& path : desktop::ListPictureFiles(folder.Path())) names.push_back(path.filename().string());
    // Folders are iterated in no particular order, so this comparison holds only if the list comes
    // back sorted.
    EXPECT_EQ(names, (std::vector<std::string>{"a.png", "b.JPG", "c.jpeg"}));

    desktop::DesktopGallery gallery;
    gallery.folder = folder.Path();
    std::vector<std::string> shown;
    gallery.showList = [&shown](const std::vector<std::filesystem::path>& files) {
        for (const auto& f : files) shown.push_back(f.filename().string());
    };
    std::vector<std::optional<std::string>> answers;
    auto record = [&answers](std::optional<std::string> path) { answers.push_back(std::move(path)); };

    // The given path answers the first pick and is used up by it, which is why the second pick has
    // to show the list.
    gallery.SetNextPath("/given/photo.png");
    gallery.PickPicture(record, "", "image/*");
    EXPECT_TRUE(shown.empty()) << "a given file needs no list";
    gallery.PickPicture(record, "", "image/*");
    // Names pile up in shown over all calls, so three means the list has been shown exactly once
    // so far.
    EXPECT_EQ(shown.size(), 3u);
    gallery.OnFileDropped("/dropped/photo.jpg");
    gallery.PickPicture(record, "", "image/*");
    // Choosing nothing still answers the waiting pick, with an empty optional. It also shows that
    // the dropped path was spent on the pick before and not kept for this one.
    gallery.Choose(std::nullopt);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0], "/given/photo.png");
    EXPECT_EQ(answers[1], "/dropped/photo.jpg") << "a drop answers the list that waits";
    EXPECT_EQ(answers[2], std::nullopt);

    desktop::DesktopCamera camera;
    eng::LogCapture log;
    bool answered = false;
    // The flag turns true only if the callback runs and brings no path, so a callback that is
    // never called fails the test too.
    camera.TakePicture([&answered](std::optional<std::string> path) { answered = !path; }, 2048, {}, {});
    EXPECT_TRUE(answered) << "no camera: no path";
    EXPECT_TRUE(log.Contains("no camera"));
    EXPECT_FALSE(camera.HasCamera());

    // A file that cannot be used is refused in words for the player: its name, not its folders.
    EXPECT_FALSE(gallery.LoadPicture(folder.File("notes.txt"), 2048, {}));
    // The whole text is compared, so a message with the folder in it would fail.
    EXPECT_EQ(gallery.lastError, "notes.txt is not a PNG or JPEG picture");
}
