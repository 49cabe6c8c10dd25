// VideoDecoder.h: playing a video file into a texture: a clip decoded ahead of the player away from the main
// thread, its sound through the game's mixer; with its fake.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Render.h"

class VideoClip {
public:
    virtual ~VideoClip() = default;
    // The picture to show `seconds` after the clip began (the clip plays on from its end to its start again):
    // the newest decoded one due by then, or none before the first. A new picture is a new texture.
    virtual eng::TexturePtr FrameAt(double seconds) = 0;
    // Why the clip cannot be played (a file that is not a video, or is damaged); empty while it plays.
    virtual std::string Error() const = 0;
    virtual void SetMuted(bool muted) = 0;
};

class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;
    // Opens a file without waiting for it: what it holds is found out by the clip, which reports a file that does
    // not decode through Error.
    virtual std::unique_ptr<VideoClip> Open(const std::string& path, bool isMuted) = 0;
};

// Clips of `frames` pictures at `framesPerSecond`, each 4 × 2 pixels of one grey, the shade of its frame number;
// a file that `isVideo` refuses does not decode.
class FakeVideoDecoder : public VideoDecoder {
public:
    int frames = 30;
    double framesPerSecond = 30;
    std::vector<std::string> opened;  // every path opened, in order
    bool isMuted = true;              // as the last clip was left
    std::function<bool(const std::string& path)> isVideo = [](const std::string&) { return true; };

    std::unique_ptr<VideoClip> Open(const std::string& path, bool muted) override {
        opened.push_back(path);
        isMuted = muted;
        return std::make_unique<Clip>(*this, isVideo(path));
    }

private:
    class Clip : public VideoClip {
    public:
        Clip(FakeVideoDecoder& decoder, bool isVideo) : decoder(decoder), isVideo(isVideo) {}
        eng::TexturePtr FrameAt(double seconds) override {
            if (!isVideo) return nullptr;
            const int frame = static_cast<int>(seconds * decoder.framesPerSecond) % decoder.frames;
            if (!shown || frame != shownFrame) {
                auto texture = std::make_shared<eng::Texture>();
                texture->width = 4;
                texture->height = 2;
                texture->pixels = std::make_shared<std::vector<unsigned char>>(32, static_cast<unsigned char>(frame));
                shown = texture;
                shownFrame = frame;
            }
            return shown;
        }
        std::string Error() const override { return isVideo ? "" : "is not a video"; }
        void SetMuted(bool muted) override { decoder.isMuted = muted; }

    private:
        FakeVideoDecoder& decoder;
        bool isVideo;
        eng::TexturePtr shown;
        int shownFrame = -1;
    };
};
