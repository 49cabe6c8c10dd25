// VideoPlayer.h: a video file played into an image of the UI, its pictures following the time since it began.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"

class VideoClip;
class VideoDecoder;
namespace eng {
class UiImage;
}

class VideoPlayer : public eng::Component {
public:
    VideoDecoder* decoder = nullptr;  // the host's; without one nothing plays
    eng::UiImage* target = nullptr;   // shows the pictures
    std::string url;                  // the file to play
    // Whether the clip is heard (the game's sound setting), asked every frame; and what a clip that cannot be
    // played does (hide its panel).
    std::function<bool()> isSoundOn;
    std::function<void(const std::string& error)> onError;
    // Whether something over the game holds the clip (a full-screen advertisement), asked every frame: it stands
    // still and silent meanwhile, and goes on from where it stood.
    std::function<bool()> isHeld;

    VideoPlayer();
    ~VideoPlayer() override;

    // Whether a clip can be played at all: the host has video playback.
    bool CanPlay() const { return decoder != nullptr; }
    // From the start of the file; without playback or a file, the clip's error.
    void Play();
    void Stop();
    bool isPlaying() const { return clip != nullptr; }
    double Seconds() const { return seconds; }

    void Update() override;
    void OnDisable() override { Stop(); }
    // A playing clip changes the picture from frame to frame.
    bool IsAnimating() const override { return clip != nullptr; }

private:
    std::unique_ptr<VideoClip> clip;
    double seconds = 0;
};
