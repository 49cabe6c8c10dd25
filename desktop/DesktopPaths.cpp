// DesktopPaths.cpp: the desktop's folders, from the environment and the program's own place.
#include "desktop/DesktopPaths.h"

#include <cstdlib>
#include <filesystem>

namespace desktop {

namespace fs = std::filesystem;

// Builds the game's paths from a folder chosen at construction, the environment and the program's
// own place. DataFolder alone creates anything and explains a failure through `error`; the asset,
// font and picture paths are only put together, without a check that they exist. FontFile builds
// on AssetsFolder, which builds on `programFolder`.
DesktopPaths::DesktopPaths(std::string chosen, std::string program)
    : chosenDataFolder(std::move(chosen)), programFolder(std::move(program)) {}

std::string DesktopPaths::DataFolder(std::string& error) const {
    error.clear();
    fs::path folder = chosenDataFolder;
    if (folder.empty()) {
        const char* dataHome = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        if (dataHome && fs::path(dataHome).is_absolute())
            folder = fs::path(dataHome) / "slidewood";
        else if (home && *home)
            folder = fs::path(home) / ".local" / "share" / "slidewood";
        if (folder.empty()) {
            error = "no data folder: neither XDG_DATA_HOME nor HOME names a folder";
            return "";
        }
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    // This test decides, not the creation above, so an existing folder passes.
    if (fs::is_directory(folder, ec)) return folder.string();
    error = "cannot use " + folder.string() + " as the data folder" + (ec ? ": " + ec.message() : "");
    return "";
}

std::string DesktopPaths::AssetsFolder() const {
    // The ".." is resolved in the text alone, without reading the disk: /opt/game/bin gives
    // /opt/game/share/slidewood.
    return (fs::path(programFolder) / ".." / "share" / "slidewood").lexically_normal().string();
}

std::string DesktopPaths::FontFile(bool bold) const {
    return (fs::path(AssetsFolder()) / "fonts" / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf")).string();
}

std::string DesktopPaths::PicturesFolder() const {
    if (const char* pictures = std::getenv("XDG_PICTURES_DIR"); pictures && *pictures) return pictures;
    if (const char* home = std::getenv("HOME"); home && *home) return (fs::path(home) / "Pictures").string();
    return "";
}

std::string DesktopPaths::ProgramFolder() {
    std::error_code ec;
    // On Linux this link names the running executable, whatever the working directory or the
    // command typed.
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    return ec ? "" : program.parent_path().string();
}

}  // namespace desktop
