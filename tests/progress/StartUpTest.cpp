// StartUpTest.cpp: the progress store's start-up: first start, stored records, older and damaged records.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/TextResource.h"
#include "progress/RecordParse.h"
#include "tests/progress/ProgressGame.h"

namespace {

struct StartUp : ::testing::Test {
    eng::MemoryStore store;
    ProgressGame game;
};

std::string ShippedList() { return nlohmann::ordered_json::parse(*eng::LoadTextResource("DataClassic")).dump(); }

}  // namespace

TEST_F(StartUp, FirstStartStoresTheShippedClassicListWithCurrentLevelOne) {
    game.Open(store);
    const std::string stored = store.GetString("DataPlayerClassic");
    EXPECT_EQ(stored, "{\"currentLevel\":1,\"childDataClassics\":" + ShippedList() + "}");
    EXPECT_EQ(stored.rfind("{\"currentLevel\":1,\"childDataClassics\":[{\"level\":1,\"col\":3,\"row\":3,\"bestTime\":0,"
                           "\"isDone\":false,\"isUnlock\":true},{\"level\":2,",
                           0),
              0u)
        << stored.substr(0, 200);
    EXPECT_EQ(game.manager->GetLevelClassic(), 1);
    EXPECT_EQ(game.manager->GetAllChildDataClassic().size(), 120u);
}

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
    const std::string before = store.GetString("DataPlayerClassic");
    game.Open(store);
    EXPECT_EQ(game.manager->GetChildDataClassic(1)->bestTime, 17);
    EXPECT_EQ(store.GetString("DataPlayerClassic"), before);
}

TEST_F(StartUp, ShortStoredClassicListGainsTheMissingLevelsLockedAndIsStored) {
    store.SetString("DataPlayerClassic",
                    "{\"currentLevel\":3,\"childDataClassics\":["
                    "{\"level\":1,\"col\":3,\"row\":3,\"bestTime\":12,\"isDone\":true,\"isUnlock\":true},"
                    "{\"level\":2,\"col\":3,\"row\":3,\"bestTime\":30,\"isDone\":true,\"isUnlock\":true}]}");
    game.Open(store);
    auto& list = game.manager->GetAllChildDataClassic();
    ASSERT_EQ(list.size(), 120u);
    EXPECT_EQ(list[1].bestTime, 30);
    EXPECT_EQ(game.manager->GetLevelClassic(), 3);
    for (std::size_t i = 2; i < list.size(); ++i) {
        EXPECT_EQ(list[i].level, static_cast<int>(i) + 1);
        EXPECT_FALSE(list[i].isUnlock || list[i].isDone || list[i].bestTime != 0) << "level " << list[i].level;
    }
    std::string why;
    auto stored = ParseDataPlayerClassic(store.GetString("DataPlayerClassic"), why);
    ASSERT_TRUE(stored) << why;
    EXPECT_EQ(*stored, game.manager->cacheDataPlayerClassic);
}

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
    game.Open(store, std::vector<std::string>{"1-3x3", "2-4x4"});
    EXPECT_EQ(game.manager->GetChildDataPicture(2)->col, 4);
    EXPECT_EQ(store.GetString("DataPlayerPicture"), stored);

    // Level 3 is new: appended locked and unsolved, and stored at once.
    game.Open(store, std::vector<std::string>{"1-3x3", "2-4x4", "3-5x5"});
    std::string why;
    auto record = ParseDataPlayerPicture(store.GetString("DataPlayerPicture"), why);
    ASSERT_TRUE(record) << why;
    ASSERT_EQ(record->childDataPicture.size(), 3u);
    EXPECT_EQ(record->childDataPicture[1].col, 4);
    EXPECT_EQ(record->childDataPicture[2], (ChildDataPicture{3, 5, 5, 0, false, false}));
    EXPECT_TRUE(record->childDataPicture[0].isDone);
}

TEST_F(StartUp, PictureNamesThatBreakThePatternOrTheOrderAreSkippedWithAnError) {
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
    store.SetString("DataPlayerClassic", "changed behind its back");
    game.manager->StartUp({});
    EXPECT_EQ(game.manager->GetAllChildDataClassic().size(), 120u);
    EXPECT_FALSE(store.HasKey("DataPlayerClassic.unreadable"));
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
        eng::World world(device);
        GameManager& manager = world.CreateNode("GameManager").AddComponent<GameManager>();
        int told = 0;
        manager.onLoadGameSuccess = [&told] { ++told; };
        EXPECT_EQ(told, 0) << "told before the store was activated";
        world.Tick(1.0 / 60.0);
        EXPECT_EQ(told, 1);
        EXPECT_EQ(manager.GetLevelClassic(), 1);
        manager.StartUp({"1-3x3"});
        world.Tick(1.0 / 60.0);
        EXPECT_EQ(told, 1) << "a second start-up call loads nothing and tells nothing";
    }
}
