// RepeatedHintsPropertyTest.cpp: on random solvable boards of every playable size, repeated row hints solve
// the board, each completing the row it worked on and keeping the rows above.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>

#include "tests/hints/support/HintHarness.h"
#include "tests/support/TestSeed.h"

namespace {

struct Totals {
    int boards = 0, hints = 0;
    long moves = 0;
};

// Hints until solved; every hint must end, complete at least the first unfinished row and keep the rows
// above it. Returns false (after reporting) on the first failure.
bool SolveByHints(HintHarness& harness, int cols, int rows, const std::vector<int>& values, Totals& totals) {
    TestBoard board(harness.world, cols, rows, values, false);
    // The row hint never reads the move history, whose look-up of earlier layouts would dominate the run.
    board.allowAddPathMove = false;
    std::ostringstream start;
    start << board;
    int hints = 0;
    while (!board.IsSolved()) {
        const int before = board.FirstUnfinishedRow();
        const int frames = harness.RunHintRow(board, 400000);
        ++hints;
        if (frames < 0 || board.FirstUnfinishedRow() <= before || hints > rows) {
            ADD_FAILURE() << "hint " << hints << " on row " << before << (frames < 0 ? " never ended" : " left") << "\n"
                          << board << "starting from\n"
                          << start.str();
            return false;
        }
        if (board.boxHint || board.durationMove != durationMoveNormal) {
            ADD_FAILURE() << "hint " << hints << " did not restore the overlay and slide time\n" << board;
            return false;
        }
    }
    ++totals.boards;
    totals.hints += hints;
    totals.moves += board.moveCount;
    return true;
}

using Keep = bool (*)(int cell, int cols, int rows, int parameter);

struct Draw {
    const char* kind;
    int boardsPerSize;
    int (*parameter)(int cols, int rows, std::mt19937& rng);
    Keep keep;
    bool parkLastTile;
};

// The draws: uniform boards; boards whose rows above the last two are placed (the last two rows' rules then
// meet every arrangement of those rows); boards with a random number of tiles already placed; and boards
// whose first rows are placed but for the next row's last tile, parked below its goal before any hint move,
// the empty cell anywhere (the case the row-finish sequence does not reach by itself).
const Draw draws[] = {
    {"uniform", 20, [](int, int, std::mt19937&) { return 0; }, [](int, int, int, int) { return false; }, false},
    {"last two rows", 30, [](int, int, std::mt19937&) { return 0; },
     [](int cell, int cols, int rows, int) { return cell < cols * (rows - 2); }, false},
    {"placed prefix", 20,
     [](int cols, int rows, std::mt19937& r) {
         return std::uniform_int_distribution<int>(0, cols * (rows - 1) - 1)(r);
     },
     [](int cell, int, int, int prefix) { return cell < prefix; }, false},
    {"parked last tile", 20,
     [](int, int rows, std::mt19937& r) { return std::uniform_int_distribution<int>(0, rows - 3)(r); },
     [](int cell, int cols, int, int row) { return cell < row * cols + cols - 1; }, true},
};

struct RepeatedHints : ::testing::TestWithParam<int>, HintHarness {};

}  // namespace

TEST_P(RepeatedHints, SolveRandomBoardsOfEverySize) {
    const Draw& draw = draws[GetParam()];
    std::mt19937 rng(TestSeed(20261223) + GetParam());
    Totals totals;
    for (int cols = 3; cols <= 12; ++cols) {
        for (int rows = 3; rows <= 12; ++rows) {
            for (int n = 0; n < draw.boardsPerSize; ++n) {
                const int parameter = draw.parameter(cols, rows, rng);
                auto fixed = SolvedValuesWhere(cols, rows, draw.keep, parameter);
                if (draw.parkLastTile) fixed[(parameter + 2) * cols - 1] = (parameter + 1) * cols;
                const auto values = RandomSolvableValues(cols, rows, fixed, rng);
                ASSERT_TRUE(SolveByHints(*this, cols, rows, values, totals))
                    << draw.kind << " board " << n << " of " << cols << " x " << rows;
            }
        }
    }
    std::cout << draw.kind << ": " << totals.boards << " boards solved by " << totals.hints << " hints, "
              << totals.moves << " moves\n";
}

INSTANTIATE_TEST_SUITE_P(Draws, RepeatedHints, ::testing::Range(0, static_cast<int>(std::size(draws))),
                         [](const ::testing::TestParamInfo<int>& info) {
                             std::string name = draws[info.param].kind;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });
