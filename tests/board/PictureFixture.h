// PictureFixture.h: the game scene set up for picture levels, with small generated pictures and the fake camera
// and gallery.
#pragma once

#include <memory>
#include <vector>

#include "engine/UiGraphics.h"
#include "platform/FakePicturePickers.h"
#include "screens/ImageCropper.h"
#include "tests/board/PlayFixture.h"

struct PictureFixture : PlayFixture {
    FakeCamera camera;
    FakeGallery gallery;

    void SetUp() override {
        services.cameraPicker = &camera;
        services.galleryPicker = &gallery;
        PlayFixture::SetUp();
        TouchCtrll::instance->SetUp(false, false);
    }

    // A picture whose every pixel tells its column (red and green) and, below 256, its row (blue), so that a crop
    // can be checked.
    static eng::TexturePtr Picture(int width, int height) {
        auto texture = std::make_shared<eng::Texture>();
        texture->name = "test picture";
        texture->width = width;
        texture->height = height;
        auto bytes = std::make_shared<std::vector<unsigned char>>(std::size_t(width) * height * 4);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                unsigned char* p = bytes->data() + (std::size_t(y) * width + x) * 4;
                p[0] = static_cast<unsigned char>(x & 255), p[1] = static_cast<unsigned char>(x >> 8);
                p[2] = static_cast<unsigned char>(y & 255), p[3] = 255;
            }
        texture->pixels = bytes;
        return texture;
    }

    // A picture level (level 0 unless given) with a picture of the board's proportions, grown in.
    void StartPicture(int col, int row, int level = 0) {
        game->SetCurrentLevel(level);
        game->InitLevel({Picture(col * 10, row * 10), col, row});
        Seconds(0.5);
    }
    // The solved board less its last move: the empty cell and the tile before it swapped.
    void LayNearlySolved() {
        const int count = game->Col() * game->Row();
        std::vector<int> values;
        for (int v = 1; v <= count; ++v) values.push_back(v);
        std::swap(values[count - 1], values[count - 2]);
        Lay(values);
    }
    float EdgeAlpha(int tile) const { return game->cubeCtrlls[tile]->sprR_CanhWin->color.a; }
};
