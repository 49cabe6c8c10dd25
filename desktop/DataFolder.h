// DataFolder.h: where the game keeps its saves and settings on this computer.
#pragma once

#include <string>

namespace desktop {

// $XDG_DATA_HOME/slidewood, or ~/.local/share/slidewood when that is unset or not absolute; the
// folder is created. Empty, with `error` set, when there is no home to put it in.
std::string DefaultDataFolder(std::string& error);

// Creates `folder` (and its parents) if needed; false with `error` when it is not a usable folder.
bool PrepareFolder(const std::string& folder, std::string& error);

}  // namespace desktop
