// ImageHeader.h: the kind and size of a PNG or JPEG file read from its first bytes, so that a picture too large to
// decode is refused before any memory is spent on it.
#pragma once

#include <cstddef>
#include <optional>

namespace desktop {

enum class ImageKind { Png, Jpeg };

struct ImageHeader {
    ImageKind kind = ImageKind::Png;
    int width = 0;
    int height = 0;
};

// None when the bytes are not the start of a PNG or a baseline or progressive JPEG, or end before its size.
std::optional<ImageHeader> ReadImageHeader(const unsigned char* bytes, std::size_t size);

}  // namespace desktop
