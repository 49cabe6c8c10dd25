// HintHarness.cpp: running a row hint to its end, and drawing solvable boards.
#include "tests/hints/support/HintHarness.h"

#include <algorithm>
#include <cstdlib>

#include "hints/HintRow.h"

void HintHarness::Frames(int n) {
    for (int i = 0; i < n; ++i) world.Tick(1.0 / 60.0);
}

int HintHarness::RunHintRow(TestBoard& board, int maxFrames) {
    board.SetRunHint(true);
    eng::RoutineHandle handle = host.StartRoutine(HintRow(board));
    int frames = 0;
    while (handle.IsRunning()) {
        if (frames == maxFrames) {
            host.StopRoutine(handle);
            return -1;
        }
        world.Tick(1.0 / 60.0);
        ++frames;
    }
    return frames;
}

// A slide is a run of swaps of the empty cell with a neighbour: each flips the permutation's parity and
// moves the empty cell one step, so a layout is solvable exactly when the parity of its permutation equals
// that of the empty cell's distance from the last cell. Swapping two tiles maps the unsolvable layouts
// one to one onto the solvable ones, so the draw stays uniform.
std::vector<int> RandomSolvableValues(int cols, int rows, int placedRows, std::mt19937& rng) {
    const int count = cols * rows, first = placedRows * cols;
    std::vector<int> values(count);
    for (int k = 0; k < count; ++k) values[k] = k + 1 == count ? 0 : k + 1;
    std::shuffle(values.begin() + first, values.end(), rng);

    std::vector<int> tiles(values);  // tile indices, the empty cell as count - 1
    for (int& t : tiles) t = t == 0 ? count - 1 : t - 1;
    int inversionsParity = 0;
    std::vector<bool> seen(count, false);
    for (int k = 0; k < count; ++k) {  // parity of the permutation from its cycles
        if (seen[k]) continue;
        int length = 0;
        for (int j = k; !seen[j]; j = tiles[j]) seen[j] = true, ++length;
        inversionsParity ^= (length - 1) & 1;
    }
    const int empty = static_cast<int>(std::find(values.begin(), values.end(), 0) - values.begin());
    const int distance = (cols - 1 - empty % cols) + (rows - 1 - empty / cols);
    if (inversionsParity != (distance & 1)) {
        int a = first, b = first + 1;
        if (values[a] == 0) ++a, ++b;
        if (values[b] == 0) ++b;
        std::swap(values[a], values[b]);
    }
    return values;
}
