// SqliteCrashTest.cpp: a process killed in the middle of a burst of writes leaves the last committed values.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <string>

#include "backends/SqliteStore.h"
#include "tests/support/KilledWriter.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSeed.h"

namespace {

// Round r of the test writes the steps r * kRoundSpan + 1, + 2, … so that every round's are new. Steps
// stay below 2^24, so that a float holds each one exactly.
constexpr int kRoundSpan = 100'000;
constexpr int kRounds = 20;
static_assert((kRounds + 1) * kRoundSpan < (1 << 24));

// The large value written for step i: long enough that a kill often lands inside its write.
std::string BoardFor(int i) { return "board " + std::to_string(i) + " " + std::string(64 * 1024, 'a' + i % 26); }

// The child: for each step i writes "k", then "board", then "sum", each committed on its own, and
// reports i through the pipe once all three are written. It runs until it is killed.
[[noreturn]] void WriteBurst(const std::string& path, int first, int ackPipe) {
    std::string error;
    auto store = SqliteStore::Open(path, error);
    if (!store) _exit(3);
    for (int i = first;; ++i) {
        store->SetInt("k", i);
        store->SetString("board", BoardFor(i));
        store->SetFloat("sum", static_cast<float>(i) * 0.5f);
        if (write(ackPipe, &i, sizeof i) != sizeof i) _exit(4);
    }
}

// The step a key's value was written at, or -1 when it does not look like any step's value.
int StepOfBoard(const std::string& board) {
    int step = -1;
    if (std::sscanf(board.c_str(), "board %d ", &step) != 1 || board != BoardFor(step)) return -1;
    return step;
}

struct Steps {
    int k, board, sum;  // the step each key was written at; 0 when absent, -1 when unreadable
};

Steps ReadSteps(const SqliteStore& store) {
    Steps steps{0, 0, 0};
    if (store.HasKey("k")) steps.k = store.GetInt("k", -1);
    if (store.HasKey("board")) steps.board = StepOfBoard(store.GetString("board"));
    if (store.HasKey("sum")) {
        float sum = store.GetFloat("sum", -1);
        steps.sum = sum == std::floor(sum * 2) / 2 ? static_cast<int>(sum * 2) : -1;
    }
    return steps;
}

}  // namespace

TEST(SqliteCrash, AKilledWriterLeavesTheLastAcknowledgedOrTheNextValue) {
    TempFolder folder;
    const std::string path = folder.File("store.db");
    std::mt19937 random(TestSeed(20261223));
    Steps before{0, 0, 0};  // nothing written yet
    for (int round = 1; round <= kRounds && !::testing::Test::HasFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int first = round * kRoundSpan + 1;
        // Kill after a random number of acknowledged steps (none in some rounds) and a random pause.
        const int waitForAcks = std::uniform_int_distribution<int>(0, 40)(random);
        const std::chrono::microseconds pause(std::uniform_int_distribution<int>(0, 3000)(random));
        const std::optional<KilledWriter> run =
            RunAndKill([&](int ackPipe) { WriteBurst(path, first, ackPipe); }, waitForAcks, pause);
        ASSERT_TRUE(run) << "no pipe or no child process";
        ASSERT_TRUE(run->WasKilled()) << "the writer ended on its own: " << run->status;
        const int acked = run->acked;

        std::string error;
        auto store = SqliteStore::Open(path, error);
        ASSERT_TRUE(store) << error;
        const Steps after = ReadSteps(*store);
        // Each key holds the step last acknowledged (or, with none this round, what it held before)
        // or the step after it, which was being written when the writer was killed.
        const int next = acked ? acked + 1 : first;
        const Steps allowed = acked ? Steps{acked, acked, acked} : before;
        EXPECT_TRUE(after.k == allowed.k || after.k == next) << "k " << after.k << ", acknowledged " << acked;
        EXPECT_TRUE(after.board == allowed.board || after.board == next)
            << "board " << after.board << ", acknowledged " << acked;
        EXPECT_TRUE(after.sum == allowed.sum || after.sum == next) << "sum " << after.sum << ", acknowledged " << acked;
        // The keys are written in this order, so a later one is never ahead of an earlier one.
        EXPECT_TRUE(after.k >= after.board && after.board >= after.sum)
            << after.k << " " << after.board << " " << after.sum;
        before = after;
    }
}
