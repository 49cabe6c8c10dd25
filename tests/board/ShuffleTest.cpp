// ShuffleTest.cpp: shuffled boards are solvable, take the stated number of steps, and the lines they walk on.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "board/GenMap.h"
#include "board/Shuffle.h"
#include "board/model/Solvable.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "tests/support/TestSeed.h"

namespace {

// Takes the map by value, so sorting leaves the caller's layout alone. Once sorted, each value
// must equal its index; a duplicate or a gap breaks that, as {0, 2, 2} does at index 1.
bool IsPermutation(std::vector<int> map) {
    std::sort(map.begin(), map.end());
    for (int i = 0; i < static_cast<int>(map.size()); ++i)
        if (map[i] != i) return false;
    return true;
}

}  // namespace

TEST(GenMap, ListsTheCellsOfEveryRowAndColumn) {
    GenMap map;
    map.Init(3, 2);
    EXPECT_EQ(map.Rows, (Lines{{0, 1, 2}, {3, 4, 5}}));
    // Cells are numbered row by row, so on three columns the cell below c is c + 3.
    EXPECT_EQ(map.Cols, (Lines{{0, 3}, {1, 4}, {2, 5}}));
    Lines copy = map.GetRows();
    copy[0][0] = 9;
    EXPECT_EQ(map.Rows[0][0], 0) << "the copies are the caller's";
    EXPECT_EQ(PuzzleMapFromListRows(map.Rows), (std::vector<int>{0, 1, 2, 3, 4, 5}));

    eng::LogCapture log;
    map.ShowRows();
    map.ShowCols();
    std::vector<std::string> lines;
    for (const eng::LogLine& line : log.Lines()) lines.push_back(line.text);
    const std::string rule(30, '-');
    // One log line per cell and a rule after each row or column, the last one included: 2 x (3 +
    // 1) + 3 x (2 + 1) = 17 lines.
    EXPECT_EQ(lines, (std::vector<std::string>{"r: 0", "r: 1", "r: 2", rule, "r: 3", "r: 4", "r: 5", rule, "c: 0",
                                               "c: 3", rule, "c: 1", "c: 4", rule, "c: 2", "c: 5", rule}));
}

TEST(Shuffle, TheSolvabilityTestTellsSolvableFromUnsolvable) {
    EXPECT_TRUE(IsSolvable({0, 1, 2, 3, 4, 5, 6, 7, 8}, 3, 3));
    EXPECT_FALSE(IsSolvable({1, 0, 2, 3, 4, 5, 6, 7, 8}, 3, 3));
    // One slide from solved: 12, 13 and 14 stand before 11, which makes 3 inversions, and the
    // empty cell is on row 2 from the bottom, so 3 + 2 - 1 = 4 is even. The next layout has 1
    // inversion with the empty cell at home, and 1 is odd.
    EXPECT_TRUE(IsSolvable({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 12, 13, 14, 11}, 4, 4));
    EXPECT_FALSE(IsSolvable({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 13, 15}, 4, 4));
}

TEST(Shuffle, EveryShuffledBoardOfEveryPlayableSizeIsSolvable) {
    const std::uint32_t first = TestSeed(1);
    for (int col = 3; col <= 12; ++col)
        for (int row = 3; row <= 12; ++row) {
            GenMap map;
            map.Init(col, row);
            for (std::uint32_t n = 0, seed = first; n < 20; ++n, ++seed) {
                // The size is mixed into the seed so that sizes do not share one random sequence;
                // a failure message names all three numbers needed to repeat it.
                eng::Random::Seed(seed * 7919 + col * 31 + row);
                std::vector<int> layout = ShuffleLayout(map, col, row).puzzleMap;
                ASSERT_TRUE(IsPermutation(layout)) << col << " x " << row << " seed " << seed;
                ASSERT_TRUE(IsSolvable(layout, col, row)) << col << " x " << row << " seed " << seed;
                bool topRowInOrder = true;
                // A single misplaced tile in the top row is enough to clear the flag.
                for (int c = 0; c < col; ++c) topRowInOrder = topRowInOrder && layout[c] == c;
                ASSERT_FALSE(topRowInOrder) << col << " x " << row << " seed " << seed;
            }
        }
}

TEST(Shuffle, PassesOfTwoStepsPerCellBelowNineColumnsAndFiveToTenFromNine) {
    struct Case {
        int col, row, aMin, aMax;
    };
    const std::uint32_t first = TestSeed(1);
    // 8 x 12 has more rows than 9 x 9 yet keeps the factor 2: the columns alone choose the range.
    for (Case c : {Case{4, 4, 2, 2}, Case{8, 12, 2, 2}, Case{9, 9, 5, 10}, Case{12, 12, 5, 10}}) {
        GenMap map;
        map.Init(c.col, c.row);
        std::set<int> perPass;
        for (std::uint32_t n = 0, seed = first; n < 200; ++n, ++seed) {
            eng::Random::Seed(seed);
            const int steps = ShuffleLayout(map, c.col, c.row).steps;
            // Some a in range makes the steps a whole number of passes of col x row x a.
            bool fits = false;
            // On 9 x 9 a pass is 405 steps for a = 5 and 810 for a = 10, and 1215 fits as three
            // passes of 405. Zero steps would fit as well, which the check on the smallest total
            // rules out.
            for (int a = c.aMin; a <= c.aMax; ++a)
                if (steps % (c.col * c.row * a) == 0) fits = true;
            EXPECT_TRUE(fits) << c.col << " x " << c.row << ": " << steps << " steps";
            perPass.insert(steps);
        }
        const int cells = c.col * c.row;
        EXPECT_GE(*perPass.begin(), cells * c.aMin) << c.col << " x " << c.row;
        if (c.aMin < c.aMax) {
            EXPECT_GT(perPass.size(), 3u) << "a is drawn anew for each shuffle";
        }
    }
}

TEST(Shuffle, AFourByFourPassIsRepeatedOnlyWhenItLeavesTheTopRowInOrder) {
    GenMap map;
    map.Init(4, 4);
    int repeated = 0;
    const std::uint32_t first = TestSeed(1);
    for (std::uint32_t n = 0, seed = first; n < 2000; ++n, ++seed) {
        eng::Random::Seed(seed);
        const int steps = ShuffleLayout(map, 4, 4).steps;
        // A pass is 16 cells x 2 = 32 steps, so a larger total means that at least one pass was
        // repeated.
        ASSERT_EQ(steps % 32, 0);
        if (steps > 32) ++repeated;
    }
    // A 32-step walk rarely leaves tiles 1 2 3 4 in place; far fewer than half of the shuffles repeat.
    EXPECT_LT(repeated, 200);
}
