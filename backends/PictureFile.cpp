// PictureFile.cpp: reading the file, checking its header against the limits, decoding it with SDL_image and
// scaling it down to the size asked for.
#include "backends/PictureFile.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#define SDL_DISABLE_IMMINTRIN_H
#include <SDL.h>
#include <SDL_image.h>

#include "backends/ImageHeader.h"

namespace desktop {

namespace {

// Lets the early returns below free their surfaces without further code.
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The size is checked before the buffer is allocated, so an oversized file costs no memory.
bool ReadFile(const std::string& path, std::size_t maxBytes, std::vector<unsigned char>& bytes, std::string& error) {
    std::error_code code;
    const std::filesystem::path file(path);
    if (!std::filesystem::is_regular_file(file, code)) {
        error = "there is no file at " + path;
        return false;
    }
    const auto size = std::filesystem::file_size(file, code);
    if (code || size == 0) {
        error = path + " is empty";
        return false;
    }
    if (size > maxBytes) {
        // Bytes to whole megabytes: the default limit, 64 << 20, shifts back to 64.
        error = path + " is larger than " + std::to_string(maxBytes >> 20) + " MB";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    bytes.resize(size);
    // A file that became shorter since its size was taken fails here, because read reports an
    // error when it gets fewer bytes than asked.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size))) {
        error = path + " cannot be read";
        return false;
    }
    return true;
}

}  // namespace

eng::TexturePtr LoadPictureFile(const std::string& path, int maxSize, std::string& error,
                                const PictureFileLimits& limits) {
    std::vector<unsigned char> bytes;
    if (!ReadFile(path, limits.maxFileBytes, bytes, error)) return nullptr;
    eng::TexturePtr picture = DecodePicture(bytes.data(), bytes.size(), maxSize, error, limits);
    if (!picture) {
        // DecodePicture words its errors as the rest of a sentence ("is not a PNG or JPEG
        // picture"), so the path in front completes it.
        error = path + " " + error;
        return nullptr;
    }
    // Copies the texture to give it a name; the pixels are held through a pointer and are shared,
    // not duplicated.
    auto named = std::make_shared<eng::Texture>(*picture);
    named->name = std::filesystem::path(path).filename().string();
    return named;
}

eng::TexturePtr DecodePicture(const unsigned char* data, std::size_t size, int maxSize, std::string& error,
                              const PictureFileLimits& limits) {
    // Checked here as well as in ReadFile, since downloaded bytes arrive without passing through
    // it. The limit must stay within the range of int, as SDL takes the size as one.
    if (size > limits.maxFileBytes) {
        error = "is larger than " + std::to_string(limits.maxFileBytes >> 20) + " MB";
        return nullptr;
    }
    const std::optional<ImageHeader> header = ReadImageHeader(data, size);
    if (!header) {
        error = "is not a PNG or JPEG picture";
        return nullptr;
    }
    // The header reader passes a zero side through, for PNG and JPEG alike, so it is refused here.
    if (header->width <= 0 || header->height <= 0) {
        error = "has no pixels (" + std::to_string(header->width) + " x " + std::to_string(header->height) + ")";
        return nullptr;
    }
    // Both tests are needed: 10000 x 6000 has sides under 16384 but 60 million pixels, and is
    // refused, while 8000 x 6000 at 48 million passes. The product is taken in long long so that a
    // larger maxSide cannot overflow it.
    if (header->width > limits.maxSide || header->height > limits.maxSide ||
        (long long)header->width * header->height > limits.maxPixels) {
        error = "is too large to load (" + std::to_string(header->width) + " x " + std::to_string(header->height) + ")";
        return nullptr;
    }

    // The stream reads straight from `data` without copying it; the 1 passed to the loader makes
    // it close the stream, on failure too.
    SDL_RWops* stream = SDL_RWFromConstMem(data, int(size));
    Surface decoded(IMG_LoadTyped_RW(stream, 1, header->kind == ImageKind::Png ? "PNG" : "JPG"));
    if (!decoded) {
        error = std::string("cannot be decoded: ") + IMG_GetError();
        return nullptr;
    }
    // The decoder must agree with the header that was checked.
    if (decoded->w != header->width || decoded->h != header->height) {
        error = "does not decode to the size its header gives";
        return nullptr;
    }
    // Whatever layout the decoder chose (palette, grey, no alpha), the code below then deals with
    // four bytes a pixel only.
    Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ABGR8888, 0));  // bytes R, G, B, A
    // Freed now, so that the decoded original is not held in memory beside the converted and
    // scaled copies.
    decoded.reset();
    if (!rgba) {
        error = std::string("cannot be converted: ") + SDL_GetError();
        return nullptr;
    }

    const int longest = std::max(rgba->w, rgba->h);
    // One factor for both sides keeps the proportions: 4000 x 3000 with maxSize 1024 gives 0.256,
    // hence 1024 x 768. A maxSize of 0 or less means no limit.
    const double shrink = maxSize > 0 && longest > maxSize ? double(maxSize) / longest : 1;
    // At least one pixel a side: 5000 x 2 shrunk to 1000 would round its height of 0.4 to 0.
    const int width = std::max(1, int(std::lround(rgba->w * shrink)));
    const int height = std::max(1, int(std::lround(rgba->h * shrink)));
    if (width != rgba->w || height != rgba->h) {
        Surface scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888));
        // The linear stretch needs 32-bit surfaces of the same format on both sides, which the
        // conversion above provides.
        if (!scaled || SDL_SoftStretchLinear(rgba.get(), nullptr, scaled.get(), nullptr) != 0) {
            error = std::string("cannot be scaled down: ") + SDL_GetError();
            return nullptr;
        }
        rgba = std::move(scaled);
    }

    auto pixels = std::make_shared<std::vector<unsigned char>>(std::size_t(width) * std::size_t(height) * 4);
    // Copied row by row because a surface's rows may be padded to its pitch, while the texture's
    // rows follow each other with exactly width * 4 bytes.
    for (int y = 0; y < height; ++y)
        std::copy_n(static_cast<const unsigned char*>(rgba->pixels) + std::size_t(y) * std::size_t(rgba->pitch),
                    std::size_t(width) * 4, pixels->data() + std::size_t(y) * std::size_t(width) * 4);
    auto texture = std::make_shared<eng::Texture>();
    texture->width = width;
    texture->height = height;
    texture->pixels = std::move(pixels);
    return texture;
}

