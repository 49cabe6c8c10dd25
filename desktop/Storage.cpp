// Storage.cpp: opening the data folder's SQLite store, with its fall-backs.
#include "desktop/Storage.h"

#include <ctime>
#include <filesystem>
#include <vector>

#include "backends/SqliteStore.h"
#include "engine/Log.h"

namespace desktop {

std::string StorePath(const std::string& folder) { return (std::filesystem::path(folder) / "slidewood.db").string(); }

namespace {

// Renames the store file and its journals to `aside` with their suffixes, all of them or none: a file without
// its log, or a log without its file, loses what the log holds.
bool SetAside(const std::string& path, const std::string& aside, std::string& why) {
    namespace fs = std::filesystem;
    std::vector<std::string> moved;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(path + suffix, ec))) continue;
        fs::rename(path + suffix, aside + suffix, ec);
        if (!ec) {
            moved.push_back(suffix);
            continue;
        }
        why = "cannot rename " + path + suffix + ": " + ec.message();
        for (auto back = moved.rbegin(); back != moved.rend(); ++back) {
            fs::rename(aside + *back, path + *back, ec);
            if (ec) eng::Log::Error("cannot put " + aside + *back + " back as " + path + *back + ": " + ec.message());
        }
        return false;
    }
    return true;
}

// A name beside `path` that none of the store's files has yet: `kind`, the time, and a count if need be.
std::string FreeName(const std::string& path, const std::string& kind) {
    namespace fs = std::filesystem;
    const std::string base = path + kind + std::to_string(std::time(nullptr));
    std::string name = base;
    std::error_code ec;
    for (int n = 2; fs::exists(fs::symlink_status(name, ec)) || fs::exists(fs::symlink_status(name + "-wal", ec)); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

}  // namespace

std::unique_ptr<GuardedStore> OpenStore(const std::string& folder) {
    using Problem = SqliteStore::Problem;
    const std::string path = StorePath(folder);
    SqliteStore::Failure failure;
    if (auto file = SqliteStore::Open(path, failure)) {
        if (auto values = file->ReadAll()) return std::make_unique<GuardedStore>(path, std::move(file), *values);
        failure = file->LastFailure();
    }
    auto ownFault = [](const SqliteStore::Failure& f) {
        return f.problem == Problem::Damaged || f.problem == Problem::Foreign;
    };
    if (!ownFault(failure)) {
        // Only unusable now: what it holds is played on, read without writing a byte of it.
        SqliteStore::Failure readFailure;
        std::optional<SqliteStore::Values> values = SqliteStore::Read(path, readFailure);
        if (values || !ownFault(readFailure)) return std::make_unique<GuardedStore>(path, std::move(values), failure);
        failure = readFailure;
    }
    const bool foreign = failure.problem == Problem::Foreign;
    const std::string aside = FreeName(path, foreign ? ".foreign-" : ".damaged-");
    std::string why;
    if (!SetAside(path, aside, why)) {
        auto store = std::make_unique<GuardedStore>(path, std::nullopt, failure);
        store->Tell("The saved progress cannot be read (" + GuardedStore::Reason(failure) +
                    ") and cannot be set aside. It is left as it is, and the progress of this game will not be kept.");
        eng::Log::Error(path + ": " + failure.error + "; " + why);
        return store;
    }
    const std::string asideName = std::filesystem::path(aside).filename().string();
    eng::Log::Warning(
        std::string(foreign ? "The save file is not this game's (" : "The saved progress could not be read (") +
        failure.error + "); it was kept as " + aside + " and a new save was started");
    const std::string told =
        foreign ? "The save file was not this game's: it was kept as " + asideName + ", and a new save was started."
                : "The saved progress was damaged: it was kept as " + asideName + ", and a new save was started.";
    std::unique_ptr<GuardedStore> store;
    SqliteStore::Failure fresh;
    if (auto file = SqliteStore::Open(path, fresh))
        store = std::make_unique<GuardedStore>(path, std::move(file), SqliteStore::Values{});
    else
        store = std::make_unique<GuardedStore>(path, SqliteStore::Values{}, fresh);
    store->Tell(store->GetState() == GuardedStore::State::Saving ? told : told + " " + store->Message());
    return store;
}

}  // namespace desktop
