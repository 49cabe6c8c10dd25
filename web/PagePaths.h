// PagePaths.h: where the page keeps and finds the game's files: the data folder its script keeps in the browser's
// storage, and the files the page's .data package puts in its memory; a page has no pictures folder of the player.
#pragma once

#include "platform/PathProvider.h"

namespace web {

class PagePaths : public PathProvider {
public:
    // web/storage.js mounts it before the game starts.
    static constexpr const char* kDataFolder = "/data";
    // Where web/CMakeLists.txt has the package put the shipped files.
    static constexpr const char* kAssetsFolder = "/share/slidewood";

    std::string DataFolder(std::string& error) const override;
    std::string AssetsFolder() const override { return kAssetsFolder; }
    std::string FontFile(bool bold) const override;
    std::string PicturesFolder() const override { return ""; }
};

}  // namespace web
