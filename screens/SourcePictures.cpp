// SourcePictures.cpp: painting the menu's pictures on demand and sharing them while they are held.
#include "screens/SourcePictures.h"

#include <algorithm>

// Keeps a full picture only by weak reference but a thumbnail for good, both made by the same
// painter at the size asked for. Sizes below 1 become 1, so the thumbnail can divide by the width.
SourcePicture::SourcePicture(std::string name, int width, int height, Painter painter)
    : name(std::move(name)), width(std::max(1, width)), height(std::max(1, height)), painter(std::move(painter)) {}

eng::TexturePtr SourcePicture::Picture() const {
    if (eng::TexturePtr held = picture.lock()) return held;
    auto painted = std::make_shared<const eng::Texture>(painter(width, height));
    picture = painted;
    return painted;
}

eng::TexturePtr SourcePicture::Thumbnail() const {
    if (!thumbnail) {
        // Whole-number division rounds down: 1000 by 750 gives 750 * 240 / 1000 = 180, and a very
        // flat picture would give 0.
        const int thumbHeight = std::max(1, height * kThumbnailWidth / width);
        thumbnail = std::make_shared<const eng::Texture>(painter(kThumbnailWidth, thumbHeight));
    }
    return thumbnail;
}

std::vector<std::string> NamesOf(const SourcePictures& tab) {
    std::vector<std::string> names;
    for (const SourcePicture& picture : tab.sourcePictures) names.push_back(picture.Name());
    return names;
}
