// PicturesTest.cpp: the generated pictures: a catalogue of named pictures, the same pixels for the same request,
// sizes honoured, every picture clearly its own, structured rather than noisy, and cut into 11 × 12 pieces
// that can each be told apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "art/Pictures.h"
#include "tests/art/PictureMetrics.h"

using namespace arttest;

namespace {

// Large pictures are painted on several threads, as the game paints them; small ones always on one.
constexpr int kThreads = 4;

// Every picture at the size of an 11 × 12 board with 20-pixel pieces, painted once for all the tests.
const std::vector<eng::Texture>& BoardSized() {
    static const std::vector<eng::Texture> pictures = [] {
        std::vector<eng::Texture> out;
        for (int i = 0; i < art::PictureCount(); ++i) out.push_back(art::GeneratePicture(i, 220, 240, kThreads));
        return out;
    }();
    return pictures;
}

std::string Describe(int index) { return std::to_string(index) + " " + art::PictureName(index); }

TEST(Pictures, CatalogueHasAtLeastSixtyNamedPicturesInManyThemes) {
    ASSERT_GE(art::PictureCount(), 60);
    std::set<std::string> names, themes;
    for (int i = 0; i < art::PictureCount(); ++i) {
        EXPECT_FALSE(art::PictureName(i).empty()) << i;
        EXPECT_FALSE(art::PictureTheme(i).empty()) << i;
        names.insert(art::PictureName(i));
        themes.insert(art::PictureTheme(i));
    }
    EXPECT_EQ(int(names.size()), art::PictureCount()) << "picture names repeat";
    EXPECT_GE(themes.size(), 10u);
    EXPECT_EQ(art::PictureName(-1), "");
    // An index out of range still gives a picture: the catalogue wraps round.
    int last = art::PictureCount() - 1;
    EXPECT_TRUE(*art::GeneratePicture(-1, 30, 30, kThreads).pixels ==
                *art::GeneratePicture(last, 30, 30, kThreads).pixels);
    EXPECT_TRUE(*art::GeneratePicture(last + 1, 30, 30, kThreads).pixels ==
                *art::GeneratePicture(0, 30, 30, kThreads).pixels);
    EXPECT_EQ(art::PictureName(art::PictureCount()), "");
    EXPECT_EQ(art::PictureTheme(art::PictureCount()), "");
}

TEST(Pictures, SameIndexAndSizeGiveTheSamePixels) {
    // Small pictures are painted on one thread, large ones on several: both must be repeatable, and painting
    // another picture in between must not change anything.
    for (int i = 0; i < art::PictureCount(); ++i) {
        eng::Texture first = art::GeneratePicture(i, 66, 72, kThreads);
        art::GeneratePicture((i + 1) % art::PictureCount(), 50, 50, kThreads);
        eng::Texture again = art::GeneratePicture(i, 66, 72, kThreads);
        EXPECT_TRUE(*first.pixels == *again.pixels) << Describe(i);
    }
    for (int i : {0, 6, 17, 22, 32, 54, 59}) {
        eng::Texture a = art::GeneratePicture(i, 400, 440, kThreads), b = art::GeneratePicture(i, 400, 440, kThreads);
        EXPECT_TRUE(*a.pixels == *b.pixels) << Describe(i);
    }
}

TEST(Pictures, OneThreadPaintsThePixelsThatManyPaint) {
    // A build without threads paints every picture on one: one picture of each theme, large enough to be shared
    // out, and a strip of fewer rows than threads.
    std::set<std::string> themes;
    for (int i = 0; i < art::PictureCount(); ++i) {
        if (!themes.insert(art::PictureTheme(i)).second) continue;
        const eng::Texture alone = art::GeneratePicture(i, 200, 180, 1);
        for (int threads : {0, 2, 3, 8})
            EXPECT_TRUE(*art::GeneratePicture(i, 200, 180, threads).pixels == *alone.pixels)
                << Describe(i) << " on " << threads << " threads";
        EXPECT_TRUE(*art::GeneratePicture(i, 1000, 36, 50).pixels == *art::GeneratePicture(i, 1000, 36, 1).pixels)
            << Describe(i) << " in a strip";
    }
    EXPECT_GE(themes.size(), 10u);
}

TEST(Pictures, SizesAndAspectsAreHonoured) {
    struct Case {
        int width, height, wantWidth, wantHeight;
    };
    const Case cases[] = {
        {1100, 1200, 1100, 1200},  // an 11 × 12 board
        {200, 220, 200, 220},      // a menu thumbnail
        {300, 300, 300, 300},      // a square board
        {330, 250, 330, 250},      // wider than tall
        {1, 1, 1, 1},
        {0, -3, 1, 1},  // nonsense sizes become one pixel
    };
    for (const Case& c : cases) {
        for (int index : {0, 30, art::PictureCount() - 1}) {
            eng::Texture t = art::GeneratePicture(index, c.width, c.height, kThreads);
            ASSERT_EQ(t.width, c.wantWidth);
            ASSERT_EQ(t.height, c.wantHeight);
            ASSERT_TRUE(t.pixels);
            ASSERT_EQ(t.pixels->size(), size_t(c.wantWidth) * size_t(c.wantHeight) * 4);
            EXPECT_EQ(t.name, art::PictureName(index));
            bool opaque = true;
            for (size_t k = 3; k < t.pixels->size(); k += 4) opaque &= (*t.pixels)[k] == 255;
            EXPECT_TRUE(opaque) << c.width << "x" << c.height << " picture " << index;
        }
    }
}

TEST(Pictures, EveryPictureDiffersClearlyFromEveryOther) {
    const auto& pictures = BoardSized();
    std::vector<std::vector<float>> coarse;
    for (const auto& t : pictures) coarse.push_back(BlockMeans(t, 0, 0, t.width, t.height, 11, 12));
    for (size_t a = 0; a < coarse.size(); ++a) {
        for (size_t b = a + 1; b < coarse.size(); ++b) {
            // 0.04 is an average of 10 levels of 255 in every channel of every block.
            EXPECT_GT(MeanAbsDifference(coarse[a], coarse[b]), 0.04f)
                << Describe(int(a)) << " looks like " << Describe(int(b));
        }
    }
}

TEST(Pictures, PicturesHaveStructureAndContrastAtBothBoardAspects) {
    for (int i = 0; i < art::PictureCount(); ++i) {
        const eng::Texture square = art::GeneratePicture(i, 240, 240, kThreads);
        for (const eng::Texture* t : {&BoardSized()[size_t(i)], &square}) {
            // Noise would score near 1: neighbouring pixels as different as any two pixels.
            EXPECT_LT(NeighbourRatio(*t), 0.4f) << Describe(i) << " at " << t->width << "x" << t->height;
            EXPECT_GT(LuminanceSpread(*t), 0.08f)
                << Describe(i) << " is nearly flat at " << t->width << "x" << t->height;
        }
    }
}

TEST(Pictures, APictureKeepsItsCompositionFromSquareToPortrait) {
    // The square and the slightly portrait versions of a picture resemble each other more than any other
    // picture: the composition is the same, only the frame differs.
    const auto& portrait = BoardSized();
    std::vector<std::vector<float>> portraitBlocks;
    for (const auto& t : portrait) portraitBlocks.push_back(BlockMeans(t, 0, 0, t.width, t.height, 6, 6));
    for (int i = 0; i < art::PictureCount(); ++i) {
        eng::Texture square = art::GeneratePicture(i, 240, 240, kThreads);
        std::vector<float> blocks = BlockMeans(square, 0, 0, 240, 240, 6, 6);
        float own = MeanAbsDifference(blocks, portraitBlocks[size_t(i)]);
        for (int j = 0; j < art::PictureCount(); ++j) {
            if (j == i) continue;
            EXPECT_LT(own, MeanAbsDifference(blocks, portraitBlocks[size_t(j)]))
                << "square " << Describe(i) << " is closer to " << Describe(j);
        }
    }
}

TEST(Pictures, AThumbnailShowsTheSamePictureAsTheBoard) {
    // The menu's thumbnail and the board's picture are painted at very different sizes; averaged over the same
    // blocks they must agree closely, or the player would not recognise the level they picked.
    for (int i = 0; i < art::PictureCount(); ++i) {
        eng::Texture thumb = art::GeneratePicture(i, 110, 120, kThreads);
        std::vector<float> small = BlockMeans(thumb, 0, 0, 110, 120, 11, 12);
        std::vector<float> large = BlockMeans(BoardSized()[size_t(i)], 0, 0, 220, 240, 11, 12);
        EXPECT_LT(MeanAbsDifference(small, large), 0.02f) << Describe(i);
    }
}

TEST(Pictures, EveryPieceOfAnElevenByTwelveCutCanBeToldApart) {
    const int cols = 11, rows = 12, piece = 20;
    for (int i = 0; i < art::PictureCount(); ++i) {
        const eng::Texture& t = BoardSized()[size_t(i)];
        std::vector<std::vector<float>> pieces;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) pieces.push_back(BlockMeans(t, c * piece, r * piece, piece, piece, 4, 4));
        }
        int ambiguous = 0;
        float closest = 1;
        int closestA = 0, closestB = 0;
        for (size_t a = 0; a < pieces.size(); ++a) {
            float nearest = 1;
            for (size_t b = 0; b < pieces.size(); ++b) {
                if (a == b) continue;
                float d = MeanAbsDifference(pieces[a], pieces[b]);
                nearest = std::min(nearest, d);
                if (d < closest) closest = d, closestA = int(a), closestB = int(b);
            }
            // One level of 255 on average: pieces this close can only be placed by their numbers.
            if (nearest < 0.004f) ++ambiguous;
        }
        EXPECT_GT(closest, 0.001f) << Describe(i) << ": pieces " << closestA << " and " << closestB << " are the same";
        EXPECT_LE(ambiguous, cols * rows / 10) << Describe(i) << ": too many pieces look like another";
    }
}

}  // namespace
