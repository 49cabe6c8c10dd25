// StartUpTest.cpp: the progress store's start-up: first start, stored records, older and damaged records.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/TextResource.h"
#include "progress/RecordParse.h"
#include "tests/progress/ProgressGame.h"

namespace {

// Opens the game on stores in different states and checks both what the manager holds in memory
// and what start-up wrote back. Most tests fill the store, call Open and compare; several call
// Open again on the same store, which stands for a restart. The stored text is compared as well as
// the entries, because some start-ups must write at once and others must leave the store alone.
// The last two tests look at the manager's registration and its loaded callback.
struct StartUp : ::testing::Test {
    eng::MemoryStore store;
    ProgressGame game;
};

// Parsing and dumping drops the file's white space, which the stored text does not have. The
// ordered type keeps the keys as they stand in the resource; the plain json type would sort them
// and the comparison would fail.
std::string ShippedList() { return nlohmann::ordered_json::parse(*eng::LoadTextResource("DataClassic")).dump(); }

}  // namespace

TEST_F(StartUp, FirstStartStoresTheShippedClassicListWithCurrentLevelOne) {
    game.Open(store);
    const std::string stored = store.GetString("DataPlayerClassic");
    EXPECT_EQ(stored, "{\"currentLevel\":1,\"childDataClassics\":" + ShippedList() + "}");
    // Searching backwards from position 0 can only match at the very start, so this is a test for
    // a prefix. It pins the field order and the first entry independently of the shipped resource.
    EXPECT_EQ(stored.rfind("{\"currentLevel\":1,\"childDataClassics\":[{\"level\":1,\"col\":3,\"row\":3,\"bestTime\":0,"
                           "\"isDone\":false,\"isUnlock\":true},{\"level\":2,",
                           0),
              0u)
        << stored.substr(0, 200);
    EXPECT_EQ(game.manager->GetLevelClassic(), 1);
    EXPECT_EQ(game.manager->GetAllChildDataClassic().size(), 120u);
}

// Each name gives the level, the columns and the rows in that order: "2-3x4" becomes level 2 with
// col 3 and row 4.
TEST_F(StartUp, FirstStartBuildsOnePictureEntryPerNameWithOnlyLevelOneUnlocked) {
    game.Open(store, std::vector<std::string>{"1-3x3", "2-3x4", "3-4x5"});
    EXPECT_EQ(store.GetString("DataPlayerPicture"),
              "{\"currentLevel\":1,\"childDataPicture\":["
              "{\"level\":1,\"col\":3,\"row\":3,\"bestTime\":0,\"isDone\":false,\"isUnlock\":true},"
              "{\"level\":2,\"col\":3,\"row\":4,\"bestTime\":0,\"isDone\":false,\"isUnlock\":false},"
              "{\"level\":3,\"col\":4,\"row\":5,\"bestTime\":0,\"isDone\":false,\"isUnlock\":false}]}");
    EXPECT_EQ(game.manager->GetLevelPicture(), 1);
}

TEST_F(StartUp, StoredClassicRecordIsTakenAsStored) {
    game.Open(store);
    game.manager->GetAllChildDataClassic()[0].bestTime = 17;
    game.manager->SaveDataPlayerClassic(game.manager->GetAllChildDataClassic()[0], -1, nullptr);
    // Taken after the save and before the restart, so that equal text afterwards shows start-up
    // did not alter the record it read.
    const std::string before = store.GetString("DataPlayerClassic");
    game.Open(store);
    EXPECT_EQ(game.manager->GetChildDataClassic(1)->bestTime, 17);
    EXPECT_EQ(store.GetString("DataPlayerClassic"), before);
}

