// CropSelectionTest.cpp: the cropper's board sizes and the ratio-locked selection: where it starts, how it moves,
// resizes and zooms without leaving the picture, and the pixels it crops.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "screens/CropSelection.h"
#include "screens/ImageCropper.h"

namespace {

// Checks the size list, the selection's geometry and the copying of pixels without a running
// screen. Reset gives a selection its picture and ratio, and must come before it is moved, zoomed
// or dragged; Pixels then turns it into whole pixels. This helper holds the rule that those steps
// must keep: the rectangle lies inside the picture and has the locked ratio. The small tolerances
// allow for float rounding at the right and bottom edges.
void ExpectInside(const CropSelection& s, int width, int height) {
    const CropRect& r = s.Rect();
    EXPECT_GE(r.x, 0);
    EXPECT_GE(r.y, 0);
    EXPECT_LE(r.x + r.width, width + 1e-3);
    EXPECT_LE(r.y + r.height, height + 1e-3);
    EXPECT_NEAR(r.width / r.height, s.Ratio(), 1e-4);
}

}  // namespace

TEST(CropSizes, EntryTwoKIsSquareAndTwoKPlusOneOneRowTaller) {
    const BoardSize expected[] = {{3, 3}, {3, 4}, {4, 4}, {4, 5}, {5, 5},  {5, 6},   {6, 6},   {6, 7},  {7, 7},
                                  {7, 8}, {8, 8}, {8, 9}, {9, 9}, {9, 10}, {10, 10}, {10, 11}, {11, 11}};
    // The lengths must agree before the loop, which indexes the expected sizes by entry number.
    ASSERT_EQ(std::size(expected), std::size_t(ImageCropper::kSizeCount));
    for (int i = 0; i < ImageCropper::kSizeCount; ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        ASSERT_TRUE(ImageCropper::SizeOfEntry(i));
        EXPECT_EQ(*ImageCropper::SizeOfEntry(i), expected[i]);
        // The lookup must also work backwards: entry 9 is 7 x 8, and 7 x 8 is entry 9.
        EXPECT_EQ(ImageCropper::EntryOfSize(expected[i].col, expected[i].row), i);
    }
    for (int beyond : {-1, 17, 40}) EXPECT_FALSE(ImageCropper::SizeOfEntry(beyond)) << beyond;
    EXPECT_FALSE(ImageCropper::EntryOfSize(4, 3));
    // 11 x 12 would be entry 17 by the same pattern, one past the last, so it has no entry.
    EXPECT_FALSE(ImageCropper::EntryOfSize(11, 12));
}

// The tighter side sets the size and the rest is split evenly. At 5 / 6 a height of 900 gives a
// width of 750, leaving 450 and so x = 225; at 0.75 a width of 600 gives a height of 800 and y =
// 200.
TEST(CropSelection, StartsAsTheLargestCentredSelectionOfItsRatio) {
    struct Case {
        int width, height;
        float ratio;
        CropRect expected;
    } cases[] = {
        {1200, 900, 1, {150, 0, 900, 900}},
        {900, 1200, 1, {0, 150, 900, 900}},
        {1200, 900, 5 / 6.0f, {225, 0, 750, 900}},
        {600, 1200, 0.75f, {0, 200, 600, 800}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " at " + std::to_string(c.ratio));
        CropSelection s;
        s.Reset(c.width, c.height, c.ratio);
        EXPECT_NEAR(s.Rect().x, c.expected.x, 1e-3);
        EXPECT_NEAR(s.Rect().y, c.expected.y, 1e-3);
        EXPECT_NEAR(s.Rect().width, c.expected.width, 1e-3);
        EXPECT_NEAR(s.Rect().height, c.expected.height, 1e-3);
    }
}

