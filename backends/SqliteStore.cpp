// SqliteStore.cpp: the SQLite store: one table of (key, type, value), write-ahead logging, prepared statements.
#include "backends/SqliteStore.h"

#include <sqlite3.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <limits>
#include <type_traits>

#include "engine/Log.h"

namespace {

using Problem = SqliteStore::Problem;
using Failure = SqliteStore::Failure;

constexpr const char* kInt = "int";
constexpr const char* kFloat = "float";
constexpr const char* kString = "string";
constexpr const char* kTypeNames[] = {kInt, kFloat, kString};  // by the index of SqliteStore::Value

// The value column has no declared type, so SQLite keeps each value as it was bound: an integer, an
// 8-byte real (which holds every float exactly) or text.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS entries ("
    "key TEXT PRIMARY KEY NOT NULL, "
    "type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')), "
    "value)";

// A read of the file as it stands waits this long for another process that holds its lock.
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

// The database's result code says most; where it only says that a file could not be opened or an input or
// output failed, the system's error number says why.
Problem Classify(int code, int systemError) {
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return Problem::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Problem::Busy;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return Problem::ReadOnly;
        case SQLITE_FULL:
            return Problem::Full;
        default:
            break;
    }
    switch (systemError) {
        case ENOSPC:
        case EDQUOT:
            return Problem::Full;
        case EACCES:
        case EPERM:
        case EROFS:
            return Problem::ReadOnly;
        default:
            return Problem::Unusable;
    }
}

Failure FailureOf(sqlite3* db) {
    const int code = sqlite3_extended_errcode(db);
    return {Classify(code, sqlite3_system_errno(db)), sqlite3_errmsg(db), code};
}

// Runs a statement that answers one row of text (a pragma) and gives that text.
bool QueryText(sqlite3* db, const char* sql, std::string& answer, Failure& failure) {
    sqlite3_stmt* statement = nullptr;
    bool ok =
        sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW;
    if (ok) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        answer = text ? reinterpret_cast<const char*>(text) : "";
    } else {
        failure = FailureOf(db);
    }
    sqlite3_finalize(statement);
    return ok;
}

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? std::string_view(reinterpret_cast<const char*>(text)) : std::string_view();
}

// Calls `row` with each row of a query; false, with the reason, when the query fails.
bool ForEachRow(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& row, Failure& failure) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK)
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) row(statement);
    sqlite3_finalize(statement);
    if (rc == SQLITE_DONE) return true;
    failure = FailureOf(db);
    return false;
}

// A file is a store of this game when its integrity check passes and it holds nothing yet, or only the table
// of entries (with the index of its key) in the shape the game made it. `hasTable` tells which.
bool CheckFile(sqlite3* db, bool& hasTable, Failure& failure) {
    std::string answer;
    // The first read of a file that is not a database fails here; a damaged one answers what is wrong. Only the
    // file is checked: the connection's temporary database, which a check of all would open, stays unmade.
    if (!QueryText(db, "PRAGMA main.quick_check", answer, failure)) return false;
    if (answer != "ok") {
        failure = {Problem::Damaged, "the file is damaged: " + answer};
        return false;
    }
    hasTable = false;
    std::string others, columns;
    auto object = [&](sqlite3_stmt* row) {
        const std::string_view type = ColumnText(row, 0), name = ColumnText(row, 1);
        if (type == "table" && name == "entries")
            hasTable = true;
        else if (!(type == "index" && name == "sqlite_autoindex_entries_1"))
            others += (others.empty() ? "" : ", ") + std::string(name);
    };
    auto column = [&](sqlite3_stmt* row) { columns += std::string(ColumnText(row, 0)) + " "; };
    if (!ForEachRow(db, "SELECT type, name FROM sqlite_master", object, failure) ||
        !ForEachRow(db, "SELECT name FROM pragma_table_info('entries')", column, failure))
        return false;
    if (!others.empty()) {
        failure = {Problem::Foreign, "it holds what another program made: " + others};
        return false;
    }
    if (hasTable && columns != "key type value ") {
        failure = {Problem::Foreign, "its table of entries has the columns of another program: " + columns};
        return false;
    }
    return true;
}

