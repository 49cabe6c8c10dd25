// HintRowEdgeCasesTest.cpp: one row hint on boards built for a rule: the labels it traces, in order, the
// moves it makes and the rows it leaves complete.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/Log.h"
#include "hints/HintRow.h"
#include "tests/hints/support/HintHarness.h"

namespace {

struct Case {
    const char* name;
    int cols, rows;
    std::vector<int> values;
    std::vector<std::string> labelsInOrder;  // each after the one before, not necessarily adjacent
    std::vector<std::string> absentLabels;
    int moves;                        // -1: any number
    std::vector<int> afterFirstMove;  // empty: not checked
    std::vector<std::string> logLines;
    int completeRows;  // rows complete from the top when the hint ends
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// The labels of want appear in trace in this order.
bool InOrder(const std::vector<std::string>& trace, const std::vector<std::string>& want) {
    auto at = trace.begin();
    for (const auto& label : want) {
        at = std::find(at, trace.end(), label);
        if (at == trace.end()) return false;
        ++at;
    }
    return true;
}

std::string Joined(const std::vector<std::string>& labels) {
    std::string text;
    for (const auto& l : labels) text += "  " + l + "\n";
    return text;
}

const std::string upper = "hàng cần hoàn thành không phải là 2 hàng cuối cùng";
const std::string penultimate = "hàng cần hoàn thành là hàng áp chót";
const std::string last = "hàng cần hoàn thành là hàng cuối cùng";

const Case cases[] = {
    {"the hint works on the first unfinished row only",
     4,
     4,
     {1, 2, 3, 4, 10, 5, 12, 6, 8, 0, 11, 7, 13, 9, 14, 15},
     {upper, "isLastJigsawInRow: True"},
     {penultimate, last},
     -1,
     {},
     {},
     2},
    {"the last tile below its goal with the empty cell on it is pushed straight in",
     4,
     4,
     {1, 2, 3, 0, 5, 6, 7, 4, 8, 9, 10, 11, 12, 13, 14, 15},
     {upper, "Empty cùng cột target", "Empty nằm trên target", "isLastJigsawInRow: False"},
     {"isLastJigsawInRow: True"},
     1,
     {1, 2, 3, 4, 5, 6, 7, 0, 8, 9, 10, 11, 12, 13, 14, 15},
     {},
     1},
    {"U15 in the bottom row taps the cell above the empty cell",
     4,
     4,
     {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0, 3, 14, 15},
     {upper, "vị trí cột của target nằm bên trái Goal", "Empty nằm ở cột bên trái target",
      "Empty cùng hàng với target"},
     {},
     -1,
     {1, 2, 4, 5, 6, 7, 8, 9, 0, 11, 12, 13, 10, 3, 14, 15},
     {},
     1},
    {"P5: one push lifts the target from below its goal",
     3,
     3,
     {1, 2, 3, 0, 5, 6, 4, 7, 8},
     {penultimate, "vị trí của Empty trùng với vị trí của Goal", "isLastJigsawInRow: False"},
     {},
     1,
     {},
     {},
     2},
    {"P12 taps the empty cell itself: a move that changes nothing",
     4,
     3,
     {1, 2, 3, 4, 6, 7, 8, 9, 0, 10, 5, 11},
     {penultimate, "Target nằm bên phải Goal", "Empty khác hàng với Goal", "Empty nằm bên trái Target"},
     {},
     -1,
     {1, 2, 3, 4, 6, 7, 8, 9, 0, 10, 5, 11},
     {},
     2},
    {"P9 sends the empty cell to the corner, then P10 lifts the last tile",
     4,
     3,
     {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 0, 8},
     {penultimate, "Empty nằm liền kề và bên trái Target", penultimate, "Empty nằm bên trái và không liền kề Target"},
     {},
     -1,
     {1, 2, 3, 4, 5, 6, 7, 9, 0, 10, 11, 8},
     {},
     2},
    {"P16 at an even distance of 2: one shift pass, then the lift and the settle loop",
     5,
     3,
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 0, 10, 12, 13, 14},
     {penultimate, "Empty là cột đầu tiên", "======posTarget: (1, 2)", "======posLeftGoal: (3, 1)",
      "cột Target khác cột LeftTarget", "posTarget: (1, 2)", "posLeftGoal: (3, 1)", "DONE"},
     {"posTarget: (2, 2)"},
     -1,
     {},
     {},
     2},
    {"L1: on three columns one tap on the last cell completes the board",
     3,
     3,
     {1, 2, 3, 4, 5, 6, 0, 7, 8},
     {last, "map này có 3 cột"},
     {},
     1,
     {1, 2, 3, 4, 5, 6, 7, 8, 0},
     {},
     3},
    {"L2: the empty cell first slides to the last cell",
     4,
     3,
     {1, 2, 3, 4, 5, 6, 7, 8, 0, 9, 10, 11},
     {last, "map này có nhiều hơn 3 cột", "Empty không phải ô cuối cùng"},
     {},
     1,
     {},
     {},
     3},
    {"L3, odd distance 3 from column C - 2",
     5,
     3,
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 12, 14, 11, 0},
     {last, "Empty là ô cuối cùng", "cột target cách cột đích 1 số lẻ và cách: 3", "cột target ở vị trí Cols - 2"},
     {},
     -1,
     {},
     {"distanceCol > 1"},
     3},
    {"L3, odd distance 3 from another column",
     6,
     3,
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 14, 16, 13, 17, 0},
     {last, "cột target cách cột đích 1 số lẻ và cách: 3"},
     {"cột target ở vị trí Cols - 2"},
     -1,
     {},
     {"distanceCol > 1"},
     3},
    // The row's last tile parked below its goal before any move, the empty cell in an inner column further
    // down: it first rises in its column into the row below the finished one.
    {"row finish from an empty cell below the parked tile's row",
     5,
     5,
     {1, 2, 3, 4, 13, 23, 17, 9, 11, 5, 6, 7, 8, 10, 24, 12, 14, 0, 16, 18, 19, 20, 21, 22, 15},
     {upper, "isLastJigsawInRow: True"},
     {},
     9,
     {1, 2, 3, 4, 13, 23, 17, 0, 11, 5, 6, 7, 9, 10, 24, 12, 14, 8, 16, 18, 19, 20, 21, 22, 15},
     {},
     1},
};

