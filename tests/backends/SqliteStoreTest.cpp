// SqliteStoreTest.cpp: the SQLite store's own promises: values outlive the process, bad files are refused.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "backends/SqliteStore.h"
#include "engine/Log.h"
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

// Sets an environment variable for the life of the object, restoring the old value after.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name(name) {
        if (const char* old = getenv(name)) previous = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { previous ? setenv(name, previous->c_str(), 1) : unsetenv(name); }

private:
    const char* name;
    std::optional<std::string> previous;
};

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

TEST(SqliteStore, FilesThatAreNoStoreAreRefusedWithAReason) {
    TempFolder folder;
    // A store whose pages were overwritten after it was written.
    const std::string damaged = folder.File("damaged.db");
    {
        auto store = OpenOrFail(damaged);
        for (int i = 0; i < 200; ++i) store->SetString("key " + std::to_string(i), std::string(300, 'v'));
    }
    WriteFile(damaged, std::string(4096 * 3, '\x5a'), 4096);
    // A database of another program, with a table of our table's name and another shape.
    const std::string foreign = folder.File("foreign.db");
    sqlite3* db = nullptr;
    sqlite3_open(foreign.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE entries (id INTEGER)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    WriteFile(folder.File("text.db"), "this is a text file, not a database\n");
    WriteFile(folder.File("header.db"), std::string("SQLite format 3\0", 16) + std::string(2000, '\x01'));

    const std::vector<std::string> paths{damaged, foreign, folder.File("text.db"), folder.File("header.db"),
                                         folder.File("missing folder/store.db"), folder.Path().string()};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        eng::LogCapture log;
        std::string error;
        EXPECT_FALSE(SqliteStore::Open(path, error));
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(log.Contains("cannot open the store " + path + ": " + error, eng::LogLevel::Error));
    }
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

TEST(SqliteStore, DefaultPathFollowsTheDataFolderOfTheUser) {
    TempFolder folder;
    const std::string home = folder.File("home");
    const std::string data = folder.File("data");
    struct Case {
        const char* dataHome;
        const char* home;
        std::string expected;  // empty: no folder can be found
    } cases[] = {
        {data.c_str(), home.c_str(), data + "/slidewood/slidewood.db"},
        {nullptr, home.c_str(), home + "/.local/share/slidewood/slidewood.db"},
        {"relative/data", home.c_str(), home + "/.local/share/slidewood/slidewood.db"},
        {"", home.c_str(), home + "/.local/share/slidewood/slidewood.db"},
        {nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
        ScopedEnv userHome("HOME", c.home);
        eng::LogCapture log;
        std::string error;
        std::string path = SqliteStore::DefaultPath(error);
        EXPECT_EQ(path, c.expected);
        EXPECT_EQ(error.empty(), !c.expected.empty()) << error;
        if (!path.empty()) {
            EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(path).parent_path()));
            EXPECT_TRUE(OpenOrFail(path));
        }
    }
    // A data folder that cannot be made: a file stands where the folder should be.
    WriteFile(folder.File("blocked"), "x");
    ScopedEnv dataHome("XDG_DATA_HOME", folder.File("blocked").c_str());
    eng::LogCapture log;
    std::string error;
    EXPECT_EQ(SqliteStore::DefaultPath(error), "");
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
    EXPECT_TRUE(log.Contains("no folder for the store", eng::LogLevel::Error));
}
