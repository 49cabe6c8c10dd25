// DataFolder.cpp: finding and creating the data folder.
#include "desktop/DataFolder.h"

#include <cstdlib>
#include <filesystem>

namespace desktop {

// DefaultDataFolder picks a path from the environment and PrepareFolder makes it usable. Whether
// the path is a directory afterwards decides the result, not what create_directories reports, so a
// folder that already exists is accepted.
bool PrepareFolder(const std::string& folder, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::is_directory(folder, ec)) {
        error = "cannot use " + folder + " as the data folder" + (ec ? ": " + ec.message() : "");
        return false;
    }
    return true;
}

std::string DefaultDataFolder(std::string& error) {
    std::filesystem::path base;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && std::filesystem::path(xdg).is_absolute()) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        // An empty HOME counts as unset: joined as it is, it would give a path relative to the
        // working directory.
        if (!home || !*home) {
            error = "neither XDG_DATA_HOME nor HOME is set";
            return "";
        }
        base = std::filesystem::path(home) / ".local" / "share";
    }
    std::string folder = (base / "slidewood").string();
    return PrepareFolder(folder, error) ? folder : "";
}

}  // namespace desktop
