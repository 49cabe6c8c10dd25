// StoredBoardTest.cpp: boards of unfinished levels: storing, restoring after a restart, discarding.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "tests/progress/ProgressGame.h"

namespace {

// Saves boards, reopens the game on the same store and checks which of them come back. The flag
// given to SaveGame, LoadLevel and isExistDataSave picks the mode, true for classic and false for
// picture, and each mode has its own stored list. isExistDataSave is the stricter question:
// LoadLevel can return a record whose board no longer fits its level.
struct StoredBoard : ::testing::Test {
    eng::MemoryStore store;
    ProgressGame game;
    const std::vector<std::string> names{"1-3x3", "2-3x4"};
    void SetUp() override { game.Open(store, names); }
};

// Builds a board that passes as played: the cells start in order and each move adds the full
// layout after one swap, so every layout holds each number once. It needs at least 2 cells, as the
// swap index is taken modulo cells - 1.
DataSave Unfinished(int level, int cells, int moves) {
    DataSave save{level, true, 75, 33, {}};
    std::vector<int> map(cells);
    for (int i = 0; i < cells; ++i) map[i] = i;
    for (int m = 0; m < moves; ++m) {
        // The modulo keeps the partner away from the last cell, so a swap always changes
        // something. With 9 cells, move 0 swaps cells 0 and 8, and move 8 starts again at cell 0.
        std::swap(map[m % (cells - 1)], map[cells - 1]);
        save.pathMoves.emplace_back(m % cells, map);
    }
    return save;
}

}  // namespace

TEST_F(StoredBoard, UnfinishedBoardComesBackAfterARestartWithItsTimes) {
    const DataSave left = Unfinished(2, 9, 40);
    game.manager->SaveGame(true, left);
    game.Open(store, names);
    ASSERT_TRUE(game.manager->isExistDataSave(true, 2));
    const DataSave* restored = game.manager->LoadLevel(true, 2);
    ASSERT_TRUE(restored);
    EXPECT_EQ(*restored, left);
    EXPECT_EQ(restored->pathMoves.back().puzzleMap, left.pathMoves.back().puzzleMap);
    EXPECT_FALSE(game.manager->isExistDataSave(false, 2));
    EXPECT_EQ(game.manager->LoadLevel(false, 2), nullptr);
}

TEST_F(StoredBoard, StoredTextIsTheCompactListInFieldOrder) {
    game.manager->SaveGame(false, DataSave{1, true, 12, 48, {PathMove(8, {0, 1, 2, 3, 4, 5, 6, 8, 7})}});
    EXPECT_EQ(store.GetString("SavePicture"),
              "[{\"level\":1,\"isSave\":true,\"currentTime\":12,\"timeCountDown\":48,"
              "\"pathMoves\":[{\"beforeEmpty\":8,\"puzzleMap\":[0,1,2,3,4,5,6,8,7]}]}]");
    EXPECT_FALSE(store.HasKey("SaveClassic"));
}

TEST_F(StoredBoard, SolvingDiscardsTheBoardButKeepsTheRecord) {
    game.manager->SaveGame(true, Unfinished(1, 9, 5));
    game.manager->SaveGame(true, Unfinished(2, 9, 5));
    // A record with isSave false and no moves overwrites the board. It stays in the list at its
    // old place, so two records remain after the restart, but it no longer counts as a board to
    // resume.
    game.manager->SaveGame(true, DataSave{1, false, 0, 0, {}});
    EXPECT_FALSE(game.manager->isExistDataSave(true, 1));
    EXPECT_TRUE(game.manager->isExistDataSave(true, 2));
    game.Open(store, names);
    ASSERT_EQ(game.manager->listDataSaveClassic.size(), 2u);
    EXPECT_EQ(game.manager->listDataSaveClassic[0], (DataSave{1, false, 0, 0, {}}));
    EXPECT_TRUE(game.manager->isExistDataSave(true, 2));
}

TEST_F(StoredBoard, OverwritingKeepsOneRecordPerLevel) {
    game.manager->SaveGame(true, Unfinished(1, 9, 5));
    DataSave again = Unfinished(1, 9, 9);
    again.currentTime = 200;
    game.manager->SaveGame(true, again);
    ASSERT_EQ(game.manager->listDataSaveClassic.size(), 1u);
    EXPECT_EQ(game.manager->listDataSaveClassic[0], again);
}

TEST_F(StoredBoard, BoardsThatCannotBeLaidOutCountAsNone) {
    game.manager->SaveGame(true, DataSave{1, true, 10, 20, {}});  // a record without a layout
    EXPECT_FALSE(game.manager->isExistDataSave(true, 1));
    // Twelve cells match the 3 x 4 picture of level 2, so the board counts until the picture's
    // size changes.
    game.manager->SaveGame(false, Unfinished(2, 12, 3));
    ASSERT_TRUE(game.manager->isExistDataSave(false, 2));
    // The picture of level 2 comes back as 4 x 4: its 3 x 4 board no longer fits.
    game.Open(store, std::vector<std::string>{"1-3x3", "2-4x4"});
    EXPECT_FALSE(game.manager->isExistDataSave(false, 2));
    // The record itself is still there; only its 12 cells do not fill the 16 of the new size.
    EXPECT_NE(game.manager->LoadLevel(false, 2), nullptr);
    // No entry for the level, so no board size to lay it out on.
    game.manager->SaveGame(true, Unfinished(500, 9, 3));
    EXPECT_FALSE(game.manager->isExistDataSave(true, 500));
}

TEST_F(StoredBoard, ABoardTheNextStartCouldNotReadIsRefusedAndTheOthersStay) {
    game.manager->SaveGame(true, Unfinished(1, 9, 4));
    const std::string stored = store.GetString("SaveClassic");
    eng::LogCapture log;
    DataSave broken = Unfinished(2, 9, 4);
    // Before this the third layout begins 8, 0, 1; copying cell 1 over cell 0 makes it 0, 0, 1, so
    // 0 appears twice and 8 is missing.
    broken.pathMoves[2].puzzleMap[0] = broken.pathMoves[2].puzzleMap[1];
    game.manager->SaveGame(true, broken);
    EXPECT_TRUE(log.Contains("the board of level 2 is not stored (pathMoves[2].puzzleMap", eng::LogLevel::Error));
    // The refusal comes before anything is written: the text with level 1 is unchanged, and level
    // 2 has no record in memory either.
    EXPECT_EQ(store.GetString("SaveClassic"), stored);
    EXPECT_EQ(game.manager->LoadLevel(true, 2), nullptr);
    game.Open(store, names);
    EXPECT_TRUE(game.manager->isExistDataSave(true, 1));
}
