// SaveProgressTest.cpp: recording a level: best time, done flag, unlocking, the current level, the delayed action.
#include <gtest/gtest.h>

#include "progress/RecordParse.h"
#include "tests/progress/ProgressGame.h"

namespace {

// Puts wins, menu unlocks and delayed actions through the manager, then compares the live entries
// with the record parsed back from the in-memory store. SetUp opens the game on an empty store
// with four pictures. Win changes the live entry before it saves, and StoredClassic parses the
// text afresh, so a value seen there has been written. Levels count from 1 while the lists are
// indexed from 0.
struct SaveProgress : ::testing::Test {
    eng::MemoryStore store;
    ProgressGame game;
    void SetUp() override { game.Open(store, std::vector<std::string>{"1-3x3", "2-3x4", "3-4x4", "4-4x5"}); }

    // A record that fails to parse is reported with the parser's reason and replaced by a default
    // one; ASSERT cannot be used here because the function returns a value.
    DataPlayerClassic StoredClassic() {
        std::string why;
        auto record = ParseDataPlayerClassic(store.GetString("DataPlayerClassic"), why);
        EXPECT_TRUE(record) << why;
        return record.value_or(DataPlayerClassic{});
    }
    // What the play code does on a win: sets the live entry, then asks for it to be saved.
    void Win(int level, int seconds) {
        ChildDataClassic* entry = game.manager->GetChildDataClassic(level);
        ASSERT_TRUE(entry);
        // A best time of 0 means none yet, so it gives way to any time: 0 then 50 gives 50, and a
        // later 70 leaves 50.
        if (entry->bestTime == 0 || entry->bestTime > seconds) entry->bestTime = seconds;
        entry->isDone = true;
        game.manager->SaveDataPlayerClassic(*entry, level, nullptr);
    }
};

}  // namespace

TEST_F(SaveProgress, WinningLevelOneMovesTheCurrentLevelStoresTheTimeAndUnlocksLevelTwo) {
    Win(1, 42);
    DataPlayerClassic stored = StoredClassic();
    EXPECT_EQ(stored.currentLevel, 2);
    EXPECT_EQ(stored.childDataClassics[0], (ChildDataClassic{1, 3, 3, 42, true, true}));
    EXPECT_TRUE(stored.childDataClassics[1].isUnlock);
    EXPECT_FALSE(stored.childDataClassics[2].isUnlock);
    EXPECT_EQ(stored, game.manager->cacheDataPlayerClassic);
}

// Covers the search for the next current level: with 1, 2 and 3 done it lands on 4, and with all
// done it is one past the last level. Solving level 5 while level 1 is open leaves it at 1.
TEST_F(SaveProgress, CurrentLevelFollowsTheFirstLevelNotDone) {
    struct Case {
        const char* name;
        std::vector<int> doneBefore;
        int solved;
        int currentBefore;
        int currentAfter;
    };
    const int count = static_cast<int>(game.manager->GetAllChildDataClassic().size());
    const Case cases[] = {
        {"the next level is done too", {1, 3}, 2, 2, 4},
        {"not the current level: stays", {}, 5, 1, 1},
        {"the last level when all others are done", {}, count, count, count + 1},
    };
    for (const Case& c : cases) {
        // Assigning an empty store first makes each case a first start, with nothing carried over
        // from the case before.
        game.Open(store = eng::MemoryStore{}, std::vector<std::string>{});
        auto& list = game.manager->GetAllChildDataClassic();
        for (int level : c.doneBefore) list[level - 1].isDone = true;
        if (c.solved == count)
            for (auto& e : list) e.isDone = true;
        game.manager->cacheDataPlayerClassic.currentLevel = c.currentBefore;
        Win(c.solved, 10);
        EXPECT_EQ(game.manager->GetLevelClassic(), c.currentAfter) << c.name;
        EXPECT_EQ(StoredClassic().currentLevel, c.currentAfter) << c.name;
        if (c.solved < count) {
            // The level number serves as the index of the level after it: solving 5 reads list[5],
            // which is level 6. The last level has no such entry, hence the guard.
            EXPECT_TRUE(list[c.solved].isUnlock) << c.name;
        }
    }
}

