// GuardedStore.h: the store the game plays on: the SQLite file read once, every change written through to it,
// and the changes held in memory while the file cannot take them.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "backends/SqliteStore.h"
#include "engine/KeyValueStore.h"

namespace desktop {

class GuardedStore : public eng::KeyValueStore {
public:
    enum class State {
        Saving,   // every change is in the file
        Held,     // the file cannot be written for now: changes wait in memory and are written once it can
        NotKept,  // what the file holds is unknown (it could not be read): nothing of this run is written to it
    };

    // Saving through `file`, whose values are `values`.
    GuardedStore(std::string path, std::unique_ptr<SqliteStore> file, SqliteStore::Values values);
    // Not saving from the start: Held over `values` (what the file was read to hold), or NotKept without them.
    GuardedStore(std::string path, std::optional<SqliteStore::Values> values, SqliteStore::Failure why);
    // Tries a last time to write what is held, and logs what is lost when it cannot.
    ~GuardedStore() override;
    GuardedStore(const GuardedStore&) = delete;
    GuardedStore& operator=(const GuardedStore&) = delete;

    State GetState() const { return state; }
    // What the player should be told, in plain words; Number() grows with each new message.
    const std::string& Message() const { return message; }
    int MessageNumber() const { return messageNumber; }
    // Replaces the message (the opening of the store tells what it did with a file it set aside).
    void Tell(const std::string& text);

    // Opens the file afresh and writes what is held, in one transaction, unless the file changed meanwhile
    // (then nothing of this run is written to it). True once everything is in the file.
    bool Retry();
    // Retries every few seconds of `now` (seconds on any steady clock) while changes are held.
    void Tick(double now);

    int GetInt(const std::string& key, int defaultValue = 0) const override;
    float GetFloat(const std::string& key, float defaultValue = 0) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    void SetInt(const std::string& key, int value) override { Set(key, value); }
    void SetFloat(const std::string& key, float value) override { Set(key, value); }
    void SetString(const std::string& key, const std::string& value) override { Set(key, value); }
    bool HasKey(const std::string& key) const override { return values.count(key) != 0; }
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

    // The reason in plain words, for a player: "the disk is full".
    static std::string Reason(const SqliteStore::Failure& failure);

private:
    void Set(const std::string& key, const SqliteStore::Value& value);
    // After a write of `key` failed: hold it, and the file as it was before (`before`, the key's old value).
    void Hold(const std::string& key, const std::optional<SqliteStore::Value>& before);
    void Held(SqliteStore::Failure why);  // a copy: `why` may be the failure of the file it closes
    void NotKeptAnyMore(const std::string& why);
    // True when the file holds what it held when the changes began to wait, or already holds the change.
    bool FileUnchanged(const SqliteStore::Values& now) const;

    std::string path;
    std::unique_ptr<SqliteStore> file;  // open while saving; reopened by a retry
    SqliteStore::Values values;         // everything the game reads
    State state = State::Saving;
    SqliteStore::Problem problem = SqliteStore::Problem::None;
    // While held: the file as it was when the first change waited, the keys changed since, and whether all
    // keys were deleted first.
    SqliteStore::Values fileBefore;
    std::set<std::string> changed;
    bool clearedAll = false;
    std::string message;
    int messageNumber = 0;
    double lastTry = -1;
};

}  // namespace desktop
