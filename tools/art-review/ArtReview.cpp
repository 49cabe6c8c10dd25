// ArtReview.cpp: writes every generated picture, a contact sheet, the wood textures and the sounds into a
// folder, so that they can be looked at and listened to. Usage: slidewood-art-review OUTDIR [WIDTH HEIGHT]
#define SDL_DISABLE_IMMINTRIN_H
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "art/Pictures.h"
#include "art/Sounds.h"
#include "art/Wav.h"
#include "art/Wood.h"

namespace {

bool SavePng(const eng::Texture& texture, const std::string& path) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<unsigned char*>(texture.pixels->data()), texture.width, texture.height, 32, texture.width * 4,
        SDL_PIXELFORMAT_ABGR8888);  // bytes R, G, B, A in memory on a little-endian machine
    if (!surface) return false;
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!ok) std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), IMG_GetError());
    return ok;
}

// Thumbnails in a grid with a small gap, in catalogue order.
eng::Texture ContactSheet(int thumbWidth, int thumbHeight, int columns) {
    int count = art::PictureCount(), rows = (count + columns - 1) / columns, gap = 6;
    eng::Texture sheet;
    sheet.width = columns * (thumbWidth + gap) + gap;
    sheet.height = rows * (thumbHeight + gap) + gap;
    auto bytes = std::make_shared<std::vector<unsigned char>>(size_t(sheet.width) * size_t(sheet.height) * 4, 40);
    for (int i = 0; i < count; ++i) {
        eng::Texture thumb = art::GeneratePicture(i, thumbWidth, thumbHeight);
        int ox = gap + (i % columns) * (thumbWidth + gap), oy = gap + (i / columns) * (thumbHeight + gap);
        for (int y = 0; y < thumbHeight; ++y) {
            std::copy_n(thumb.pixels->data() + size_t(y) * size_t(thumbWidth) * 4, size_t(thumbWidth) * 4,
                        bytes->data() + (size_t(oy + y) * size_t(sheet.width) + size_t(ox)) * 4);
        }
    }
    for (size_t i = 3; i < bytes->size(); i += 4) (*bytes)[i] = 255;
    sheet.pixels = bytes;
    return sheet;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTDIR [WIDTH HEIGHT]\n", argv[0]);
        return 2;
    }
    std::filesystem::path out = argv[1];
    int width = argc >= 4 ? std::atoi(argv[2]) : 1100, height = argc >= 4 ? std::atoi(argv[3]) : 1200;
    std::filesystem::create_directories(out / "pictures");
    bool ok = true;
    for (int i = 0; i < art::PictureCount(); ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "%02d.png", i);
        ok &= SavePng(art::GeneratePicture(i, width, height), (out / "pictures" / name).string());
        std::printf("%02d %s (%s)\n", i, art::PictureName(i).c_str(), art::PictureTheme(i).c_str());
    }
    ok &= SavePng(ContactSheet(200, 220, 8), (out / "contact-sheet.png").string());
    std::filesystem::create_directories(out / "wood");
    for (int variant = 0; variant < 3; ++variant) {
        std::string n = std::to_string(variant);
        ok &= SavePng(art::GenerateWoodTile(256, variant, false), (out / "wood" / ("tile-" + n + ".png")).string());
        ok &= SavePng(art::GenerateWoodTile(256, variant, true),
                      (out / "wood" / ("tile-in-place-" + n + ".png")).string());
    }
    ok &= SavePng(art::GenerateWoodFrame(1100, 1200, 60), (out / "wood" / "frame.png").string());
    ok &= SavePng(art::GenerateBackground(1080, 1920), (out / "wood" / "background.png").string());
    std::filesystem::create_directories(out / "sounds");
    for (const std::string& name : art::SoundEffectNames()) {
        std::string file = name.substr(0, name.find('.')) + ".wav";
        ok &= art::WriteWav((out / "sounds" / file).string(), art::SoundEffect(name));
    }
    for (int track = 0; track < art::MusicTrackCount(); ++track) {
        std::string file = "music-" + std::to_string(track) + ".wav";
        ok &= art::WriteWav((out / "sounds" / file).string(), art::SynthesiseMusicLoop(track));
    }
    return ok ? 0 : 1;
}
