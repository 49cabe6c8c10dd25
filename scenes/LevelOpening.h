// LevelOpening.h: opening a level straight away, as a start or a check asks for it: the tutorial done, the mode's
// flags as its menu leaves them, then the level opened as its menu button opens it (the play screen, the level set
// up from its progress entry, its stored board restored). Each answers false, with `error` set, when it cannot.
#pragma once

#include <string>
#include <vector>

#include "screens/SourcePictures.h"

// A numbers board of col x row, recorded against the first classic level of that size (level 0 when there is none).
bool OpenClassicBoard(int col, int row, std::string& error);
// Classic level N, unlocked first as a skip unlocks it.
bool OpenClassicLevel(int level, std::string& error);
// The first picture level of col x row in `tabs` with its picture, recorded against that level when the progress
// list holds it at this size (level 0 otherwise).
bool OpenPictureLevel(const std::vector<SourcePictures>& tabs, int col, int row, std::string& error);
// A photo file, as the gallery hands one over, shown in the cropper for the player to frame and confirm.
bool OpenPhoto(const std::string& path, std::string& error);
