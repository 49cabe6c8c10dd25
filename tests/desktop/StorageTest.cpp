// StorageTest.cpp: the data folder's store: a file that is not a store is set aside with its journals, all of them
// or none; a file that only cannot be used now keeps every byte, and the run's progress waits in memory for it.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>

#include "desktop/Storage.h"
#include "engine/Log.h"
#include "tests/desktop/DesktopFixture.h"
#include "tests/desktop/ProgramRun.h"
#include "tests/support/Immutable.h"
#include "tests/support/Mounts.h"
#include "tests/support/SqliteLock.h"

namespace desktoptest {
namespace {

namespace fs = std::filesystem;
using desktop::GuardedStore;
using State = GuardedStore::State;
using Values = SqliteStore::Values;

// What a file holds, short enough to show in a failure: its size and a hash of its bytes.
std::string Digest(const std::string& bytes) {
    return std::to_string(bytes.size()) + " bytes #" + std::to_string(std::hash<std::string>()(bytes) % 1000000);
}

// Every file of a folder by name, with the digest of its bytes.
std::map<std::string, std::string> Files(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = Digest(ReadFile(entry.path().string()));
    return files;
}

// The store of a player's game as a kill leaves it: "level" checkpointed into the file, "recent" only in its
// write-ahead log, which a checkpoint never reached.
void MakeProgress(const std::string& path) {
    {
        std::string error;
        auto store = SqliteStore::Open(path, error);
        ASSERT_TRUE(store) << error;
        store->SetInt("level", 7);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    EXPECT_EQ(sqlite3_exec(db, "INSERT INTO entries VALUES ('recent', 'int', 1)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    ASSERT_GT(fs::file_size(path + "-wal"), 0u);
}

Values StoredValues(const std::string& path) {
    SqliteStore::Failure failure;
    auto values = SqliteStore::Read(path, failure);
    EXPECT_TRUE(values) << failure.error;
    return values.value_or(Values{});
}

// A condition put on the data folder's store; it is lifted when the object goes.
using Condition = std::shared_ptr<void>;

// Deletes a file when it goes: the room a filler file took is free again.
Condition Removing(const std::string& path) {
    struct Remover {
        std::string path;
        ~Remover() { fs::remove(path); }
    };
    auto remover = std::make_shared<Remover>();
    remover->path = path;
    return remover;
}

struct Unusable {
    const char* name;
    // Makes the data folder fit for the condition (a small disk) before the store is made; may be empty.
    std::function<Condition(const std::string& folder, std::string& why)> prepare;
    // Puts the condition on the folder's store: nothing, with `why`, where this machine cannot.
    std::function<Condition(const std::string& folder, std::string& why)> apply;
    bool cleanStore;  // the store was closed cleanly (no log beside it) rather than left by a kill
    State state;      // Held: its values are played on; NotKept: it could not even be read
    const char* reason;
};

std::ostream& operator<<(std::ostream& out, const Unusable& c) { return out << c.name; }

Condition SmallDisk(const std::string& folder, std::string& why) { return Mount::Tmpfs(folder, 512 * 1024, why); }

Condition FullDisk(const std::string& folder, std::string& why) {
    const std::string filler = folder + "/filler";
    if (!FillUp(filler)) {
        why = "the small disk never filled up";
        return nullptr;
    }
    return Removing(filler);
}

const Unusable kUnusable[] = {
    {"WriteLockedByAnotherProgram", nullptr,
     [](const std::string& folder, std::string&) -> Condition {
         return SqliteLock::Hold(desktop::StorePath(folder), "BEGIN EXCLUSIVE");
     },
     false, State::Held, "another program is using the save file"},
    {"HeldWholeByAnotherProgram", nullptr,
     [](const std::string& folder, std::string&) -> Condition {
         return SqliteLock::Hold(desktop::StorePath(folder), "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT");
     },
     false, State::NotKept, "another program is using the save file"},
    {"ReadOnlyFolder", nullptr,
     [](const std::string& folder, std::string& why) -> Condition { return Mount::ReadOnly(folder, why); }, false,
     State::Held, "cannot be written"},
    {"ImmutableFile", nullptr,
     [](const std::string& folder, std::string& why) -> Condition {
         return Immutable::Make(desktop::StorePath(folder), why);
     },
     false, State::Held, "cannot be written"},
    {"FullDiskAfterAKill", SmallDisk, FullDisk, false, State::Held, "the disk is full"},
    {"FullDiskAfterACleanClose", SmallDisk, FullDisk, true, State::Held, "the disk is full"},
};

class UnusableStore : public ::testing::TestWithParam<Unusable> {};

// Nothing of the player's file changes while the game cannot write it; once it can, the run's progress is
// written over exactly what was read, or (when not even that could be read) never.
TEST_P(UnusableStore, KeepsEveryByteAndTellsWhyAndTheRunsProgressWaitsForIt) {
    const Unusable& c = GetParam();
    TempDir temp;
    const std::string folder = temp.File("data"), path = desktop::StorePath(folder);
    fs::create_directories(folder);
    std::string why;
    Condition prepared;
    if (c.prepare && !(prepared = c.prepare(folder, why))) GTEST_SKIP() << why;
    MakeProgress(path);
    const Values stored = StoredValues(path);
    if (c.cleanStore) {
        std::string error;
        EXPECT_TRUE(SqliteStore::Open(path, error)) << error;  // the last writer to close checkpoints the log
    }
    ASSERT_EQ(fs::exists(path + "-wal"), !c.cleanStore);
    const std::string file = ReadFile(path), log = ReadFile(path + "-wal");
    Condition condition = c.apply(folder, why);
    if (!condition) GTEST_SKIP() << why;

    eng::LogCapture lines;
    std::unique_ptr<GuardedStore> store = desktop::OpenStore(folder);
    if (c.state == State::Held) {
        EXPECT_EQ(store->GetInt("level"), 7);
        EXPECT_EQ(store->GetInt("recent"), 1);
    } else {
        EXPECT_FALSE(store->HasKey("level"));
    }
    // A full disk shows at the first write; the other conditions at once.
    store->SetInt("level", 8);
    store->SetString("board", "this run's");
    EXPECT_EQ(store->GetState(), c.state);
    EXPECT_NE(store->Message().find(c.reason), std::string::npos) << store->Message();
    EXPECT_TRUE(lines.Contains(c.reason, eng::LogLevel::Error));
    EXPECT_EQ(store->GetInt("level"), 8);
    EXPECT_FALSE(store->Retry());

    // The file as it was, and its log as it was (a failed write may leave unused bytes after the log's end).
    EXPECT_EQ(Digest(ReadFile(path)), Digest(file));
    EXPECT_EQ(Digest(ReadFile(path + "-wal").substr(0, log.size())), Digest(log));
    for (const auto& [name, digest] : Files(folder))
        EXPECT_TRUE(name.find(".damaged-") == std::string::npos && name.find(".foreign-") == std::string::npos)
            << name << " was set aside";

    condition.reset();
    EXPECT_EQ(store->Retry(), c.state == State::Held);
    const bool saved = store->GetState() == State::Saving;
    store.reset();
    Values expected = stored;
    if (saved) expected["level"] = 8, expected["board"] = std::string("this run's");
    EXPECT_EQ(StoredValues(path), expected);
}

INSTANTIATE_TEST_SUITE_P(Conditions, UnusableStore, ::testing::ValuesIn(kUnusable),
                         [](const auto& info) { return std::string(info.param.name); });

// The program itself on a store it cannot write: it plays the player's progress, keeps every byte of the file,
// and says why in its log; once the file can be written again, the next run saves.
TEST(Storage, TheProgramOnAStoreItCannotWriteKeepsItAndSaysWhy) {
    TempDir temp;
    const std::string folder = temp.File("data"), path = desktop::StorePath(folder);
    // Past the loading screen (about 4.5 s, more while the look-ups of the connectivity check are slow) into
    // level 2.
    const std::string run = "--headless --frames 900 --level 2 --data '" + folder + "'";
    ASSERT_EQ(RunSlidewood(run).status, 0);
    const Values stored = StoredValues(path);
    ASSERT_NE(stored.count("DataPlayerClassic"), 0u);
    const struct {
        const char* name;
        std::function<Condition(std::string& why)> apply;
        const char* said;
    } cases[] = {
        {"locked", [&](std::string&) -> Condition { return SqliteLock::Hold(path, "BEGIN EXCLUSIVE"); },
         "another program is using the save file"},
        {"immutable", [&](std::string& why) -> Condition { return Immutable::Make(path, why); },
         "the save file cannot be written"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = ReadFile(path);
        std::string why;
        Condition condition = c.apply(why);
        if (!condition) {
            std::cout << "[ SKIPPED ] " << c.name << ": " << why << "\n";
            continue;
        }
        const ProgramRun program = RunSlidewood(run);
        EXPECT_EQ(program.status, 0);
        EXPECT_NE(program.errors.find("Progress cannot be saved: " + std::string(c.said)), std::string::npos)
            << program.errors;
        EXPECT_NE(program.errors.find("could not be saved"), std::string::npos) << program.errors;
        EXPECT_EQ(Digest(ReadFile(path)), Digest(file));
        for (const auto& [name, digest] : Files(folder))
            EXPECT_TRUE(name.find(".damaged-") == std::string::npos) << name << " was set aside";
        condition.reset();
        EXPECT_EQ(StoredValues(path), stored);
    }
}

// A file that is not a store of this game is moved aside with its journals; a fresh store keeps what is written.
TEST(Storage, ADamagedOrForeignStoreIsSetAsideWithItsJournalsAndANewOneStarts) {
    const struct {
        const char* name;
        std::function<void(const std::string& path)> make;
        const char* aside;
        const char* told;
    } cases[] = {
        {"damaged", [](const std::string& path) { WriteFile(path, std::string(4096, 'x')); }, "slidewood.db.damaged-",
         "The saved progress was damaged"},
        {"another program's",
         [](const std::string& path) {
             sqlite3* db = nullptr;
             sqlite3_open(path.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE photos (id INTEGER PRIMARY KEY, path TEXT)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         },
         "slidewood.db.foreign-", "was not this game's"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string folder = dir.File("data");
        fs::create_directories(folder);
        const std::string path = desktop::StorePath(folder);
        c.make(path);
        WriteFile(path + "-wal", "a log of the old file");
        WriteFile(path + "-shm", "its index");
        const auto before = Files(folder);
        eng::LogCapture log;
        {
            auto store = desktop::OpenStore(folder);
            EXPECT_EQ(store->GetState(), State::Saving);
            EXPECT_NE(store->Message().find(c.told), std::string::npos) << store->Message();
            EXPECT_NE(store->Message().find(c.aside), std::string::npos) << store->Message();
            store->SetInt("Sounds", 1);
        }
        EXPECT_TRUE(log.Contains("kept as", eng::LogLevel::Warning));
        EXPECT_EQ(desktop::OpenStore(folder)->GetInt("Sounds", -1), 1);
        // Set aside by their suffixes, after the time in the name.
        std::map<std::string, std::string> aside;
        for (const auto& [name, bytes] : Files(folder)) {
            if (name.rfind(c.aside, 0) != 0) continue;
            const std::string rest = name.substr(std::string(c.aside).size());
            const auto suffix = rest.find_first_not_of("0123456789");
            aside[suffix == std::string::npos ? "" : rest.substr(suffix)] = bytes;
        }
        // The log's index is the database's to rebuild: it goes along, whatever it holds.
        ASSERT_EQ(aside.count("-shm"), 1u);
        aside.erase("-shm");
        const std::map<std::string, std::string> moved{{"", before.at("slidewood.db")},
                                                       {"-wal", before.at("slidewood.db-wal")}};
        EXPECT_EQ(aside, moved);
    }
}

// When one of the files cannot be renamed, none of them is: the log stays with its file.
class StuckFile : public ::testing::TestWithParam<const char*> {};

TEST_P(StuckFile, ADamagedStoreThatCannotBeSetAsideKeepsAllItsFilesInPlace) {
    TempDir dir;
    const std::string folder = dir.File("data"), path = desktop::StorePath(folder);
    fs::create_directories(folder);
    WriteFile(path, std::string(4096, 'x'));
    WriteFile(path + "-wal", "a log");
    WriteFile(path + "-shm", "its index");
    auto before = Files(folder);
    std::string why;
    auto stuck = Immutable::Make(path + GetParam(), why);
    if (!stuck) GTEST_SKIP() << why;
    eng::LogCapture log;
    auto store = desktop::OpenStore(folder);
    EXPECT_EQ(store->GetState(), State::NotKept);
    EXPECT_NE(store->Message().find("cannot be set aside"), std::string::npos) << store->Message();
    EXPECT_TRUE(log.Contains("cannot rename", eng::LogLevel::Error));
    store->SetInt("level", 2);
    store.reset();
    auto after = Files(folder);
    // The log's index is the database's to rebuild: it stays, whatever it holds.
    ASSERT_EQ(after.count("slidewood.db-shm"), 1u);
    after.erase("slidewood.db-shm");
    before.erase("slidewood.db-shm");
    EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(EachFile, StuckFile, ::testing::Values("", "-wal", "-shm"),
                         [](const auto& info) { return std::string(*info.param ? info.param + 1 : "db"); });

// A write that fails in the middle of a run holds the change; a retry a few seconds later writes it.
TEST(Storage, ChangesThatCannotBeWrittenWaitInMemoryUntilTheDiskHasRoom) {
    TempDir dir;
    const std::string folder = dir.File("data"), path = desktop::StorePath(folder);
    fs::create_directories(folder);
    std::string why;
    auto disk = Mount::Tmpfs(folder, 512 * 1024, why);
    if (!disk) GTEST_SKIP() << why;
    eng::LogCapture log;
    auto store = desktop::OpenStore(folder);
    ASSERT_EQ(store->GetState(), State::Saving);
    store->SetInt("level", 1);
    store->SetInt("gone", 1);
    auto filler = FullDisk(folder, why);
    ASSERT_TRUE(filler) << why;
    const std::string board(256 * 1024, 'b');
    store->SetString("board", board);
    EXPECT_EQ(store->GetState(), State::Held);
    EXPECT_NE(store->Message().find("the disk is full"), std::string::npos) << store->Message();
    EXPECT_EQ(store->GetString("board"), board);
    store->SetInt("level", 2);
    store->DeleteKey("gone");
    store->Tick(100);
    filler.reset();
    store->Tick(104.9);
    EXPECT_EQ(store->GetState(), State::Held);
    store->Tick(105);
    EXPECT_EQ(store->GetState(), State::Saving);
    EXPECT_EQ(store->Message(), "Progress is saved again.");
    store.reset();
    EXPECT_EQ(StoredValues(path), (Values{{"board", board}, {"level", 2}}));
}

// Held changes are never written over values that another program wrote meanwhile.
TEST(Storage, HeldChangesAreNotWrittenOverAFileThatChangedMeanwhile) {
    TempDir dir;
    const std::string folder = dir.File("data"), path = desktop::StorePath(folder);
    fs::create_directories(folder);
    eng::LogCapture log;
    auto store = desktop::OpenStore(folder);
    store->SetInt("level", 1);
    auto lock = SqliteLock::Hold(path, "BEGIN EXCLUSIVE");
    ASSERT_TRUE(lock);
    store->SetInt("level", 2);
    EXPECT_EQ(store->GetState(), State::Held);
    lock->Release();
    {
        std::string error;
        auto other = SqliteStore::Open(path, error);
        ASSERT_TRUE(other) << error;
        other->SetInt("level", 99);
    }
    EXPECT_FALSE(store->Retry());
    EXPECT_EQ(store->GetState(), State::NotKept);
    EXPECT_NE(store->Message().find("changed by another program"), std::string::npos) << store->Message();
    store.reset();
    EXPECT_EQ(StoredValues(path), (Values{{"level", 99}}));
}

}  // namespace
}  // namespace desktoptest
