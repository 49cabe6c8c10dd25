// SourcePictures.h: the picture menu's sources: per tab, the pictures of the picture levels in level order, each
// named after its level and board ("12-4x5") and painted only when first asked for.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Render.h"

class SourcePicture {
public:
    using Painter = std::function<eng::Texture(int width, int height)>;

    SourcePicture(std::string name, int width, int height, Painter painter);

    const std::string& Name() const { return name; }
    int Width() const { return width; }
    int Height() const { return height; }
    // The picture at full size. Painting takes a good part of a second, so it happens on the first call, and
    // the same picture is handed out for as long as anyone holds it; a menu of sixty full pictures would
    // otherwise keep a quarter of a gigabyte alive.
    eng::TexturePtr Picture() const;
    // Whether `texture` is that picture, without painting it: a level's board tells which source it shows.
    bool IsPicture(const eng::TexturePtr& texture) const { return texture && texture == picture.lock(); }
    // A small copy for the menu's buttons (kThumbnailWidth across), kept once painted.
    eng::TexturePtr Thumbnail() const;
    bool IsThumbnailPainted() const { return static_cast<bool>(thumbnail); }

    static constexpr int kThumbnailWidth = 240;

private:
    std::string name;
    int width, height;
    Painter painter;
    mutable std::weak_ptr<const eng::Texture> picture;
    mutable eng::TexturePtr thumbnail;
};

// One tab of the picture menu: the picture of level L is element L - 1.
struct SourcePictures {
    std::vector<SourcePicture> sourcePictures;
};

// The names of a tab's pictures in level order; those of the first tab define the picture levels.
std::vector<std::string> NamesOf(const SourcePictures& tab);