struct HintRowEdgeCases : ::testing::TestWithParam<Case>, HintHarness {};

}  // namespace

TEST_P(HintRowEdgeCases, TracesMovesAndRows) {
    const Case& c = GetParam();
    TestBoard board(world, c.cols, c.rows, c.values);
    board.keepBoards = true;
    eng::LogCapture log;
    ASSERT_GT(RunHintRow(board), 0) << board;
    EXPECT_TRUE(InOrder(board.trace, c.labelsInOrder)) << "traced:\n" << Joined(board.trace) << board;
    for (const auto& label : c.absentLabels)
        EXPECT_EQ(std::count(board.trace.begin(), board.trace.end(), label), 0) << label << "\n" << board;
    if (c.moves >= 0) {
        EXPECT_EQ(board.moveCount, c.moves) << board;
    }
    if (!c.afterFirstMove.empty()) {
        ASSERT_FALSE(board.boards.empty());
        EXPECT_EQ(board.boards.front(), c.afterFirstMove) << board;
    }
    for (const auto& line : c.logLines) EXPECT_TRUE(log.Contains(line, eng::LogLevel::Info)) << line;
    EXPECT_GE(board.FirstUnfinishedRow(), c.completeRows) << board;
    EXPECT_EQ(board.refusedWhileBusy, 0) << board;
}

INSTANTIATE_TEST_SUITE_P(Rules, HintRowEdgeCases, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

// A solved board gives the hint no row: it ends at once without a move and restores the slide time.
TEST_F(HintRowEdgeCases, SolvedBoardEndsWithoutAMove) {
    TestBoard board(world, 4, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0});
    board.boxHint = true;
    board.durationMove = durationMoveUndoHint;
    ASSERT_GE(RunHintRow(board), 0);
    EXPECT_EQ(board.moveCount, 0);
    EXPECT_TRUE(board.trace.empty());
    EXPECT_FALSE(board.boxHint);
    EXPECT_EQ(board.durationMove, durationMoveNormal);
}