// The value of a row (its type name in `typeColumn`, the value in the next), when it is one of that type.
std::optional<SqliteStore::Value> RowValue(sqlite3_stmt* statement, int typeColumn) {
    const std::string_view type = ColumnText(statement, typeColumn);
    const int column = typeColumn + 1;
    const int kind = sqlite3_column_type(statement, column);
    if (type == kInt && kind == SQLITE_INTEGER) {
        sqlite3_int64 value = sqlite3_column_int64(statement, column);
        if (value >= INT_MIN && value <= INT_MAX) return static_cast<int>(value);
    } else if (type == kFloat && kind == SQLITE_FLOAT) {
        return static_cast<float>(sqlite3_column_double(statement, column));
    } else if (type == kFloat && kind == SQLITE_NULL) {
        return std::numeric_limits<float>::quiet_NaN();  // SQLite stores a NaN as NULL
    } else if (type == kString && kind == SQLITE_TEXT) {
        const void* text = sqlite3_column_blob(statement, column);
        return text ? std::string(static_cast<const char*>(text), sqlite3_column_bytes(statement, column))
                    : std::string();
    }
    return std::nullopt;
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& path, Failure& failure, const Options& options) {
    // SQLite would take twenty pages of cache in one block for every file it opens, before a page is read: the
    // store's file is a few pages, read once at the start. Pages are taken one at a time instead (settable only
    // before SQLite's first use, which is the first store opened).
    static const int pagesOneAtATime = sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
    (void)pagesOneAtATime;
    // A file kept with write-ahead logging needs the log's index in shared memory, which some file systems cannot
    // give: then it is opened as the only user of the file, with the index in the process's own memory (the data
    // folder's lock keeps other copies of the game away in any case).
    std::string shared;  // why the file could not be shared
    for (bool alone : {false, true}) {
        failure = {};
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, options.vfs);
        std::unique_ptr<SqliteStore> store(new SqliteStore(db));  // closes the handle on every path
        if (rc != SQLITE_OK) {
            failure = db ? FailureOf(db) : Failure{Problem::Unusable, sqlite3_errstr(rc), rc};
            return nullptr;
        }
        // Until the file is known to be a store that can be written, closing it must not checkpoint its log into
        // it (and delete the log): a file set aside or left alone keeps its log as it was.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        if (alone && !store->Exec("PRAGMA locking_mode=EXCLUSIVE")) {
            failure = store->lastFailure;
            return nullptr;
        }
        if (store->Configure(options.busyTimeoutMs, failure)) {
            sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
            if (alone)
                eng::Log::Warning("The store cannot share the index of its log here (" + shared +
                                  "): it keeps the file to itself while it is open");
            return store;
        }
        const int code = failure.code;
        if (failure.problem == Problem::Damaged || failure.problem == Problem::Foreign ||
            !((code & 0xff) == SQLITE_CANTOPEN || code == SQLITE_IOERR_SHMOPEN || code == SQLITE_IOERR_SHMSIZE ||
              code == SQLITE_IOERR_SHMMAP || code == SQLITE_IOERR_SHMLOCK))
            return nullptr;
        shared = failure.error;
    }
    return nullptr;
}

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& path, std::string& error) {
    Failure failure;
    auto store = Open(path, failure);
    error = failure.error;
    if (!store) eng::Log::Error("cannot open the store " + path + ": " + error);
    return store;
}

