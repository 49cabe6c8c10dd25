// Storage.cpp: finding the data folder and opening the SQLite store, with its fall-backs.
#include "desktop/Storage.h"

#include <ctime>
#include <filesystem>

#include "backends/SqliteStore.h"
#include "engine/Log.h"

namespace desktop {

std::string ResolveDataFolder(const std::string& chosen, std::string& error) {
    std::string folder;
    if (chosen.empty()) {
        std::string path = SqliteStore::DefaultPath(error);
        if (path.empty()) return "";
        folder = std::filesystem::path(path).parent_path().string();
    } else {
        folder = chosen;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::is_directory(folder, ec)) {
        error = "cannot use " + folder + " as the data folder" + (ec ? ": " + ec.message() : "");
        return "";
    }
    return folder;
}

std::string StorePath(const std::string& folder) { return (std::filesystem::path(folder) / "slidewood.db").string(); }

std::unique_ptr<eng::KeyValueStore> OpenStore(const std::string& folder) {
    std::string path = StorePath(folder), error;
    if (auto store = SqliteStore::Open(path, error)) return store;
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        std::string aside = path + ".damaged-" + std::to_string(std::time(nullptr));
        std::filesystem::rename(path, aside, ec);
        // The write-ahead log and shared-memory files belong to the file set aside.
        for (const char* suffix : {"-wal", "-shm"}) std::filesystem::rename(path + suffix, aside + suffix, ec);
        if (!std::filesystem::exists(path)) {
            eng::Log::Warning("The saved progress could not be read (" + error + "); it was kept as " + aside +
                              " and a new save was started");
            if (auto store = SqliteStore::Open(path, error)) return store;
        }
    }
    eng::Log::Error("Progress cannot be saved this time (" + error + ")");
    return std::make_unique<eng::MemoryStore>();
}

}  // namespace desktop
