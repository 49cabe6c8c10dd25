// ArtReview.cpp: writes every generated picture, a contact sheet, the wood textures and the sounds into a
// folder (sounds as WAV with a picture of their waveform), so that they can be looked at and listened to.
// Usage: slidewood-art-review OUTDIR [WIDTH HEIGHT]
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

// Renders the generated art in memory and writes it out, going on past a file that cannot be
// saved; the exit code then tells whether all were written. Pictures travel as eng::Texture, four
// bytes a pixel in shared storage, and the PNG files all pass through SavePng. A sound is written
// twice, as WAV and as the picture that Waveform draws. SavePng lends the texture's own bytes to
// SDL without a copy, so they must stay alive until the surface is freed.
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
    // Rounds up, so that a last, part-filled row gets its place: 17 pictures in 8 columns give (17
    // + 7) / 8 = 3 rows.
    int count = art::PictureCount(), rows = (count + columns - 1) / columns, gap = 6;
    eng::Texture sheet;
    sheet.width = columns * (thumbWidth + gap) + gap;
    sheet.height = rows * (thumbHeight + gap) + gap;
    auto bytes = std::make_shared<std::vector<unsigned char>>(size_t(sheet.width) * size_t(sheet.height) * 4, 40);
    for (int i = 0; i < count; ++i) {
        eng::Texture thumb = art::GeneratePicture(i, thumbWidth, thumbHeight, art::MachineThreads());
        // With 8 columns of 200 by 220, thumbnail 9 is in column 1, row 1: ox = 6 + 206 = 212 and
        // oy = 6 + 226 = 232.
        int ox = gap + (i % columns) * (thumbWidth + gap), oy = gap + (i / columns) * (thumbHeight + gap);
        for (int y = 0; y < thumbHeight; ++y) {
            std::copy_n(thumb.pixels->data() + size_t(y) * size_t(thumbWidth) * 4, size_t(thumbWidth) * 4,
                        bytes->data() + (size_t(oy + y) * size_t(sheet.width) + size_t(ox)) * 4);
        }
    }
    // The grey fill set alpha to 40 too; here every pixel becomes opaque.
    for (size_t i = 3; i < bytes->size(); i += 4) (*bytes)[i] = 255;
    sheet.pixels = bytes;
    return sheet;
}

// The waveform of a sound, one column per slice of time showing its lowest and highest sample, one band per
// channel: enough to see envelopes, silence at the ends and clipping at a glance.
eng::Texture Waveform(const art::Pcm& pcm, int width, int bandHeight) {
    eng::Texture image;
    image.width = width;
    image.height = bandHeight * pcm.channels;
    auto bytes = std::make_shared<std::vector<unsigned char>>(size_t(image.width) * size_t(image.height) * 4, 24);
    int frames = std::max(pcm.Frames(), 1);
    for (int c = 0; c < pcm.channels; ++c) {
        for (int x = 0; x < width; ++x) {
            // Takes at least one frame per column, even when the sound has fewer frames than the
            // picture has columns: with 600 frames over 1200 columns, columns 0 and 1 both show
            // frame 0.
            int first = int(long(x) * frames / width), last = std::max(first + 1, int(long(x + 1) * frames / width));
            // Starting both at 0 ties each column to the middle line, so silence, or a sound with
            // no frames, shows as a line one pixel high.
            int lo = 0, hi = 0;
            for (int i = first; i < last && i < pcm.Frames(); ++i) {
                // Channels are interleaved: in stereo, frame 5 of the second channel is sample 5 *
                // 2 + 1 = 11.
                int s = pcm.samples[size_t(i) * size_t(pcm.channels) + size_t(c)];
                lo = std::min(lo, s), hi = std::max(hi, s);
            }
            int mid = c * bandHeight + bandHeight / 2;
            int top = mid - hi * (bandHeight / 2) / 32768, bottom = mid - lo * (bandHeight / 2) / 32768;
            for (int y = top; y <= bottom; ++y) {
                unsigned char* px = bytes->data() + (size_t(y) * size_t(width) + size_t(x)) * 4;
                px[0] = 240, px[1] = 200, px[2] = 120;
            }
        }
    }
    for (size_t i = 3; i < bytes->size(); i += 4) (*bytes)[i] = 255;
    image.pixels = bytes;
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTDIR [WIDTH HEIGHT]\n", argv[0]);
        return 2;
    }
    std::filesystem::path out = argv[1];
    // The size counts only when both numbers are given; a width alone leaves 1100 by 1200.
    int width = argc >= 4 ? std::atoi(argv[2]) : 1100, height = argc >= 4 ? std::atoi(argv[3]) : 1200;
    std::filesystem::create_directories(out / "pictures");
    bool ok = true;
    for (int i = 0; i < art::PictureCount(); ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "%02d.png", i);
        // The &= always runs its right-hand side, so an earlier failure does not keep later files
        // from being written.
        ok &=
            SavePng(art::GeneratePicture(i, width, height, art::MachineThreads()), (out / "pictures" / name).string());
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
    auto writeSound = [&](const std::string& stem, const art::Pcm& pcm) {
        ok &= art::WriteWav((out / "sounds" / (stem + ".wav")).string(), pcm);
        ok &= SavePng(Waveform(pcm, 1200, 160), (out / "sounds" / (stem + ".png")).string());
    };
    for (const std::string& name : art::SoundEffectNames()) {
        // Cuts the name at its first dot; without one, find gives npos and the whole name stays.
        // Names alike up to that dot would share their files.
        writeSound(name.substr(0, name.find('.')), art::SoundEffect(name));
    }
    for (int track = 0; track < art::MusicTrackCount(); ++track) {
        writeSound("music-" + std::to_string(track), art::SynthesiseMusicLoop(track));
    }
    return ok ? 0 : 1;
}
