// SqliteStoreTest.cpp: the SQLite store's own promises: values outlive the process, bad files are refused.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "backends/SqliteStore.h"
#include "engine/Log.h"
#include "tests/support/SqliteLock.h"
#include "tests/support/TempFolder.h"

namespace {

std::unique_ptr<SqliteStore> OpenOrFail(const std::string& path) {
    std::string error;
    auto store = SqliteStore::Open(path, error);
    EXPECT_TRUE(store) << error;
    return store;
}

void WriteFile(const std::string& path, const std::string& bytes, std::streamoff at = 0) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    if (!file) file.open(path, std::ios::out | std::ios::binary);
    file.seekp(at);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

TEST(SqliteStore, ValuesSurviveClosingAndReopening) {
    TempFolder folder;
    const std::string path = folder.File("store.db");
    {
        auto store = OpenOrFail(path);
        store->SetInt("DataLevel", 12);
        store->SetFloat("Sum", 0.1f);
        store->SetString("SaveClassic", R"({"level":3})");
        store->SetInt("Removed", 1);
        store->DeleteKey("Removed");
        store->SetInt("Retyped", 1);
        store->SetString("Retyped", "now text");
    }
    auto store = OpenOrFail(path);
    EXPECT_EQ(store->GetInt("DataLevel"), 12);
    EXPECT_EQ(store->GetFloat("Sum"), 0.1f);
    EXPECT_EQ(store->GetString("SaveClassic"), R"({"level":3})");
    EXPECT_FALSE(store->HasKey("Removed"));
    EXPECT_EQ(store->GetInt("Retyped", -1), -1);
    EXPECT_EQ(store->GetString("Retyped"), "now text");
}

// Makes a database of another program at `path`, running `sql` there.
void MakeDatabase(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST(SqliteStore, FilesThatAreNoStoreAreRefusedWithWhatIsWrong) {
    using Problem = SqliteStore::Problem;
    TempFolder folder;
    // A store whose pages were overwritten after it was written.
    const std::string damaged = folder.File("damaged.db");
    {
        auto store = OpenOrFail(damaged);
        for (int i = 0; i < 200; ++i) store->SetString("key " + std::to_string(i), std::string(300, 'v'));
    }
    WriteFile(damaged, std::string(4096 * 3, '\x5a'), 4096);
    // Databases of other programs: a table of our table's name and another shape, a table of its own, and a
    // table of its own beside one like ours.
    MakeDatabase(folder.File("foreign.db"), "CREATE TABLE entries (id INTEGER)");
    MakeDatabase(folder.File("photos.db"), "CREATE TABLE photos (id INTEGER PRIMARY KEY, path TEXT)");
    MakeDatabase(folder.File("beside.db"),
                 "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);"
                 "CREATE TABLE notes (text TEXT)");
    WriteFile(folder.File("text.db"), "this is a text file, not a database\n");
    WriteFile(folder.File("header.db"), std::string("SQLite format 3\0", 16) + std::string(2000, '\x01'));

    const struct {
        std::string path;
        Problem problem;
    } cases[] = {
        {damaged, Problem::Damaged},
        {folder.File("text.db"), Problem::Damaged},
        {folder.File("header.db"), Problem::Damaged},
        {folder.File("foreign.db"), Problem::Foreign},
        {folder.File("photos.db"), Problem::Foreign},
        {folder.File("beside.db"), Problem::Foreign},
        {folder.File("missing folder/store.db"), Problem::Unusable},
        {folder.Path().string(), Problem::Unusable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        eng::LogCapture log;
        SqliteStore::Failure failure;
        EXPECT_FALSE(SqliteStore::Open(c.path, failure));
        EXPECT_EQ(failure.problem, c.problem) << failure.error;
        EXPECT_FALSE(failure.error.empty());
        EXPECT_FALSE(SqliteStore::Read(c.path, failure) && c.problem != Problem::Unusable);
        std::string error;
        EXPECT_FALSE(SqliteStore::Open(c.path, error));
        EXPECT_TRUE(log.Contains("cannot open the store " + c.path + ": " + error, eng::LogLevel::Error));
    }
    // A file that holds nothing yet is a store like a new one.
    WriteFile(folder.File("empty.db"), "");
    MakeDatabase(folder.File("no tables.db"), "PRAGMA user_version = 0");
    for (const char* name : {"empty.db", "no tables.db"}) EXPECT_TRUE(OpenOrFail(folder.File(name))) << name;
}

// While another process writes the file, it is not damaged: it reads, and the game's writes wait.
TEST(SqliteStore, AFileAnotherProgramIsWritingIsBusyAndStillReads) {
    TempFolder folder;
    const std::string path = folder.File("store.db");
    OpenOrFail(path)->SetInt("level", 7);
    auto lock = SqliteLock::Hold(path, "BEGIN EXCLUSIVE");
    ASSERT_TRUE(lock);
    SqliteStore::Failure failure;
    EXPECT_FALSE(SqliteStore::Open(path, failure, {nullptr, 0}));
    EXPECT_EQ(failure.problem, SqliteStore::Problem::Busy) << failure.error;
    auto values = SqliteStore::Read(path, failure);
    ASSERT_TRUE(values) << failure.error;
    EXPECT_EQ(*values, (SqliteStore::Values{{"level", 7}}));
    lock->Release();
    EXPECT_TRUE(OpenOrFail(path));
    // A file that does not exist reads as no values, and is not made.
    values = SqliteStore::Read(folder.File("absent.db"), failure);
    ASSERT_TRUE(values);
    EXPECT_TRUE(values->empty());
    EXPECT_FALSE(std::filesystem::exists(folder.File("absent.db")));
}

// Where the file system has no shared memory, write-ahead logging is not available: the store falls back to a
// rollback journal, or for a file already kept with the log, to keeping the file to itself. Never a damaged file.
TEST(SqliteStore, WithoutWriteAheadLoggingTheStoreWritesThroughARollbackJournal) {
    TempFolder folder;
    const std::string path = folder.File("store.db");
    // SQLite's layer for file systems without locks has no shared memory either.
    const SqliteStore::Options noSharedMemory{"unix-dotfile", 1000};
    {
        eng::LogCapture log;
        SqliteStore::Failure failure;
        auto store = SqliteStore::Open(path, failure, noSharedMemory);
        ASSERT_TRUE(store) << failure.error;
        EXPECT_FALSE(store->UsesWriteAheadLog());
        EXPECT_TRUE(log.Contains("rollback journal", eng::LogLevel::Warning));
        store->SetString("board", "kept");
    }
    SqliteStore::Failure failure;
    auto store = SqliteStore::Open(path, failure, noSharedMemory);
    ASSERT_TRUE(store) << failure.error;
    EXPECT_EQ(store->GetString("board"), "kept");
    store.reset();
    // A store kept with the log, where the log's index cannot be shared: the store keeps the file to itself.
    OpenOrFail(path)->SetString("board", "kept with the log");
    eng::LogCapture log;
    store = SqliteStore::Open(path, failure, noSharedMemory);
    ASSERT_TRUE(store) << failure.error;
    EXPECT_TRUE(log.Contains("keeps the file to itself", eng::LogLevel::Warning));
    EXPECT_EQ(store->GetString("board"), "kept with the log");
    EXPECT_TRUE(store->Put("board", "written alone"));
    store.reset();
    EXPECT_EQ(OpenOrFail(path)->GetString("board"), "written alone");
}

TEST(SqliteStore, ATransactionWritesAllOfItsChangesOrNone) {
    TempFolder folder;
    const std::string path = folder.File("store.db");
    auto store = OpenOrFail(path);
    store->SetInt("a", 1);
    EXPECT_FALSE(store->InTransaction([&] { return store->Put("a", 2) && store->Put("b", 2) && false; }));
    EXPECT_TRUE(store->InTransaction([&] { return store->Put("c", 3) && store->Erase("a"); }));
    store.reset();
    auto values = OpenOrFail(path)->ReadAll();
    ASSERT_TRUE(values);
    EXPECT_EQ(*values, (SqliteStore::Values{{"c", 3}}));
}

TEST(SqliteStore, AWriteThatCannotBeCommittedIsLogged) {
    TempFolder folder;
    const std::string path = folder.File("store.db");
    auto store = OpenOrFail(path);
    store->SetInt("level", 1);
    // Another process holds the write lock for longer than the store waits.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        eng::LogCapture log;
        store->SetInt("level", 2);
        EXPECT_TRUE(log.Contains("cannot write the stored key \"level\"", eng::LogLevel::Error));
        EXPECT_EQ(store->GetInt("level"), 1);
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    eng::LogCapture log;
    store->SetInt("level", 3);
    EXPECT_EQ(store->GetInt("level"), 3);
    EXPECT_TRUE(log.Lines().empty());
}
