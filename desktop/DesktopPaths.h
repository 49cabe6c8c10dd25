// DesktopPaths.h: where the game keeps and finds its files on a computer: the data folder after the desktop's
// convention (or the one named on the command line), the pictures folder, and the files shipped beside the program.
#pragma once

#include <string>

#include "platform/PathProvider.h"

namespace desktop {

class DesktopPaths : public PathProvider {
public:
    // `chosenDataFolder`: the data folder named on the command line; empty for the user's own. `programFolder`:
    // the folder of the program, whose sibling share/slidewood holds the shipped files.
    explicit DesktopPaths(std::string chosenDataFolder = "", std::string programFolder = ProgramFolder());

    // The chosen folder, else $XDG_DATA_HOME/slidewood, or ~/.local/share/slidewood when XDG_DATA_HOME is unset or
    // relative.
    std::string DataFolder(std::string& error) const override;
    std::string AssetsFolder() const override;
    std::string FontFile(bool bold) const override;
    // $XDG_PICTURES_DIR, else ~/Pictures.
    std::string PicturesFolder() const override;

    // The folder of the running program; empty when the system does not say.
    static std::string ProgramFolder();

private:
    std::string chosenDataFolder;
    std::string programFolder;
};

}  // namespace desktop
