// PathProvider.h: where a host keeps the player's files and finds the files that ship with the game, so that no
// other part reads environment variables or system folders.
#pragma once

#include <string>

class PathProvider {
public:
    virtual ~PathProvider() = default;
    // The folder of the player's saves and settings, made if need be; empty, with `error`, when there is none.
    virtual std::string DataFolder(std::string& error) const = 0;
    // The folder of the files that ship with the game.
    virtual std::string AssetsFolder() const = 0;
    // The font file the game's texts are drawn with, regular or bold.
    virtual std::string FontFile(bool bold) const = 0;
    // Where the player's own pictures are, for the gallery to list; empty where there is no such folder.
    virtual std::string PicturesFolder() const = 0;
};
