// HintPropertyTest.cpp: on random solvable boards of many sizes, square and oblong, repeated row hints on the
// real board with real slide times solve it, each hint completing the row it worked on.
#include <random>

#include "sim/HintCommands.h"
#include "tests/hints/support/HintHarness.h"
#include "tests/sim/HintSession.h"
#include "tests/support/TestSeed.h"

namespace {

struct Size {
    int cols, rows;
};

struct Group {
    const char* name;
    int boardsPerSize;
    std::vector<Size> sizes;
};

// More boards where they are quick; every edge length from 3 to 12 appears.
const Group groups[] = {
    {"small", 8, {{3, 3}, {3, 4}, {4, 3}, {4, 4}, {3, 5}, {5, 3}, {4, 5}, {5, 4}, {5, 5}}},
    {"middle", 2, {{6, 6}, {7, 5}, {5, 7}, {3, 9}, {9, 3}, {6, 8}, {8, 6}, {4, 10}, {10, 4}}},
    {"large", 1, {{12, 12}, {11, 11}, {12, 3}, {3, 12}, {10, 12}, {12, 9}}},
};

struct RepeatedHintsInPlay : HintSession, ::testing::WithParamInterface<int> {};

}  // namespace

TEST_P(RepeatedHintsInPlay, SolveRandomBoardsRowByRow) {
    const Group& group = groups[GetParam()];
    std::mt19937 rng(TestSeed(20261223) + GetParam());
    for (const Size size : group.sizes) {
        for (int n = 0; n < group.boardsPerSize; ++n) {
            const int count = size.cols * size.rows;
            std::string layout = "layout";
            for (int v : RandomSolvableValues(size.cols, size.rows, std::vector<int>(count, 0), rng))
                layout += " " + std::to_string(v == 0 ? count : v);
            Play("classic " + std::to_string(size.cols) + " " + std::to_string(size.rows) + "\nrun 0.5\n" + layout +
                 "\n");
            SCOPED_TRACE(std::to_string(size.cols) + " x " + std::to_string(size.rows) + " board " + std::to_string(n) +
                         ", laid out as\n" + layout);
            int taps = 0;
            for (int hint = 1; FirstUnfinishedRow() < size.rows; ++hint) {
                ASSERT_LE(hint, size.rows) << "more hints than rows" << Board();
                const int row = FirstUnfinishedRow();
                std::vector<int> hintTaps;
                std::string error;
                ASSERT_TRUE(RunRowHint(*session, hintTaps, error)) << error << Board();
                ASSERT_GT(FirstUnfinishedRow(), row) << "hint " << hint << " left row " << row << Board();
                ASSERT_FALSE(Game().objBoxHint->ActiveSelf()) << "hint " << hint;
                ASSERT_EQ(Game().durationMove, 0.18) << "hint " << hint;
                taps += static_cast<int>(hintTaps.size());
            }
            EXPECT_TRUE(Game().isComplete) << Board();
            EXPECT_EQ(Game().move_count, taps) << Board();
            TakeTrace(*session);  // the labels of one board are not kept for the next
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, RepeatedHintsInPlay, ::testing::Range(0, static_cast<int>(std::size(groups))),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(groups[info.param].name);
                         });
