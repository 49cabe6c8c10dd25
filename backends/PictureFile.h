// PictureFile.h: loading a PNG or JPEG file (or its bytes, downloaded) into a picture no larger than asked, refusing
// what is not a picture, is damaged, or would take too much memory to decode; and writing a picture to a file.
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
// The same from the bytes of a file; `error` then says what is wrong with them ("is not a PNG or JPEG picture").
eng::TexturePtr DecodePicture(const unsigned char* data, std::size_t size, int maxSize, std::string& error,
                              const PictureFileLimits& limits = {});
// Writes a PNG file, or a JPEG one when the name ends in ".jpg" or ".jpeg", whole or not at all.
bool SavePictureFile(const eng::Texture& picture, const std::string& path, std::string& error);
// An error of LoadPictureFile in words for the player, who knows the file by its name: its folders left out.
std::string NamedByFile(std::string error, const std::string& path);

}  // namespace desktop
