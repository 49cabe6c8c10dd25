// SqliteStore.cpp: the SQLite store: one table of (key, type, value), write-ahead logging, prepared statements.
#include "backends/SqliteStore.h"

#include <sqlite3.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "engine/Log.h"

namespace {

constexpr const char* kInt = "int";
constexpr const char* kFloat = "float";
constexpr const char* kString = "string";

// The value column has no declared type, so SQLite keeps each value as it was bound: an integer, an
// 8-byte real (which holds every float exactly) or text.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS entries ("
    "key TEXT PRIMARY KEY NOT NULL, "
    "type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')), "
    "value)";

// A store waits this long for another process that holds the file's write lock before giving up.
constexpr int kBusyTimeoutMs = 1000;

// Leaves a statement reset with no parameters bound (they point into the caller's strings).
struct ResetAfter {
    sqlite3_stmt* statement;
    ~ResetAfter() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

bool BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK;
}

// Runs a statement that answers one row of text (a pragma) and gives that text.
bool QueryText(sqlite3* db, const char* sql, std::string& answer, std::string& error) {
    sqlite3_stmt* statement = nullptr;
    bool ok = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
              sqlite3_step(statement) == SQLITE_ROW;
    if (ok) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        answer = text ? reinterpret_cast<const char*>(text) : "";
    } else {
        error = sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
    return ok;
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& path, std::string& error) {
    error.clear();
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<SqliteStore> store(new SqliteStore(db));  // closes the handle on every path
    if (rc != SQLITE_OK)
        error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    else
        store->Configure(error);
    if (error.empty()) return store;
    eng::Log::Error("cannot open the store " + path + ": " + error);
    return nullptr;
}

bool SqliteStore::Configure(std::string& error) {
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // The first read of a file that is not a database fails here; a damaged one answers what is wrong.
    std::string answer;
    if (!QueryText(db, "PRAGMA quick_check", answer, error)) return false;
    if (answer != "ok") {
        error = "the file is damaged: " + answer;
        return false;
    }
    if (sqlite3_db_readonly(db, "main") == 1) {
        error = "the file is read-only";
        return false;
    }
    // Write-ahead logging commits a write by appending it to the log, so a process killed mid-write
    // leaves the last committed value readable. FULL syncs the log at every commit, so a power cut
    // loses nothing either. Measured with bench/StoreBench, a 500 KB value: FULL about 0.25 ms a write
    // and 3-5 ms at worst; NORMAL about 0.08 ms but 12-16 ms at worst, when a checkpoint syncs the
    // gathered log at once: a whole frame. FULL is both the safer and the smoother.
    if (!QueryText(db, "PRAGMA journal_mode=WAL", answer, error)) return false;
    if (answer != "wal") {
        // A file system without shared memory (a browser's, some network ones) cannot hold the log's index. A
        // rollback journal commits as safely, with a few more syncs a write.
        eng::Log::Warning("The store cannot use write-ahead logging here (journal mode " + answer +
                          "): it writes through a rollback journal");
        if (!QueryText(db, "PRAGMA journal_mode=DELETE", answer, error)) return false;
        if (answer != "delete") {
            error = "no journal can be kept (journal mode " + answer + ")";
            return false;
        }
    }
    if (sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
    }
    // Preparing the statements also checks that a table of that name, made by someone else, fits.
    const struct {
        sqlite3_stmt** statement;
        const char* sql;
    } statements[] = {
        {&select, "SELECT type, value FROM entries WHERE key = ?1"},
        {&upsert,
         "INSERT INTO entries (key, type, value) VALUES (?1, ?2, ?3) "
         "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"},
        {&erase, "DELETE FROM entries WHERE key = ?1"},
        {&eraseAll, "DELETE FROM entries"},
    };
    for (const auto& s : statements) {
        if (sqlite3_prepare_v3(db, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.statement, nullptr) != SQLITE_OK) {
            error = sqlite3_errmsg(db);
            return false;
        }
    }
    return true;
}

SqliteStore::~SqliteStore() {
    for (sqlite3_stmt* statement : {select, upsert, erase, eraseAll}) sqlite3_finalize(statement);
    sqlite3_close_v2(db);
}

std::string SqliteStore::DefaultPath(std::string& error) {
    namespace fs = std::filesystem;
    error.clear();
    fs::path base;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (dataHome && fs::path(dataHome).is_absolute())
        base = dataHome;
    else if (home && *home)
        base = fs::path(home) / ".local" / "share";
    if (base.empty()) {
        error = "neither XDG_DATA_HOME nor HOME names a folder";
    } else {
        std::error_code failure;
        fs::create_directories(base / "slidewood", failure);
        if (!failure) return (base / "slidewood" / "slidewood.db").string();
        error = "cannot create " + (base / "slidewood").string() + ": " + failure.message();
    }
    eng::Log::Error("no folder for the store: " + error);
    return {};
}

bool SqliteStore::Run(sqlite3_stmt* statement, const char* what, const std::string& key) const {
    int rc = sqlite3_step(statement);
    bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
    if (!ok) eng::Log::Error(std::string("cannot ") + what + " the stored key \"" + key + "\": " + sqlite3_errmsg(db));
    return ok;
}

bool SqliteStore::Lookup(const std::string& key, const char* type) const {
    if (!BindText(select, 1, key) || !Run(select, "read", key)) return false;
    if (sqlite3_data_count(select) == 0) return false;  // absent: the step answered no row
    const unsigned char* storedType = sqlite3_column_text(select, 0);
    return storedType && std::string_view(reinterpret_cast<const char*>(storedType)) == type;
}

int SqliteStore::GetInt(const std::string& key, int defaultValue) const {
    ResetAfter reset{select};
    if (!Lookup(key, kInt) || sqlite3_column_type(select, 1) != SQLITE_INTEGER) return defaultValue;
    sqlite3_int64 value = sqlite3_column_int64(select, 1);
    return value < INT_MIN || value > INT_MAX ? defaultValue : static_cast<int>(value);
}

float SqliteStore::GetFloat(const std::string& key, float defaultValue) const {
    ResetAfter reset{select};
    if (!Lookup(key, kFloat)) return defaultValue;
    switch (sqlite3_column_type(select, 1)) {
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(select, 1));
        case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // SQLite stores a NaN as NULL
        default: return defaultValue;
    }
}

