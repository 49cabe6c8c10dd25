// PictureFile.h: loading a PNG or JPEG file the player picked into a picture no larger than asked, refusing
// files that are not pictures, are damaged, or would take too much memory to decode.
#pragma once

#include <string>

#include "engine/Render.h"

namespace desktop {

struct PictureFileLimits {
    std::size_t maxFileBytes = std::size_t(64) << 20;
    int maxSide = 16384;
    long long maxPixels = 50'000'000;  // 200 MB once decoded: a 48-megapixel phone photo still loads
};

// The picture, scaled down so that neither side exceeds maxSize (a smaller one keeps its size); none when it
// cannot be loaded, with `error` saying why in one line.
eng::TexturePtr LoadPictureFile(const std::string& path, int maxSize, std::string& error,
                                const PictureFileLimits& limits = {});
// An error of LoadPictureFile in words for the player, who knows the file by its name: its folders left out.
std::string NamedByFile(std::string error, const std::string& path);

}  // namespace desktop
