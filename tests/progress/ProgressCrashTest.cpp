// ProgressCrashTest.cpp: a game killed in the middle of a burst of saves leaves every record whole, old or new.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <random>

#include "backends/SqliteStore.h"
#include "engine/Log.h"
#include "progress/RecordParse.h"
#include "tests/progress/ProgressGame.h"
#include "tests/support/KilledWriter.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSeed.h"

namespace {

constexpr int kRoundSpan = 1'000'000;  // round r writes the steps r * kRoundSpan + 1, + 2, …
const std::vector<std::string> kNames{"1-3x3", "2-3x4", "3-5x5"};
const char* const kKeys[] = {"SaveClassic", "SavePicture", "DataPlayerClassic", "DataPlayerPicture"};

// A 5 x 5 board with 300 moves: about 25 KB of text, so that a kill often lands inside a write.
DataSave BoardOfStep(int step) {
    DataSave save{3, true, step, step % 500, {}};
    std::vector<int> map(25);
    for (int i = 0; i < 25; ++i) map[i] = i;
    for (int m = 0; m < 300; ++m) {
        std::swap(map[(m + step) % 24], map[24]);
        save.pathMoves.emplace_back(m % 25, map);
    }
    return save;
}

// The child: each step stores both boards and both progress records, each write committed on its own, and
// reports the step through the pipe once all four are written. It runs until it is killed.
[[noreturn]] void SaveBurst(const std::string& path, int first, int ackPipe) {
    std::string error;
    auto store = SqliteStore::Open(path, error);
    if (!store) _exit(3);
    ProgressGame game;
    game.Open(*store, kNames);
    GameManager& manager = *game.manager;
    for (int step = first;; ++step) {
        manager.SaveGame(true, BoardOfStep(step));
        manager.SaveGame(false, BoardOfStep(step));
        manager.GetChildDataClassic(1)->bestTime = step;
        manager.SaveDataPlayerClassic(*manager.GetChildDataClassic(1), -1, nullptr);
        manager.GetChildDataPicture(1)->bestTime = step;
        manager.SaveDataPlayerPicture(*manager.GetChildDataPicture(1), -1, nullptr);
        if (write(ackPipe, &step, sizeof step) != sizeof step) _exit(4);
    }
}

// The step whose record a key holds: 0 when absent or as the start-up left it, -1 when it does not read back
// whole or is not the record that step wrote.
int StepOf(const eng::KeyValueStore& store, const std::string& key) {
    if (!store.HasKey(key)) return 0;
    const std::string text = store.GetString(key);
    std::string why;
    if (key == "SaveClassic" || key == "SavePicture") {
        auto list = ParseDataSaveList(text, why);
        if (!list || list->size() != 1) return -1;
        return (*list)[0] == BoardOfStep((*list)[0].currentTime) ? (*list)[0].currentTime : -1;
    }
    if (key == "DataPlayerClassic") {
        auto record = ParseDataPlayerClassic(text, why);
        return record && record->childDataClassics.size() == 120 ? record->childDataClassics[0].bestTime : -1;
    }
    auto record = ParseDataPlayerPicture(text, why);
    return record && record->childDataPicture.size() == kNames.size() ? record->childDataPicture[0].bestTime : -1;
}

}  // namespace

TEST(ProgressCrash, AKilledGameLeavesEachRecordAsLastAcknowledgedOrAsBeingWritten) {
    TempFolder folder;
    const std::string path = folder.File("store.db");
    std::mt19937 random(TestSeed(20261223));
    std::vector<int> before(4, 0);
    for (int round = 1; round <= 15 && !::testing::Test::HasFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int first = round * kRoundSpan + 1;
        const int waitForAcks = std::uniform_int_distribution<int>(0, 12)(random);
        const std::chrono::microseconds pause(std::uniform_int_distribution<int>(0, 8000)(random));
        const std::optional<KilledWriter> run =
            RunAndKill([&](int ackPipe) { SaveBurst(path, first, ackPipe); }, waitForAcks, pause);
        ASSERT_TRUE(run) << "no pipe or no child process";
        ASSERT_TRUE(run->WasKilled()) << "the game ended on its own: " << run->status;
        const int acked = run->acked;

        std::string error;
        auto store = SqliteStore::Open(path, error);
        ASSERT_TRUE(store) << error;
        std::vector<int> after;
        for (const char* key : kKeys) after.push_back(StepOf(*store, key));
        const int next = acked ? acked + 1 : first;
        for (std::size_t k = 0; k < 4; ++k) {
            // Killed during the start-up, a fresh progress record may read as step 0 too.
            const int old = acked ? acked : before[k];
            EXPECT_TRUE(after[k] == old || after[k] == next || (!acked && after[k] == 0))
                << kKeys[k] << " holds step " << after[k] << ", acknowledged " << acked;
            // The keys are written in this order, so a later one is never ahead of an earlier one.
            if (k > 0) {
                EXPECT_LE(after[k], after[k - 1]) << kKeys[k];
            }
        }
        before = after;
    }
    // The game starts on what is left without finding anything to set aside.
    std::string error;
    auto store = SqliteStore::Open(path, error);
    ASSERT_TRUE(store) << error;
    eng::LogCapture log;
    ProgressGame game;
    game.Open(*store, kNames);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    EXPECT_EQ(game.manager->GetChildDataClassic(1)->bestTime, before[2]);
    EXPECT_TRUE(game.manager->isExistDataSave(false, 3));
}