bool SqliteStore::Configure(int busyTimeoutMs, Failure& failure) {
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyTimeoutMs);
    bool hasTable = false;
    if (!CheckFile(db, hasTable, failure)) return false;
    if (sqlite3_db_readonly(db, "main") == 1) {
        failure = {Problem::ReadOnly, "the file is read-only"};
        return false;
    }
    // Write-ahead logging commits a write by appending it to the log, so a process killed mid-write
    // leaves the last committed value readable. FULL syncs the log at every commit, so a power cut
    // loses nothing either. Measured with bench/StoreBench, a 500 KB value: FULL about 0.25 ms a write
    // and 3-5 ms at worst; NORMAL about 0.08 ms but 12-16 ms at worst, when a checkpoint syncs the
    // gathered log at once: a whole frame. FULL is both the safer and the smoother.
    std::string answer;
    if (!QueryText(db, "PRAGMA journal_mode=WAL", answer, failure) && failure.problem != Problem::Unusable)
        return false;
    writeAheadLog = answer == "wal";
    if (!writeAheadLog) {
        // A file system without shared memory (a browser's, some network ones) cannot hold the log's index. A
        // rollback journal commits as safely, with a few more syncs a write.
        eng::Log::Warning("The store cannot use write-ahead logging here (" +
                          (answer.empty() ? failure.error : "journal mode " + answer) +
                          "): it writes through a rollback journal");
        if (!QueryText(db, "PRAGMA journal_mode=DELETE", answer, failure)) return false;
        if (answer != "delete") {
            failure = {Problem::Unusable, "no journal can be kept (journal mode " + answer + ")"};
            return false;
        }
    }
    failure = {};
    // A write lock taken and given back at once: a file that another program is writing shows it now rather
    // than at the game's first save.
    if (!Exec("PRAGMA synchronous=FULL") || (!hasTable && !Exec(kSchema)) || !Exec("BEGIN IMMEDIATE") ||
        !Exec("ROLLBACK")) {
        failure = lastFailure;
        return false;
    }
    const struct {
        sqlite3_stmt** statement;
        const char* sql;
    } statements[] = {
        {&select, "SELECT type, value FROM entries WHERE key = ?1"},
        {&selectAll, "SELECT key, type, value FROM entries"},
        {&upsert,
         "INSERT INTO entries (key, type, value) VALUES (?1, ?2, ?3) "
         "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"},
        {&erase, "DELETE FROM entries WHERE key = ?1"},
        {&eraseAll, "DELETE FROM entries"},
    };
    for (const auto& s : statements) {
        if (sqlite3_prepare_v3(db, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.statement, nullptr) != SQLITE_OK) {
            failure = FailureOf(db);
            return false;
        }
    }
    return true;
}

std::optional<SqliteStore::Values> SqliteStore::Read(const std::string& path, Failure& failure) {
    failure = {};
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return Values{};
    // First as one reader among others. On a full disk the shared index of the write-ahead log cannot be made:
    // then as the only reader, with the index in memory, queries only and no checkpoint when it closes.
    for (bool alone : {false, true}) {
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(path.c_str(), &db, alone ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY, nullptr);
        std::unique_ptr<SqliteStore> store(new SqliteStore(db));
        bool hasTable = false;
        if (rc != SQLITE_OK) {
            failure = db ? FailureOf(db) : Failure{Problem::Unusable, sqlite3_errstr(rc), rc};
        } else {
            sqlite3_extended_result_codes(db, 1);
            sqlite3_busy_timeout(db, kBusyTimeoutMs);
            if (alone) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            if ((!alone || (store->Exec("PRAGMA query_only=1") && store->Exec("PRAGMA locking_mode=EXCLUSIVE"))) &&
                CheckFile(db, hasTable, failure)) {
                if (!hasTable) return Values{};
                if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM entries", -1, &store->selectAll, nullptr) ==
                    SQLITE_OK)
                    if (auto values = store->ReadAll()) return values;
                failure = FailureOf(db);
            } else if (failure.problem == Problem::None) {
                failure = store->lastFailure;
            }
        }
        if (failure.problem != Problem::Full) break;
    }
    return std::nullopt;
}

