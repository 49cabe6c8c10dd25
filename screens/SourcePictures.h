// SourcePictures.h: the pictures of one tab of the picture menu, in level order: level L shows element L - 1.
#pragma once

#include <vector>

#include "engine/Render.h"

struct SourcePictures {
    std::vector<eng::TexturePtr> sourcePictures;
};
