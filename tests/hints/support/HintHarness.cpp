// HintHarness.cpp: running a row hint to its end, and drawing solvable boards.
#include "tests/hints/support/HintHarness.h"

#include <algorithm>
#include <cstdlib>

#include "board/model/Solvable.h"
#include "hints/HintRow.h"

// Runs routines by ticking the world at 60 frames a second and builds the layouts that the tests
// start from. RunHintRow ticks until the hint ends or its frame limit is reached. For random
// boards, SolvedValuesWhere makes a template, RandomSolvableValues fills its zeros, and IsSolvable
// decides whether two tiles must be swapped.
void HintHarness::Frames(int n) {
    for (int i = 0; i < n; ++i) world.Tick(1.0 / 60.0);
}

int HintHarness::RunHintRow(TestBoard& board, int maxFrames) {
    // Must come before the start: the routine can run to its end inside StartRoutine, and with the
    // flag cleared it makes no move.
    board.SetRunHint(true);
    eng::RoutineHandle handle = host.StartRoutine(HintRow(board));
    int frames = 0;
    while (handle.IsRunning()) {
        // The running check comes first, so a hint that ends on exactly maxFrames still counts as
        // finished. Stopping it keeps later ticks from resuming it on a board the caller may have
        // destroyed.
        if (frames == maxFrames) {
            host.StopRoutine(handle);
            return -1;
        }
        world.Tick(1.0 / 60.0);
        ++frames;
    }
    return frames;
}

bool IsSolvable(int cols, int rows, const std::vector<int>& values) {
    std::vector<int> puzzleMap(values);  // tile indices, the empty cell as cols × rows − 1
    for (int& t : puzzleMap) t = t == 0 ? cols * rows - 1 : t - 1;
    return IsSolvable(puzzleMap, cols, rows);
}

// Swapping two tiles maps the unsolvable layouts one to one onto the solvable ones: the draw stays uniform.
std::vector<int> RandomSolvableValues(int cols, int rows, const std::vector<int>& fixed, std::mt19937& rng) {
    const int count = cols * rows;
    std::vector<bool> used(count, false);  // by tile index
    for (int v : fixed)
        if (v != 0) used[v - 1] = true;
    std::vector<int> freeCells, freeValues;
    for (int k = 0; k < count; ++k) {
        if (fixed[k] == 0) freeCells.push_back(k);
        // The last index is never marked used, so the empty cell is always among the values to
        // place; on 3 x 3, k = 8 adds 0.
        if (!used[k]) freeValues.push_back(k + 1 == count ? 0 : k + 1);
    }
    std::shuffle(freeValues.begin(), freeValues.end(), rng);
    std::vector<int> values(fixed);
    for (std::size_t i = 0; i < freeCells.size(); ++i) values[freeCells[i]] = freeValues[i];

    if (!IsSolvable(cols, rows, values)) {
        // The empty cell may take one free cell, so three are needed to leave two tiles to swap.
        std::vector<int> tilesFree;
        for (int k : freeCells)
            if (values[k] != 0) tilesFree.push_back(k);
        std::swap(values[tilesFree[0]], values[tilesFree[1]]);
    }
    return values;
}

std::vector<int> SolvedValuesWhere(int cols, int rows, bool (*keep)(int cell, int cols, int rows, int parameter),
                                   int parameter) {
    std::vector<int> values(cols * rows, 0);
    // Leaves out the last cell, which stays 0, meaning free to fill rather than fixed as empty.
    for (int k = 0; k + 1 < cols * rows; ++k)
        if (keep(k, cols, rows, parameter)) values[k] = k + 1;
    return values;
}