// An older, shorter level list gains the shipped levels it lacks. Solving a level unlocks the next one, so when
// the stored list ends on a solved level the first level appended is unlocked: the player goes on without an
// advertisement.
TEST_F(StartUp, ShortStoredClassicListGainsTheMissingLevelsAndIsStored) {
    const std::string level1 = "{\"level\":1,\"col\":3,\"row\":3,\"bestTime\":12,\"isDone\":true,\"isUnlock\":true}";
    struct Case {
        const char* name;
        std::string stored;
        int currentLevel;
        bool isFirstAppendedUnlocked;
    } cases[] = {
        {"every stored level done",
         "{\"currentLevel\":3,\"childDataClassics\":[" + level1 +
             ",{\"level\":2,\"col\":3,\"row\":3,\"bestTime\":30,\"isDone\":true,\"isUnlock\":true}]}",
         3, true},
        {"the last stored level unlocked but not done",
         "{\"currentLevel\":2,\"childDataClassics\":[" + level1 +
             ",{\"level\":2,\"col\":3,\"row\":3,\"bestTime\":0,\"isDone\":false,\"isUnlock\":true}]}",
         2, false},
        {"the last stored level done but the one before it not",
         "{\"currentLevel\":1,\"childDataClassics\":[{\"level\":1,\"col\":3,\"row\":3,\"bestTime\":0,"
         "\"isDone\":false,\"isUnlock\":true},{\"level\":2,\"col\":3,\"row\":3,\"bestTime\":9,\"isDone\":true,"
         "\"isUnlock\":true}]}",
         1, true},
    };
    std::string why;
    const auto shipped = ParseChildDataClassicList(*eng::LoadTextResource("DataClassic"), why);
    ASSERT_TRUE(shipped) << why;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own store, which ends with the pass; the game is therefore closed at
        // the foot of the loop, before the store goes.
        eng::MemoryStore device;
        device.SetString("DataPlayerClassic", c.stored);
        game.Open(device);
        auto& list = game.manager->GetAllChildDataClassic();
        ASSERT_EQ(list.size(), 120u);
        // The current level is kept as stored, even where it points past the stored list: in the
        // first case 3 is the first level appended.
        EXPECT_EQ(game.manager->GetLevelClassic(), c.currentLevel);
        const auto before = ParseDataPlayerClassic(c.stored, why);
        ASSERT_TRUE(before) << why;
        EXPECT_EQ(std::vector(list.begin(), list.begin() + 2), before->childDataClassics) << "kept as stored";
        // Index 2 is level 3, the first one appended. Only the done flag of the last stored level
        // decides: the third case unlocks it although level 1 is still unsolved.
        EXPECT_EQ(list[2].isUnlock, c.isFirstAppendedUnlocked);
        for (std::size_t i = 2; i < list.size(); ++i) {
            EXPECT_EQ(list[i].level, static_cast<int>(i) + 1);
            EXPECT_EQ(list[i].col, (*shipped)[i].col);
            EXPECT_EQ(list[i].row, (*shipped)[i].row);
            EXPECT_FALSE(list[i].isDone || list[i].bestTime != 0) << "level " << list[i].level;
            if (i > 2) EXPECT_FALSE(list[i].isUnlock) << "level " << list[i].level;
        }
        auto stored = ParseDataPlayerClassic(device.GetString("DataPlayerClassic"), why);
        ASSERT_TRUE(stored) << why;
        // The longer list must already be in the store after start-up, without waiting for a save
        // from play.
        EXPECT_EQ(*stored, game.manager->cacheDataPlayerClassic);
        game.Close();
    }
}

// An older picture record is replaced by a new one built from the names, and no copy is put aside
// under the ".unreadable" key. The classic record is read separately, so its best time of 12
// survives.
TEST_F(StartUp, PictureRecordOfTheOlderFormIsResetAndClassicKept) {
    store.SetString("DataPlayerPicture", "{\"currentTopic\":2,\"topics\":[]}");
    store.SetString("DataPlayerClassic",
                    "{\"currentLevel\":2,\"childDataClassics\":["
                    "{\"level\":1,\"col\":3,\"row\":3,\"bestTime\":12,\"isDone\":true,\"isUnlock\":true}]}");
    game.Open(store, std::vector<std::string>{"1-3x3", "2-3x4"});
    EXPECT_EQ(game.manager->GetLevelPicture(), 1);
    EXPECT_EQ(game.manager->GetAllChildDataPicture().size(), 2u);
    EXPECT_TRUE(game.manager->GetChildDataPicture(1)->isUnlock);
    EXPECT_EQ(game.manager->GetChildDataClassic(1)->bestTime, 12);
    EXPECT_FALSE(store.HasKey("DataPlayerPicture.unreadable"));
}