TEST_F(SaveProgress, BestTimeOfZeroIsReplacedByTheNextWinAndOnlyFallsAfterwards) {
    Win(1, 0);
    EXPECT_EQ(game.manager->GetChildDataClassic(1)->bestTime, 0);
    Win(1, 50);
    EXPECT_EQ(StoredClassic().childDataClassics[0].bestTime, 50);
    Win(1, 70);
    EXPECT_EQ(StoredClassic().childDataClassics[0].bestTime, 50);
}

TEST_F(SaveProgress, UnlockingFromAMenuCopyWritesOnlyThatLevel) {
    ChildDataClassic copy = *game.manager->GetChildDataClassic(5);
    copy.isUnlock = true;
    copy.col = 9;  // a button's copy never changes the level's size
    // With -1 as the level, the entry can only be found by the copy's own level, 5. The current
    // level stays at 1 and level 6 stays locked.
    game.manager->SaveDataPlayerClassic(copy, -1, nullptr);
    DataPlayerClassic stored = StoredClassic();
    EXPECT_TRUE(stored.childDataClassics[4].isUnlock);
    EXPECT_NE(stored.childDataClassics[4].col, 9);
    EXPECT_FALSE(stored.childDataClassics[5].isUnlock);
    EXPECT_EQ(stored.currentLevel, 1);
}

TEST_F(SaveProgress, PictureModeKeepsItsOwnRecord) {
    const std::string classic = store.GetString("DataPlayerClassic");
    ChildDataPicture* entry = game.manager->GetChildDataPicture(1);
    entry->isDone = true;
    entry->bestTime = 9;
    game.manager->SaveDataPlayerPicture(*entry, 1, nullptr);
    EXPECT_EQ(store.GetString("DataPlayerPicture"),
              "{\"currentLevel\":2,\"childDataPicture\":["
              "{\"level\":1,\"col\":3,\"row\":3,\"bestTime\":9,\"isDone\":true,\"isUnlock\":true},"
              "{\"level\":2,\"col\":3,\"row\":4,\"bestTime\":0,\"isDone\":false,\"isUnlock\":true},"
              "{\"level\":3,\"col\":4,\"row\":4,\"bestTime\":0,\"isDone\":false,\"isUnlock\":false},"
              "{\"level\":4,\"col\":4,\"row\":5,\"bestTime\":0,\"isDone\":false,\"isUnlock\":false}]}");
    EXPECT_EQ(store.GetString("DataPlayerClassic"), classic);
}

TEST_F(SaveProgress, NextLevelActionRunsOnce058SecondsOfGameTimeLaterForEachSave) {
    int first = 0, second = 0;
    ChildDataClassic* entry = game.manager->GetChildDataClassic(1);
    entry->isUnlock = true;
    // The entry is not marked done, so the action hangs on the save itself and not on a win.
    game.manager->SaveDataPlayerClassic(*entry, 1, [&] { ++first; });
    game.Frames(10);
    game.manager->SaveDataPlayerClassic(*entry, -1, [&] { ++second; });
    game.Frames(24);  // 34 frames: 0.567 s
    EXPECT_EQ(first, 0);
    game.Frames(1);  // 0.583 s
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    game.world->time.timeScale = 0;  // the game-over panel's frozen clock holds it back
    game.Frames(60);
    EXPECT_EQ(second, 0);
    game.world->time.timeScale = 1;
    // The second save came 10 frames after the first, so it has 25 frames behind it when the clock
    // stops. The 60 frozen frames add nothing, and 10 more make 35, or 0.583 s.
    game.Frames(10);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 1);
}

TEST_F(SaveProgress, GettersHandOutTheLiveRecords) {
    EXPECT_EQ(game.manager->GetChildDataClassic(3), &game.manager->GetAllChildDataClassic()[2]);
    EXPECT_EQ(game.manager->GetChildDataClassic(0), nullptr);
    EXPECT_EQ(game.manager->GetChildDataPicture(5), nullptr);
    EXPECT_EQ(game.manager->GetLevelWinMax(false), 1);
    for (auto& e : game.manager->GetAllChildDataPicture()) e.isDone = true;
    // The flags were set without a save, so the result comes from the live entries: four done
    // pictures give 5.
    EXPECT_EQ(game.manager->GetLevelWinMax(false), 5);
}
