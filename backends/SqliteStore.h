// SqliteStore.h: the key-value store kept in one SQLite file, every write committed before it returns.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

// Each key is one row holding its type and its value, so that a key keeps the type it was last set with
// and a getter of another type answers its default, as in the in-memory store.
class SqliteStore : public eng::KeyValueStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value>;

    // What keeps a file from serving as the store. Only a damaged or a foreign file is the file's own fault;
    // the others come from around it and may pass.
    enum class Problem {
        None,
        Damaged,   // not a database, or its integrity check fails
        Foreign,   // a sound database that another program made
        Busy,      // another program holds its lock
        ReadOnly,  // the file or its folder cannot be written
        Full,      // the disk has no room
        Unusable,  // anything else: a missing folder, an input/output error
    };
    struct Failure {
        Problem problem = Problem::None;
        std::string error;  // the database's own words
        int code = 0;       // and its extended result code
    };

    struct Options {
        const char* vfs = nullptr;  // another SQLite file layer than the system's usual one
        int busyTimeoutMs = 1000;   // how long a write waits for another program that holds the file's lock
    };

    // Opens the file for reading and writing, creating it if absent, and checks that it can be written now.
    // Where write-ahead logging is not available (a file system without shared memory) every commit goes
    // through a rollback journal instead, with a warning. Nothing, with the reason in `failure`, when the file
    // cannot serve.
    static std::unique_ptr<SqliteStore> Open(const std::string& path, Failure& failure, const Options& options);
    static std::unique_ptr<SqliteStore> Open(const std::string& path, Failure& failure) {
        return Open(path, failure, Options{});
    }
    // The same, for callers that only need the reason: it is given in `error` and logged as an error line.
    static std::unique_ptr<SqliteStore> Open(const std::string& path, std::string& error);

    // Every value of the file, read without writing anything to it or beside it, so that it can be read where
    // it cannot be written (a read-only or full disk, another program writing). Nothing, with the reason, when
    // it cannot be read; a missing file reads as no values.
    static std::optional<Values> Read(const std::string& path, Failure& failure);

    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    int GetInt(const std::string& key, int defaultValue = 0) const override;
    float GetFloat(const std::string& key, float defaultValue = 0) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    void SetInt(const std::string& key, int value) override { Put(key, value); }
    void SetFloat(const std::string& key, float value) override { Put(key, value); }
    void SetString(const std::string& key, const std::string& value) override { Put(key, value); }
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override { Erase(key); }
    void DeleteAll() override { EraseAll(); }

    // The writes, answering whether they were committed; a failed one is logged and LastFailure says why.
    bool Put(const std::string& key, const Value& value);
    bool Erase(const std::string& key);
    bool EraseAll();
    // Runs `writes` (calls of the writes above) as one transaction: all of them are committed, or none.
    bool InTransaction(const std::function<bool()>& writes);
    // Every value of the open file; nothing when it cannot be read.
    std::optional<Values> ReadAll();
    const Failure& LastFailure() const { return lastFailure; }
    void SetBusyTimeout(int milliseconds);

    bool UsesWriteAheadLog() const { return writeAheadLog; }

private:
    explicit SqliteStore(sqlite3* db) : db(db) {}
    bool Configure(int busyTimeoutMs, Failure& failure);
    // The value `key` holds, when it holds one of its type.
    std::optional<Value> Find(const std::string& key) const;
    // Steps a statement whose parameters are bound, logs a failure, and resets it for the next use.
    bool Run(sqlite3_stmt* statement, const char* what, const std::string& key) const;
    bool Exec(const char* sql);
    void Failed() const;

    sqlite3* db;
    bool writeAheadLog = false;
    mutable Failure lastFailure;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* selectAll = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* eraseAll = nullptr;
};
