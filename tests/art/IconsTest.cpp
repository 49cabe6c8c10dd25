// IconsTest.cpp: every pictogram is a shape of its own: white, drawn well inside a clear border, covering a fair
// share of its square, smooth at its edges, and the same at every run.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "art/Icons.h"

namespace {

TEST(Icons, EachIsAWhiteShapeOnClearDistinctFromTheOthers) {
    std::set<std::vector<unsigned char>> seen;
    std::set<std::string> names;
    for (art::Icon icon : art::kIcons) {
        const eng::Texture texture = art::GenerateIcon(icon, 64);
        ASSERT_EQ(texture.width, 64);
        ASSERT_EQ(texture.height, 64);
        const std::vector<unsigned char>& px = *texture.pixels;
        int covered = 0, partly = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const unsigned char* p = &px[(y * 64 + x) * 4];
                EXPECT_EQ(p[0] + p[1] + p[2], 3 * 255) << texture.name << ": tinting needs white";
                covered += p[3] > 127;
                partly += p[3] > 0 && p[3] < 255;
                const bool isBorder = x == 0 || y == 0 || x == 63 || y == 63;
                if (isBorder) EXPECT_EQ(p[3], 0) << texture.name << " touches its edge at " << x << "," << y;
            }
        EXPECT_GT(covered, 64 * 64 / 8) << texture.name << " is hardly there";
        EXPECT_LT(covered, 64 * 64 * 3 / 4) << texture.name << " is a blot";
        EXPECT_GT(partly, 20) << texture.name << " has hard edges";
        EXPECT_TRUE(seen.insert(px).second) << texture.name << " looks like another";
        EXPECT_TRUE(names.insert(texture.name).second) << texture.name;
        EXPECT_EQ(*art::GenerateIcon(icon, 64).pixels, px) << texture.name << " differs from run to run";
    }
}

}  // namespace
