// DamagedStoreTest.cpp: stored texts that cannot be read start the game as on a missing key and are kept aside.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "progress/RecordParse.h"
#include "tests/progress/ProgressGame.h"

namespace {

// Starts a game on stores holding unreadable text and checks what the start leaves behind. The
// first test damages one key at a time in a fresh store and expects a copy under a spare name, an
// error in the log, and the state of a first start. The second damages all four keys with the
// first spare name already taken, then saves a board and opens the same store again to see that it
// reads back without being set aside.
struct Damage {
    const char* key;
    const char* text;
};

// One of each way a text can fail: not JSON, a wrong type, a broken level order, an impossible board.
const Damage kDamage[] = {
    {"DataPlayerClassic", "{\"currentLevel\":1,\"childDataClassics\":[{\"level\":1,\"col\":3"},
    {"DataPlayerClassic", "{\"currentLevel\":true,\"childDataClassics\":[]}"},
    {"DataPlayerClassic", "[1,2,3]"},
    {"DataPlayerPicture",
     "{\"currentLevel\":1,\"childDataPicture\":[{\"level\":2,\"col\":3,\"row\":3,\"bestTime\":0,\"isDone\":false,"
     "\"isUnlock\":true}]}"},
    {"DataPlayerPicture", ""},
    {"SaveClassic", "[{\"level\":1,\"isSave\":true,\"currentTime\":1.5,\"timeCountDown\":3,\"pathMoves\":[]}]"},
    {"SaveClassic", "\xff\xfe garbage"},
    {"SavePicture",
     "[{\"level\":1,\"isSave\":true,\"currentTime\":1,\"timeCountDown\":3,"
     "\"pathMoves\":[{\"beforeEmpty\":0,\"puzzleMap\":[0,1,2,3,4,5,6,7,7]}]}]"},
    {"SavePicture", "{}"},
};

const std::vector<std::string> kNames{"1-3x3", "2-3x4"};

// Chooses the parser by key; a name other than the two progress keys is read as a list of stored
// boards.
bool ReadsBack(const eng::MemoryStore& store, const std::string& key) {
    std::string why;
    const std::string text = store.GetString(key);
    if (key == "DataPlayerClassic") return ParseDataPlayerClassic(text, why).has_value();
    if (key == "DataPlayerPicture") return ParseDataPlayerPicture(text, why).has_value();
    return ParseDataSaveList(text, why).has_value();
}

}  // namespace

TEST(DamagedStore, EachDamagedKeyIsKeptAsideAndTheStartGoesOnAsWithoutIt) {
    for (const Damage& d : kDamage) {
        SCOPED_TRACE(std::string(d.key) + ": " + d.text);
        eng::MemoryStore store;
        store.SetString(d.key, d.text);
        // Stands before Open, because the error is logged while the game starts.
        eng::LogCapture log;
        ProgressGame game;
        game.Open(store, kNames);
        EXPECT_EQ(store.GetString(std::string(d.key) + ".unreadable"), d.text);
        EXPECT_TRUE(log.Contains(std::string("\"") + d.key + "\" cannot be read", eng::LogLevel::Error));
        EXPECT_EQ(game.manager->GetLevelClassic(), 1);
        EXPECT_EQ(game.manager->GetLevelPicture(), 1);
        EXPECT_EQ(game.manager->GetAllChildDataClassic().size(), 120u);
        EXPECT_EQ(game.manager->GetAllChildDataPicture().size(), 2u);
        // Empty in each round, as a board list is either damaged or was never stored.
        EXPECT_TRUE(game.manager->listDataSaveClassic.empty());
        EXPECT_TRUE(game.manager->listDataSavePicture.empty());
        // The progress keys are rebuilt; a stored-board key is gone until the next board is stored.
        EXPECT_TRUE(ReadsBack(store, "DataPlayerClassic"));
        EXPECT_TRUE(ReadsBack(store, "DataPlayerPicture"));
        EXPECT_FALSE(store.HasKey("SaveClassic") || store.HasKey("SavePicture"));
    }
}

TEST(DamagedStore, AllFourDamagedStartCleanlyAndAnotherDamageDoesNotOverwriteTheFirst) {
    eng::MemoryStore store;
    for (const char* key : {"DataPlayerClassic", "DataPlayerPicture", "SaveClassic", "SavePicture"}) {
        store.SetString(key, "first damage");
        // With this name taken, the start has to move on to .unreadable2 rather than write over
        // the older copy.
        store.SetString(std::string(key) + ".unreadable", "kept from before");
    }
    ProgressGame game;
    game.Open(store, kNames);
    for (const char* key : {"DataPlayerClassic", "DataPlayerPicture", "SaveClassic", "SavePicture"}) {
        EXPECT_EQ(store.GetString(std::string(key) + ".unreadable"), "kept from before") << key;
        EXPECT_EQ(store.GetString(std::string(key) + ".unreadable2"), "first damage") << key;
    }
    game.manager->SaveGame(true, DataSave{1, true, 5, 55, {PathMove(7, {0, 1, 2, 3, 4, 5, 6, 8, 7})}});
    // Open drops the first game, so the second one knows the board from the store alone.
    game.Open(store, kNames);
    EXPECT_TRUE(game.manager->isExistDataSave(true, 1));
    // Both earlier names are in use, so a further copy of this key would appear here.
    EXPECT_FALSE(store.HasKey("SaveClassic.unreadable3"));
}
