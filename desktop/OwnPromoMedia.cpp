// OwnPromoMedia.cpp: painting the banners and icons of the bundled promotion.
#include "desktop/OwnPromoMedia.h"

#include <cstdio>
#include <filesystem>

#include "art/Pictures.h"
#include "backends/PictureFile.h"

namespace desktop {

namespace {

// Paints the promotion's still pictures by name and turns folder paths into file addresses. A
// picture is generated at the size in its table row and then gets a border drawn over its edges. A
// folder's path is made absolute first and then escaped byte by byte.
struct Picture {
    const char* name;
    int picture;  // of the game's generated pictures
    int width, height;
};
constexpr Picture kPictures[] = {
    {"banner-1.png", 4, 600, 120},
    {"banner-2.png", 11, 600, 120},
    {"icon-1.png", 4, 128, 128},
    {"icon-2.png", 11, 128, 128},
};

// A wooden frame around the picture, so that it reads as a banner of its own on the settings panel.
void Frame(eng::Texture& texture) {
    // Painted on a copy that then replaces the texture's pixels, so another holder of the old
    // buffer sees no frame.
    auto pixels = std::make_shared<std::vector<unsigned char>>(*texture.pixels);
    // The heights in the table, 120 and 128, both give 5 pixels; the minimum of 4 counts for
    // heights below 96.
    const int border = std::max(4, texture.height / 24);
    for (int y = 0; y < texture.height; ++y)
        for (int x = 0; x < texture.width; ++x) {
            if (x >= border && y >= border && x < texture.width - border && y < texture.height - border) continue;
            unsigned char* p = &(*pixels)[(std::size_t(y) * texture.width + x) * 4];
            p[0] = 96, p[1] = 58, p[2] = 28, p[3] = 255;
        }
    texture.pixels = std::move(pixels);
}

}  // namespace

std::string FileAddress(const std::string& absolutePath) {
    std::string text = "file://";
    // Unsigned, because isalnum is undefined for negative values; a UTF-8 letter of two bytes
    // becomes two escapes.
    for (unsigned char c : absolutePath) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-' || c == '~') {
            text += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            text += escaped;
        }
    }
    return text.back() == '/' ? text : text + "/";
}

std::vector<std::string> OwnPromoPictures() {
    std::vector<std::string> names;
    for (const Picture& picture : kPictures) names.push_back(picture.name);
    return names;
}

eng::Texture PaintOwnPromoPicture(const std::string& name) {
    for (const Picture& picture : kPictures) {
        if (name != picture.name) continue;
        eng::Texture texture =
            art::GeneratePicture(picture.picture, picture.width, picture.height, art::MachineThreads());
        Frame(texture);
        return texture;
    }
    return {};
}

std::string FolderAddress(const std::string& folder) {
    std::error_code code;
    return FileAddress(std::filesystem::absolute(folder, code).string());
}

}  // namespace desktop
