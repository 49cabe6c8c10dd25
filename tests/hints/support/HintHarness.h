// HintHarness.h: a world on the frame clock with a controller node to run hints on, and random boards.
#pragma once

#include <random>
#include <vector>

#include "engine/KeyValueStore.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "tests/hints/support/TestBoard.h"

struct HintHarness {
    struct Host : eng::Component {};

    eng::MemoryStore store;
    eng::World world{store};
    eng::Node& node = world.CreateNode("GameCtrll");
    Host& host = node.AddComponent<Host>();

    void Frames(int n);
    // Runs one row hint (isRunHint set) to its end; the frames it took, or -1 when it had not ended after
    // maxFrames.
    int RunHintRow(TestBoard& board, int maxFrames = 200000);
};

// Whether the layout (tile values by cell, 0 for the empty cell) can be slid into order.
bool IsSolvable(int cols, int rows, const std::vector<int>& values);
// A uniformly drawn solvable layout (tile values by cell, 0 for the empty cell) that keeps the non-zero
// values of fixed on their cells; the other values fill the zero cells (at least three of them).
std::vector<int> RandomSolvableValues(int cols, int rows, const std::vector<int>& fixed, std::mt19937& rng);
// The solved layout's values on the cells that satisfy keep, 0 elsewhere: a template for the draw.
std::vector<int> SolvedValuesWhere(int cols, int rows, bool (*keep)(int cell, int cols, int rows, int parameter),
                                   int parameter);
