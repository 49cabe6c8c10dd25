// PictureDecoder.h: turning the bytes of a downloaded picture into a texture away from the main thread; with its
// fake.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/MainThreadQueue.h"
#include "engine/Render.h"

class PictureDecoder {
public:
    using Done = std::function<void(eng::TexturePtr picture, const std::string& error)>;
    virtual ~PictureDecoder() = default;
    // Decodes a PNG or JPEG no larger than maxSize on a side; `done` runs on the main thread at a later frame,
    // with the picture or, for bytes that are no such picture or are damaged, none and the reason.
    virtual void Decode(std::string bytes, int maxSize, Done done) = 0;
};

// Takes "picture W H" for a plain picture of that size; anything else does not decode.
class FakePictureDecoder : public PictureDecoder {
public:
    explicit FakePictureDecoder(eng::MainThreadQueue& mainThread) : mainThread(mainThread) {}

    void Decode(std::string bytes, int, Done done) override {
        int width = 0, height = 0;
        char rest = 0;
        eng::TexturePtr picture;
        if (std::sscanf(bytes.c_str(), "picture %d %d%c", &width, &height, &rest) == 2 && width > 0 && height > 0 &&
            width <= 4096 && height <= 4096) {
            auto texture = std::make_shared<eng::Texture>();
            texture->width = width;
            texture->height = height;
            texture->pixels = std::make_shared<std::vector<unsigned char>>(std::size_t(width) * height * 4, 255);
            picture = texture;
        }
        mainThread.Post([done = std::move(done), picture] { done(picture, picture ? "" : "is not a picture"); });
    }

private:
    eng::MainThreadQueue& mainThread;
};
