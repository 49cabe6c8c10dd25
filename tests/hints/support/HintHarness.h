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

// A uniformly drawn solvable layout (tile values by cell, 0 for the empty cell) whose first placedRows rows
// stand in order.
std::vector<int> RandomSolvableValues(int cols, int rows, int placedRows, std::mt19937& rng);
