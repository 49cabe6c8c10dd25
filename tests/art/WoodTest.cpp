// WoodTest.cpp: the wood textures: repeatable, sized as asked, with grain running along the tile, a bevel lit
// from the upper left, a distinct tone for tiles in place, a darker frame and a dark table.
#include <gtest/gtest.h>

#include "art/Wood.h"
#include "tests/art/PictureMetrics.h"

using namespace arttest;

namespace {

float Luminance(const eng::Texture& t, int x0, int y0, int w, int h) {
    std::vector<float> m = BlockMeans(t, x0, y0, w, h, 1, 1);
    return 0.3f * m[0] + 0.59f * m[1] + 0.11f * m[2];
}

float MeanLuminance(const eng::Texture& t) { return Luminance(t, 0, 0, t.width, t.height); }

// Mean difference between neighbours along x and along y in the middle of a texture.
void Gradients(const eng::Texture& t, float& alongX, float& alongY) {
    double gx = 0, gy = 0;
    for (int y = t.height / 4; y < t.height * 3 / 4; ++y) {
        for (int x = t.width / 4; x < t.width * 3 / 4; ++x) {
            gx += std::fabs(Channel(t, x + 1, y, 1) - Channel(t, x, y, 1));
            gy += std::fabs(Channel(t, x, y + 1, 1) - Channel(t, x, y, 1));
        }
    }
    alongX = float(gx), alongY = float(gy);
}

TEST(Wood, TexturesAreRepeatableAndSizedAsAsked) {
    struct Case {
        const char* what;
        eng::Texture (*make)(int, int);
        int width, height;
    };
    const Case cases[] = {
        {"tile", [](int w, int) { return art::GenerateWoodTile(w, 4, false); }, 128, 128},
        {"tile in place", [](int w, int) { return art::GenerateWoodTile(w, 4, true); }, 96, 96},
        {"tiny tile", [](int w, int) { return art::GenerateWoodTile(w, 0, false); }, 1, 1},
        {"frame", [](int w, int h) { return art::GenerateWoodFrame(w, h, 40); }, 700, 760},
        {"background", [](int w, int h) { return art::GenerateBackground(w, h); }, 540, 960},
    };
    for (const Case& c : cases) {
        eng::Texture a = c.make(c.width, c.height), b = c.make(c.width, c.height);
        ASSERT_EQ(a.width, c.width) << c.what;
        ASSERT_EQ(a.height, c.height) << c.what;
        ASSERT_EQ(a.pixels->size(), size_t(c.width) * size_t(c.height) * 4) << c.what;
        EXPECT_TRUE(*a.pixels == *b.pixels) << c.what;
    }
}

TEST(Wood, TileGrainRunsAcrossTheTileAndVariantsAreOtherCuts) {
    eng::Texture tile = art::GenerateWoodTile(256, 1, false), other = art::GenerateWoodTile(256, 2, false);
    float alongX, alongY;
    Gradients(tile, alongX, alongY);
    // The grain lies along x: the wood changes much faster across it than along it.
    EXPECT_GT(alongY, alongX * 2.0f);
    EXPECT_GT(alongY / float(128 * 128), 0.004f) << "no visible grain";
    EXPECT_FALSE(*tile.pixels == *other.pixels);
    // Another cut of the same wood: the pattern moves, the tone stays.
    EXPECT_NEAR(MeanLuminance(tile), MeanLuminance(other), 0.05f);
}

TEST(Wood, TileBevelIsLitFromTheUpperLeft) {
    for (int variant = 0; variant < 4; ++variant) {
        eng::Texture t = art::GenerateWoodTile(200, variant, false);
        float top = Luminance(t, 40, 2, 120, 8), left = Luminance(t, 2, 40, 8, 120);
        float bottom = Luminance(t, 40, 190, 120, 8), right = Luminance(t, 190, 40, 8, 120);
        float face = Luminance(t, 40, 40, 120, 120);
        EXPECT_GT(top, face) << variant;
        EXPECT_GT(left, face) << variant;
        EXPECT_LT(bottom, face - 0.05f) << variant;
        EXPECT_LT(right, face - 0.05f) << variant;
    }
}

TEST(Wood, TileInPlaceHasItsOwnDeeperTone) {
    for (int variant = 0; variant < 4; ++variant) {
        eng::Texture normal = art::GenerateWoodTile(128, variant, false);
        eng::Texture inPlace = art::GenerateWoodTile(128, variant, true);
        EXPECT_LT(MeanLuminance(inPlace), MeanLuminance(normal) - 0.05f) << variant;
    }
}

TEST(Wood, FrameIsDarkerWoodAroundARecessedBedAndTheTableIsDarkest) {
    eng::Texture tile = art::GenerateWoodTile(128, 0, false);
    eng::Texture frame = art::GenerateWoodFrame(600, 660, 50);
    eng::Texture table = art::GenerateBackground(600, 1000);
    float rim = Luminance(frame, 100, 10, 400, 30), bed = Luminance(frame, 100, 100, 400, 400);
    EXPECT_LT(rim, MeanLuminance(tile) - 0.2f);
    EXPECT_LT(bed, rim - 0.1f);
    // The bed lies in the frame's shadow just inside its top edge.
    EXPECT_LT(Luminance(frame, 100, 52, 400, 10), bed);
    EXPECT_LT(MeanLuminance(table), 0.3f);
    EXPECT_GT(MeanLuminance(table), 0.05f);
    EXPECT_LT(Luminance(table, 0, 0, 60, 60), Luminance(table, 270, 420, 60, 60)) << "corners not darker";
}

}  // namespace
