// SqliteStore.h: the key-value store kept in one SQLite file, every write committed before it returns.
#pragma once

#include <memory>
#include <string>

#include "engine/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

// Each key is one row holding its type and its value, so that a key keeps the type it was last set with
// and a getter of another type answers its default, as in the in-memory store.
class SqliteStore : public eng::KeyValueStore {
public:
    // Opens the file, creating it if absent. A file that cannot be opened, is not a store or is damaged
    // gives nullptr, an error line in the log and the reason in `error`: the host decides what to do.
    static std::unique_ptr<SqliteStore> Open(const std::string& path, std::string& error);

    // The usual file: $XDG_DATA_HOME/slidewood/slidewood.db, or ~/.local/share/slidewood/slidewood.db
    // when XDG_DATA_HOME is unset or relative. Creates the folders; empty, with `error` set, on failure.
    static std::string DefaultPath(std::string& error);

    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    int GetInt(const std::string& key, int defaultValue = 0) const override;
    float GetFloat(const std::string& key, float defaultValue = 0) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

private:
    explicit SqliteStore(sqlite3* db) : db(db) {}
    bool Configure(std::string& error);
    // Steps the look-up of `key`: true when it holds a value of `type`, whose row `select` then shows.
    bool Lookup(const std::string& key, const char* type) const;
    // Stores `bound` (the value parameter already bound, or failing to be) under `key` with its type.
    void Write(const std::string& key, const char* type, bool bound);
    // Steps a statement whose parameters are bound, logs a failure, and resets it for the next use.
    bool Run(sqlite3_stmt* statement, const char* what, const std::string& key) const;

    sqlite3* db;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* eraseAll = nullptr;
};