bool SavePictureFile(const eng::Texture& picture, const std::string& path, std::string& error) {
    // The buffer's length is compared with the stated size, since SDL would otherwise read past
    // its end.
    if (!picture.pixels || picture.width <= 0 || picture.height <= 0 ||
        picture.pixels->size() < std::size_t(picture.width) * std::size_t(picture.height) * 4) {
        error = "there are no pixels to write to " + path;
        return false;
    }
    // The surface borrows the texture's pixels and does not free them; the const_cast is only for
    // SDL's signature, as saving just reads.
    Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(picture.pixels->data()),
                                                       picture.width, picture.height, 32, picture.width * 4,
                                                       SDL_PIXELFORMAT_ABGR8888));
    if (!surface) {
        error = std::string("cannot make a picture to write: ") + SDL_GetError();
        return false;
    }
    // Taken from the final path, since the temporary name ends in ".part". Lower case makes
    // "A.JPG" a JPEG too; any other ending gives a PNG.
    std::string extension = std::filesystem::path(path).extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const bool isJpeg = extension == ".jpg" || extension == ".jpeg";
    // Written beside its place and renamed into it, so that a file of that name is always a whole picture.
    const std::string temporary = path + ".part";
    // 90 is the JPEG quality. JPEG has no alpha channel, so transparency survives only in a PNG.
    const int written =
        isJpeg ? IMG_SaveJPG(surface.get(), temporary.c_str(), 90) : IMG_SavePNG(surface.get(), temporary.c_str());
    std::error_code code;
    if (written != 0) {
        error = "cannot write " + path + ": " + IMG_GetError();
        std::filesystem::remove(temporary, code);
        return false;
    }
    std::filesystem::rename(temporary, path, code);
    if (code) {
        error = "cannot write " + path + ": " + code.message();
        std::filesystem::remove(temporary, code);
        return false;
    }
    return true;
}

std::string NamedByFile(std::string error, const std::string& path) {
    // An empty search text would match at every position.
    if (path.empty()) return error;
    const std::string name = std::filesystem::path(path).filename().string();
    // The search resumes after the inserted name. For a path without folders the name equals the
    // path, and searching again from the same place would never end. "/pics/cat.png is empty"
    // becomes "cat.png is empty".
    for (std::size_t at = error.find(path); at != std::string::npos; at = error.find(path, at + name.size()))
        error.replace(at, path.size(), name);
    return error;
}

}  // namespace desktop
