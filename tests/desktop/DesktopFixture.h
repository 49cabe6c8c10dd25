// DesktopFixture.h: a headless host in a fresh data folder, a small board scene to draw and press,
// and reading the pixels of a drawn frame.
#pragma once

#include <stdlib.h>

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "desktop/Host.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/Render.h"
#include "engine/SceneManager.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"

namespace desktoptest {

// The bytes of a file, empty when it cannot be read; and a file written with `bytes`.
inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "slidewood-desktop-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        path = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string File(const std::string& name) const { return (path / name).string(); }

private:
    std::filesystem::path path;
};

// Counts the presses that reach a world node, and the frame of the first.
struct PressRecorder : eng::Component {
    int presses = 0;
    long firstFrame = -1;
    void OnMouseDown() override {
        if (presses++ == 0) firstFrame = GetTime().frameCount;
    }
};

inline const eng::Color kBackground{0.1f, 0.1f, 0.3f, 1};
inline const eng::Color kTileColors[3] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {1, 1, 0, 1}};
// Tiles one unit square at these world centres; the camera at the origin sees 10 units top to bottom.
inline const eng::Vec2 kTileCentres[3] = {{-1.2f, 0}, {1.2f, 0}, {0, 3}};

// A board camera over three coloured tiles that record presses, and a canvas (reference
// 1080 × 1920, matching the width) with a 200 × 200 unit button at its lower-left corner.
inline void BuildBoard(eng::World& world) {
    eng::Node& eye = world.CreateNode("Main Camera");
    eye.tag = "MainCamera";
    eye.localPosition = {0, 0, -10};
    auto& camera = eye.AddComponent<eng::Camera>();
    camera.orthographicSize = 5;
    camera.background = kBackground;
    eng::Node& board = world.CreateNode("Board");
    for (int i = 0; i < 3; ++i) {
        eng::Node& tile = world.CreateNode("Tile" + std::to_string(i), &board);
        tile.localPosition = {kTileCentres[i].x, kTileCentres[i].y, 0};
        tile.AddComponent<eng::MeshRenderer>().material->color = kTileColors[i];
        tile.AddComponent<eng::BoxCollider>();
        tile.AddComponent<PressRecorder>();
    }
    eng::Node& canvasNode = world.CreateNode("Canvas");
    auto& canvas = canvasNode.AddComponent<eng::Canvas>();
    canvas.referenceResolution = {1080, 1920};
    canvas.matchWidthOrHeight = 0;
    canvasNode.AddComponent<eng::RectTransform>();
    eng::Node& button = world.CreateNode("Button", &canvasNode);
    auto& rect = button.AddComponent<eng::RectTransform>();
    rect.AnchorAt({0, 0});
    rect.sizeDelta = {200, 200};
    auto& image = button.AddComponent<eng::UiImage>();
    image.color = {0, 0, 1, 1};
    button.AddComponent<eng::Button>().SetTargetImage(&image);
}

inline desktop::Options Headless(int width = 540, int height = 960) {
    desktop::Options options;
    options.headless = true;
    options.windowWidth = width;
    options.windowHeight = height;
    return options;
}

// A host opened on `options` in a fresh data folder, running the board scene.
struct RunningHost {
    TempDir data;
    std::unique_ptr<desktop::Host> host;

    explicit RunningHost(desktop::Options options, std::function<void(eng::World&)> build = BuildBoard) {
        options.dataFolder = data.File("data");
        host = std::make_unique<desktop::Host>(options);
        std::string error;
        if (!host->Open(error)) throw std::runtime_error("host did not open: " + error);
        host->Start([&] {
            World().Scenes().Register(0, "Board", build);
            World().Scenes().LoadNow(0);
        });
    }
    eng::World& World() { return host->World(); }
    PressRecorder& Recorder(int tile) {
        return *World().FindNode("Tile" + std::to_string(tile))->GetComponent<PressRecorder>();
    }
};

// The pixels of a frame, read back before it was shown; row 0 at the top.
struct Frame {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;

    eng::Color At(int x, int y) const {
        const unsigned char* p = &rgba[(std::size_t(y) * width + x) * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }
    static Frame Read(SDL_Renderer* renderer) {
        Frame frame;
        SDL_GetRendererOutputSize(renderer, &frame.width, &frame.height);
        frame.rgba.resize(std::size_t(frame.width) * frame.height * 4);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame.rgba.data(), frame.width * 4);
        return frame;
    }
};

// Runs one frame of the host and answers what it drew.
inline Frame DrawOneFrame(desktop::Host& host) {
    Frame frame;
    host.onDrawn = [&](SDL_Renderer* renderer) { frame = Frame::Read(renderer); };
    host.Frame();
    host.onDrawn = nullptr;
    return frame;
}

// A pixel of a PNG file; all -1 when the file does not load.
inline eng::Color PngPixel(const std::string& path, int x, int y) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return {-1, -1, -1, -1};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    const auto* p = static_cast<const unsigned char*>(rgba->pixels) + y * rgba->pitch + x * 4;
    eng::Color color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    SDL_FreeSurface(rgba);
    return color;
}

// Colours compared to within a rounding step of 8-bit channels, alpha aside.
inline bool SameColor(eng::Color a, eng::Color b, float tolerance = 2.5f / 255) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

inline std::string Describe(eng::Color c) {
    return "(" + std::to_string(int(c.r * 255 + 0.5f)) + "," + std::to_string(int(c.g * 255 + 0.5f)) + "," +
           std::to_string(int(c.b * 255 + 0.5f)) + ")";
}

}  // namespace desktoptest