std::optional<SqliteStore::Values> SqliteStore::ReadAll() {
    ResetAfter reset{selectAll};
    Values values;
    int rc;
    while ((rc = sqlite3_step(selectAll)) == SQLITE_ROW)
        if (auto value = RowValue(selectAll, 1)) values.emplace(std::string(ColumnText(selectAll, 0)), *value);
    if (rc == SQLITE_DONE) return values;
    Failed();
    eng::Log::Error(std::string("cannot read the store: ") + lastFailure.error);
    return std::nullopt;
}

SqliteStore::~SqliteStore() {
    for (sqlite3_stmt* statement : {select, selectAll, upsert, erase, eraseAll}) sqlite3_finalize(statement);
    sqlite3_close_v2(db);
}

void SqliteStore::SetBusyTimeout(int milliseconds) { sqlite3_busy_timeout(db, milliseconds); }

bool SqliteStore::Exec(const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    Failed();
    return false;
}

void SqliteStore::Failed() const {
    lastFailure = FailureOf(db);
    // A file that failed a write once is left as it stands when it closes: no checkpoint copies its log into
    // it, on a disk that may have no room or no permission for it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

bool SqliteStore::Run(sqlite3_stmt* statement, const char* what, const std::string& key) const {
    int rc = sqlite3_step(statement);
    bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
    if (!ok) {
        Failed();
        eng::Log::Error(std::string("cannot ") + what + " the stored key \"" + key + "\": " + lastFailure.error);
    }
    return ok;
}

std::optional<SqliteStore::Value> SqliteStore::Find(const std::string& key) const {
    ResetAfter reset{select};
    if (!BindText(select, 1, key) || !Run(select, "read", key)) return std::nullopt;
    if (sqlite3_data_count(select) == 0) return std::nullopt;  // absent: the step answered no row
    return RowValue(select, 0);
}

int SqliteStore::GetInt(const std::string& key, int defaultValue) const {
    auto value = Find(key);
    return value && std::holds_alternative<int>(*value) ? std::get<int>(*value) : defaultValue;
}

float SqliteStore::GetFloat(const std::string& key, float defaultValue) const {
    auto value = Find(key);
    return value && std::holds_alternative<float>(*value) ? std::get<float>(*value) : defaultValue;
}

std::string SqliteStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto value = Find(key);
    return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value) : defaultValue;
}

bool SqliteStore::HasKey(const std::string& key) const {
    ResetAfter reset{select};
    return BindText(select, 1, key) && Run(select, "read", key) && sqlite3_data_count(select) != 0;
}

bool SqliteStore::Put(const std::string& key, const Value& value) {
    ResetAfter reset{upsert};
    const int rc = std::visit(
        [this](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>) return sqlite3_bind_int64(upsert, 3, v);
            if constexpr (std::is_same_v<T, float>) return sqlite3_bind_double(upsert, 3, v);
            if constexpr (std::is_same_v<T, std::string>)
                return sqlite3_bind_text64(upsert, 3, v.data(), v.size(), SQLITE_STATIC, SQLITE_UTF8);
        },
        value);
    if (rc == SQLITE_OK && BindText(upsert, 1, key) &&
        sqlite3_bind_text(upsert, 2, kTypeNames[value.index()], -1, SQLITE_STATIC) == SQLITE_OK)
        return Run(upsert, "write", key);
    Failed();
    eng::Log::Error("cannot write the stored key \"" + key + "\": " + lastFailure.error);
    return false;
}

bool SqliteStore::Erase(const std::string& key) {
    ResetAfter reset{erase};
    return BindText(erase, 1, key) && Run(erase, "delete", key);
}

bool SqliteStore::EraseAll() {
    ResetAfter reset{eraseAll};
    return Run(eraseAll, "delete", "*");
}

bool SqliteStore::InTransaction(const std::function<bool()>& writes) {
    if (!Exec("BEGIN IMMEDIATE")) return false;
    if (writes() && Exec("COMMIT")) return true;
    const Failure failed = lastFailure;
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);  // a failed commit may have rolled back already
    lastFailure = failed;
    return false;
}