TEST_F(StartUp, PictureSourcesAddedOrResizedByAnUpdate) {
    game.Open(store, std::vector<std::string>{"1-3x3", "2-3x4"});
    game.manager->GetChildDataPicture(1)->isDone = true;
    game.manager->SaveDataPlayerPicture(*game.manager->GetChildDataPicture(1), 1, nullptr);

    // Level 2 changes size only: the record in memory follows, the store waits for the next save.
    std::string stored = store.GetString("DataPlayerPicture");
    // Only the columns of level 2 change, from 3 to 4, so the list keeps its length and the stored
    // text must stay identical.
    game.Open(store, std::vector<std::string>{"1-3x3", "2-4x4"});
    EXPECT_EQ(game.manager->GetChildDataPicture(2)->col, 4);
    EXPECT_EQ(store.GetString("DataPlayerPicture"), stored);

    // Level 3 is new: appended locked and unsolved, and stored at once.
    game.Open(store, std::vector<std::string>{"1-3x3", "2-4x4", "3-5x5"});
    std::string why;
    auto record = ParseDataPlayerPicture(store.GetString("DataPlayerPicture"), why);
    ASSERT_TRUE(record) << why;
    ASSERT_EQ(record->childDataPicture.size(), 3u);
    // The new size of level 2 reaches the store here, because appending level 3 writes the whole
    // record.
    EXPECT_EQ(record->childDataPicture[1].col, 4);
    EXPECT_EQ(record->childDataPicture[2], (ChildDataPicture{3, 5, 5, 0, false, false}));
    EXPECT_TRUE(record->childDataPicture[0].isDone);
}

// The skipped names are one without a level number, one without rows, and one that jumps to 4
// where 2 is due. A skipped name does not use up a level, so "2-3x4" at the end is still accepted
// as the second entry.
TEST_F(StartUp, PictureNamesThatBreakThePatternOrTheOrderAreSkippedWithAnError) {
    // The capture has to exist before Open, since the errors are logged during start-up.
    eng::LogCapture log;
    game.Open(store, std::vector<std::string>{"1-3x3", "two-3x3", "2-3", "4-3x3", "2-3x4"});
    auto& list = game.manager->GetAllChildDataPicture();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1], (ChildDataPicture{2, 3, 4, 0, false, false}));
    EXPECT_TRUE(log.Contains("\"two-3x3\"", eng::LogLevel::Error));
    EXPECT_TRUE(log.Contains("\"2-3\"", eng::LogLevel::Error));
    EXPECT_TRUE(log.Contains("\"4-3x3\"", eng::LogLevel::Error));
}

TEST_F(StartUp, TheFirstStoreObjectStaysRegisteredAndLoadsOnce) {
    game.Open(store);
    GameManager& second = game.world->CreateNode("another").AddComponent<GameManager>();
    EXPECT_EQ(GameManager::instance, game.manager);
    // This text is not a record, so a second load would show: the list would not keep its 120
    // levels unnoticed. StartUp on a manager that has already loaded must not read it.
    store.SetString("DataPlayerClassic", "changed behind its back");
    game.manager->StartUp({});
    EXPECT_EQ(game.manager->GetAllChildDataClassic().size(), 120u);
    EXPECT_FALSE(store.HasKey("DataPlayerClassic.unreadable"));
    // The second manager was not the registered one, so its removal must leave the pointer to the
    // first in place. Only closing the game clears it. The reference is not to be used after this.
    game.world->Destroy(second.GetNode());
    game.Frames(1);
    EXPECT_EQ(GameManager::instance, game.manager);
    game.Close();
    EXPECT_EQ(GameManager::instance, nullptr);
}

TEST_F(StartUp, TellsOnceThatTheGameHasLoadedWhenFirstActivatedEvenOnADamagedStore) {
    for (const bool isDamaged : {false, true}) {
        SCOPED_TRACE(isDamaged ? "damaged store" : "empty store");
        eng::MemoryStore device;
        if (isDamaged)
            for (const char* key : {"DataPlayerClassic", "DataPlayerPicture", "SaveClassic", "SavePicture"})
                device.SetString(key, "{ not a record");
        // The world is built by hand instead of through ProgressGame, so that the callback can be
        // set after the component is added but before the first tick activates it.
        eng::World world(device);
        GameManager& manager = world.CreateNode("GameManager").AddComponent<GameManager>();
        int told = 0;
        manager.onLoadGameSuccess = [&told] { ++told; };
        EXPECT_EQ(told, 0) << "told before the store was activated";
        world.Tick(1.0 / 60.0);
        EXPECT_EQ(told, 1);
        // Both passes end on level 1: a damaged record must not stop the start, and the callback
        // still comes once.
        EXPECT_EQ(manager.GetLevelClassic(), 1);
        manager.StartUp({"1-3x3"});
        world.Tick(1.0 / 60.0);
        EXPECT_EQ(told, 1) << "a second start-up call loads nothing and tells nothing";
    }
}