std::string SqliteStore::GetString(const std::string& key, const std::string& defaultValue) const {
    ResetAfter reset{select};
    if (!Lookup(key, kString) || sqlite3_column_type(select, 1) != SQLITE_TEXT) return defaultValue;
    const void* text = sqlite3_column_blob(select, 1);
    return text ? std::string(static_cast<const char*>(text), sqlite3_column_bytes(select, 1)) : std::string();
}

void SqliteStore::Write(const std::string& key, const char* type, bool bound) {
    ResetAfter reset{upsert};
    if (bound && BindText(upsert, 1, key) && sqlite3_bind_text(upsert, 2, type, -1, SQLITE_STATIC) == SQLITE_OK)
        Run(upsert, "write", key);
    else
        eng::Log::Error("cannot write the stored key \"" + key + "\": " + sqlite3_errmsg(db));
}

void SqliteStore::SetInt(const std::string& key, int value) {
    Write(key, kInt, sqlite3_bind_int64(upsert, 3, value) == SQLITE_OK);
}

void SqliteStore::SetFloat(const std::string& key, float value) {
    Write(key, kFloat, sqlite3_bind_double(upsert, 3, value) == SQLITE_OK);
}

void SqliteStore::SetString(const std::string& key, const std::string& value) {
    Write(key, kString, BindText(upsert, 3, value));
}

bool SqliteStore::HasKey(const std::string& key) const {
    ResetAfter reset{select};
    return BindText(select, 1, key) && Run(select, "read", key) && sqlite3_data_count(select) != 0;
}

void SqliteStore::DeleteKey(const std::string& key) {
    ResetAfter reset{erase};
    if (BindText(erase, 1, key)) Run(erase, "delete", key);
}

void SqliteStore::DeleteAll() {
    ResetAfter reset{eraseAll};
    Run(eraseAll, "delete", "*");
}
