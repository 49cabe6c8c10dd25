// LevelListTest.cpp: the shipped classic levels and the picture level names.
#include <gtest/gtest.h>

#include "engine/TextResource.h"
#include "progress/PictureSources.h"
#include "progress/RecordParse.h"

// Checks the two sources of levels: the classic list loaded from a text resource, and the picture
// names from which level, columns and rows are parsed. The first test walks the list once,
// comparing each level with the one before; the second tries single names and then the fixed ones.
TEST(LevelList, ClassicLevelsGrowFromThreeByThreeToTwelveByTwelve) {
    auto text = eng::LoadTextResource("DataClassic");
    ASSERT_TRUE(text);
    std::string why;
    auto list = ParseChildDataClassicList(*text, why);
    ASSERT_TRUE(list) << why;
    ASSERT_GE(list->size(), 120u);
    EXPECT_EQ(list->front(), (ChildDataClassic{1, 3, 3, 0, false, true}));
    // With both sides limited to 12 in the loop, an area of 144 means 12 x 12.
    EXPECT_EQ(list->back().col * list->back().row, 144);
    bool square = false, rectangle = false;
    // Starts at 1 because the first level, alone unlocked, was compared above and has none before
    // it.
    for (std::size_t i = 1; i < list->size(); ++i) {
        const ChildDataClassic& e = (*list)[i];
        const ChildDataClassic& before = (*list)[i - 1];
        EXPECT_FALSE(e.isUnlock || e.isDone || e.bestTime != 0) << "level " << e.level;
        EXPECT_TRUE(e.col >= 3 && e.row >= 3 && e.col <= 12 && e.row <= 12) << "level " << e.level;
        EXPECT_GE(e.col * e.row, before.col * before.row) << "level " << e.level << " is smaller than the one before";
        (e.col == e.row ? square : rectangle) = true;
    }
    EXPECT_TRUE(square && rectangle);
    EXPECT_FALSE(eng::LoadTextResource("NoSuchResource"));
}

TEST(LevelList, PictureNamesGiveLevelColumnsAndRows) {
    struct Case {
        const char* name;
        std::optional<SourcePictureSize> size;
    };
    // Text after the rows, such as x2-extra, is ignored, but level 0, a single column and a space
    // before a number are refused.
    const Case cases[] = {
        {"12-4x5", SourcePictureSize{12, 4, 5}},
        {"3-6x7x2-extra", SourcePictureSize{3, 6, 7}},
        {"12", std::nullopt},
        {"12-45", std::nullopt},
        {"a-4x5", std::nullopt},
        {"12-4x", std::nullopt},
        {"0-4x5", std::nullopt},
        {"1-1x5", std::nullopt},
        {"1- 4x5", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        auto size = ParseNameSourcePicture(c.name);
        // Stops on a mismatch, since the block below reads c.size whenever size is set.
        ASSERT_EQ(size.has_value(), c.size.has_value()) << c.name;
        if (size) {
            EXPECT_TRUE(size->level == c.size->level && size->col == c.size->col && size->row == c.size->row) << c.name;
        }
    }
    for (const std::string& name : FixedNamesSourcePicture()) EXPECT_TRUE(ParseNameSourcePicture(name)) << name;
}
