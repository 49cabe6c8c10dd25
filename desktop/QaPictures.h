// QaPictures.h: the folder of pictures that the QA tool's browser lists on a computer.
#pragma once

#include <string>

namespace desktop {

struct Settings;

// The settings' folder when given; else the game's asset folder of test pictures beside the program, when there is
// one; else a folder of the data folder that holds the game's own generated pictures, made the first time.
std::string QaPictureFolder(const Settings& settings, const std::string& dataFolder);

}  // namespace desktop