// With isRunHint cleared every target counts as placed: the hint walks the row and ends without a move.
TEST_F(HintRowEdgeCases, WithoutIsRunHintEveryTargetCountsAsPlaced) {
    TestBoard board(world, 4, 3, {1, 2, 3, 4, 6, 7, 8, 9, 0, 10, 5, 11});
    eng::RoutineHandle hint = host.StartRoutine(HintRow(board));
    EXPECT_FALSE(hint.IsRunning());
    EXPECT_EQ(board.moveCount, 0);
    EXPECT_EQ(board.trace, std::vector<std::string>{"isLastJigsawInRow: False"});
    EXPECT_FALSE(board.boxHint);
    EXPECT_EQ(board.durationMove, durationMoveNormal);
}

// Slides last 0.068 s during the hint, or the QA tool's step time; 0.18 s once it ends.
TEST_F(HintRowEdgeCases, SlideTimeDuringAndAfterTheHint) {
    struct Timing {
        std::optional<double> qcStepTime;
        double during;
    };
    for (const Timing t : {Timing{std::nullopt, durationMoveHintRow}, Timing{0.25, 0.25}}) {
        TestBoard board(world, 5, 5,
                        {1, 2, 3, 4, 13, 23, 17, 9, 0, 5, 6, 7, 8, 10, 11, 12, 14, 15, 16, 18, 19, 20, 21, 22, 24});
        board.qcStepTime = t.qcStepTime;
        const int frames = RunHintRow(board);
        ASSERT_GT(frames, 0) << board;
        ASSERT_EQ(board.moveCount, 8) << board;
        EXPECT_EQ(board.slideDurations, std::vector<double>(8, t.during));
        EXPECT_EQ(board.durationMove, durationMoveNormal);
        // Every tap waits for the slide before it, and a hint move costs its slide plus at most one frame
        // (one more frame for the step without a tap that enters last-tile mode).
        const int slideFrames = static_cast<int>(std::ceil(t.during * 60 - 1e-7));
        EXPECT_EQ(board.refusedWhileBusy, 0) << board;
        EXPECT_GE(frames, 8 * slideFrames) << board;
        EXPECT_LE(frames, 8 * (slideFrames + 1) + 1) << board;
        EXPECT_TRUE(board.IsRowComplete(0)) << board;
    }
}

// Each last-row sequence carries its target left by d columns: after its taps (15 for d = 1, 4d + 7 for an
// even d, 8h + 15 for an odd d of 3 or more) the target stands on its goal, the empty cell on the last cell,
// and the rows above are complete again.
TEST_F(HintRowEdgeCases, LastRowSequencesCarryTheTargetHomeAndRestoreTheRowAbove) {
    struct Sequence {
        int cols, targetCol;  // the target is the bottom row's first tile
    };
    const Sequence sequences[] = {{4, 1}, {5, 2}, {5, 3}, {6, 3}, {6, 4}, {7, 5}, {8, 5}, {9, 6}, {12, 10}};
    for (const Sequence& s : sequences) {
        const int rows = 3, count = s.cols * rows, target = count - s.cols + 1;
        std::vector<int> values(count);
        for (int k = 0; k < count; ++k) values[k] = k + 1;
        values[count - 1] = 0;
        // The bottom row's other tiles keep their order, shifted left past the target.
        std::rotate(values.begin() + (count - s.cols), values.begin() + (count - s.cols) + 1,
                    values.begin() + (count - s.cols) + s.targetCol + 1);
        if (!IsSolvable(s.cols, rows, values)) {  // swap the first two of the other tiles
            const int first = count - s.cols, second = first + (s.targetCol == 1 ? 2 : 1);
            std::swap(values[first], values[second]);
        }
        TestBoard board(world, s.cols, rows, values);
        board.keepBoards = true;
        ASSERT_GT(RunHintRow(board), 0) << board;
        EXPECT_TRUE(board.IsSolved()) << board;
        const int d = s.targetCol;
        const int taps = d == 1 ? 15 : d % 2 == 0 ? 4 * d + 7 : 8 * ((d - 1) / 2) + 15;
        ASSERT_GE(static_cast<int>(board.boards.size()), taps) << board;
        TestBoard after(world, s.cols, rows, board.boards[taps - 1]);
        EXPECT_EQ(after.Values()[count - s.cols], target) << "d = " << d << ", after the sequence\n" << after;
        EXPECT_EQ(after.Values()[count - 1], 0) << "d = " << d << ", after the sequence\n" << after;
        EXPECT_GE(after.FirstUnfinishedRow(), rows - 1) << "d = " << d << ", after the sequence\n" << after;
    }
}