TEST(CropSelection, MovesResizesAndZoomsWithinThePictureKeepingItsRatio) {
    CropSelection s;
    s.Reset(1000, 800, 1);
    // The start is an 800 square at x = 100. Halved about its centre at 500, 400 it becomes a 400
    // square at 300, 200.
    s.Zoom(0.5f);
    EXPECT_NEAR(s.Rect().width, 400, 1e-3);
    EXPECT_NEAR(s.Rect().x, 300, 1e-3) << "zoom keeps the centre";
    s.Move({-1000, 50});
    EXPECT_EQ(s.Rect().x, 0) << "stops at the left edge";
    EXPECT_NEAR(s.Rect().y, 250, 1e-3);
    s.Move({0, 5000});
    EXPECT_NEAR(s.Rect().y, 400, 1e-3) << "stops at the bottom edge";

    s.SetRatio(0.8f);  // 4 x 5
    ExpectInside(s, 1000, 800);
    EXPECT_NEAR(s.Rect().height, 800, 1e-3) << "a new ratio takes the largest selection that fits";

    s.Zoom(0.5f);
    const float x = s.Rect().x, y = s.Rect().y;
    // A sideways drag adds its 100 to the width of 320, and the height follows the ratio, from 400
    // to 525.
    s.DragCorner({100, 0});
    EXPECT_NEAR(s.Rect().width, 420, 1e-3);
    EXPECT_EQ(s.Rect().x, x) << "the opposite corner stays";
    EXPECT_EQ(s.Rect().y, y);
    // A purely vertical drag grows the selection too. With the top fixed at 200, the bottom edge
    // allows a height of 600.
    s.DragCorner({0, 10000});
    ExpectInside(s, 1000, 800);
    EXPECT_NEAR(s.Rect().y + s.Rect().height, 800, 1e-3) << "grows until it meets an edge";
    s.DragCorner({-100000, 0});
    EXPECT_NEAR(s.Rect().width, CropSelection::kMinSide, 1e-3) << "shrinks no further than the smallest size";
    s.Zoom(100);
    ExpectInside(s, 1000, 800);
    // A negative factor has no meaning as a size, yet the selection must still come out inside the
    // picture and at its ratio.
    s.Zoom(-1);
    ExpectInside(s, 1000, 800);
}

TEST(CropSelection, CropsWholePixelsAtTheRatioOfEveryBoardSize) {
    for (auto [width, height] : {std::pair{997, 1333}, std::pair{1333, 997}, std::pair{31, 29}}) {
        for (int i = 0; i < ImageCropper::kSizeCount; ++i) {
            const BoardSize size = *ImageCropper::SizeOfEntry(i);
            SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height) + ", board " +
                         std::to_string(size.col) + " x " + std::to_string(size.row));
            CropSelection s;
            // The cast keeps the division in floats; as integers 3 / 4 would give 0.
            s.Reset(width, height, static_cast<float>(size.col) / size.row);
            s.Zoom(0.73f);
            // Pushing the selection into the far corner puts its edges where rounding to whole
            // pixels could step outside the picture.
            s.Move({1e6f, 1e6f});
            const PixelRect p = s.Pixels();
            EXPECT_GE(p.x, 0);
            EXPECT_GE(p.y, 0);
            EXPECT_LE(p.x + p.width, width);
            EXPECT_LE(p.y + p.height, height);
            // Multiplying crosswise avoids a division: the difference is 0 at the exact ratio, and
            // one pixel too many in width adds the number of rows. For 3 x 4, 30 x 40 gives 0 and
            // 31 x 40 gives 4, the limit.
            EXPECT_LE(std::abs(p.width * size.row - p.height * size.col), std::max(size.col, size.row))
                << p.width << " x " << p.height << ": more than a pixel from the ratio";
        }
    }
}

TEST(CropPicture, CopiesTheRegionAndRefusesOneOutsideThePicture) {
    eng::Texture picture;
    picture.width = 4;
    picture.height = 3;
    auto bytes = std::make_shared<std::vector<unsigned char>>();
    // The red byte of each pixel is its index, counted row by row, so the result shows where a
    // pixel came from. Column 1 of row 1 is 1 * 4 + 1 = 5.
    for (int k = 0; k < 12; ++k) bytes->insert(bytes->end(), {static_cast<unsigned char>(k), 0, 0, 255});
    picture.pixels = bytes;
    eng::TexturePtr cropped = CropPicture(picture, {1, 1, 2, 2});
    ASSERT_TRUE(cropped);
    EXPECT_EQ(cropped->width, 2);
    EXPECT_EQ(cropped->height, 2);
    std::vector<int> reds;
    for (int k = 0; k < 4; ++k) reds.push_back((*cropped->pixels)[k * 4]);
    EXPECT_EQ(reds, (std::vector<int>{5, 6, 9, 10}));
    // The four regions run past the right edge (3 + 2 > 4), past the bottom (2 + 2 > 3), start
    // left of the picture, and have no width.
    for (PixelRect outside :
         {PixelRect{3, 0, 2, 1}, PixelRect{0, 2, 1, 2}, PixelRect{-1, 0, 1, 1}, PixelRect{0, 0, 0, 1}})
        EXPECT_FALSE(CropPicture(picture, outside))
            << outside.x << "," << outside.y << " " << outside.width << "x" << outside.height;
}
