// QaPictures.cpp: finding the QA tool's picture folder, or painting one.
#include "desktop/QaPictures.h"

#include <filesystem>

#define SDL_DISABLE_IMMINTRIN_H
#include <SDL.h>

#include "art/Pictures.h"
#include "backends/PictureFile.h"
#include "desktop/Settings.h"
#include "engine/Log.h"

namespace desktop {

namespace {

// Chooses a folder of pictures from three places in turn: the settings, the assets beside the
// program, and a folder under the data folder. The first two are returned as they are found; only
// the last is filled here, with pictures generated from a table.
constexpr const char* kAssetFolder = "Sprite Tavimo Slide";
constexpr const char* kGeneratedFolder = "qa-pictures";

// Both kinds of file the browser lists, square and wide.
struct Painted {
    int picture;
    int width, height;
    const char* name;
};
constexpr Painted kPainted[] = {
    {0, 512, 512, "hills.jpg"}, {3, 640, 400, "wide.jpg"},   {6, 512, 512, "pattern.png"},
    {9, 400, 600, "tall.png"},  {12, 512, 512, "glass.png"}, {15, 512, 512, "night.png"},
};

}  // namespace

std::string QaPictureFolder(const Settings& settings, const std::string& dataFolder) {
    // Taken as given, without checking that the folder exists.
    if (!settings.qaPictureFolder.empty()) return settings.qaPictureFolder;
    std::error_code code;
    if (char* base = SDL_GetBasePath()) {
        const std::filesystem::path assets = std::filesystem::path(base) / "assets" / kAssetFolder;
        // SDL allocated the string, so it is freed here, after the path has copied it and before
        // either way out.
        SDL_free(base);
        if (std::filesystem::is_directory(assets, code)) return assets.string();
    }
    const std::filesystem::path folder = std::filesystem::path(dataFolder) / kGeneratedFolder;
    std::filesystem::create_directories(folder, code);
    for (const Painted& painted : kPainted) {
        const std::filesystem::path file = folder / painted.name;
        // Checked file by file, so a later call paints only those that are absent.
        if (std::filesystem::exists(file, code)) continue;
        std::string error;
        // A picture that cannot be saved is logged and the loop goes on; the folder is returned
        // even so.
        if (!SavePictureFile(
                art::GeneratePicture(painted.picture, painted.width, painted.height, art::MachineThreads()),
                file.string(), error))
            eng::Log::Warning("QA pictures: " + error);
    }
    return folder.string();
}

}  // namespace desktop
