// PagePaths.cpp: the page's folders in its memory file system.
#include "web/PagePaths.h"

#include <filesystem>

namespace web {

std::string PagePaths::DataFolder(std::string& error) const {
    std::error_code ec;
    std::filesystem::create_directories(kDataFolder, ec);
    if (std::filesystem::is_directory(kDataFolder, ec)) return kDataFolder;
    error = std::string("the page has no data folder ") + kDataFolder;
    return "";
}

std::string PagePaths::FontFile(bool bold) const {
    return std::string(kAssetsFolder) + (bold ? "/fonts/DejaVuSans-Bold.ttf" : "/fonts/DejaVuSans.ttf");
}

}  // namespace web
