// VideoPlayer.cpp: opening the clip, taking its picture of each frame, and stopping on a clip that cannot play.
#include "services/VideoPlayer.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/UiGraphics.h"
#include "platform/VideoDecoder.h"

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play() {
    Stop();
    if (!decoder || url.empty()) {
        const std::string error = decoder ? "there is no file to play" : "there is no video playback";
        eng::Log::Warning("VideoPlayer: " + error);
        if (onError) onError(error);
        return;
    }
    clip = decoder->Open(url, isSoundOn && !isSoundOn());
    seconds = 0;
}

void VideoPlayer::Stop() {
    clip.reset();
    if (target) target->texture = nullptr;
}

void VideoPlayer::Update() {
    if (!clip) return;
    if (const std::string error = clip->Error(); !error.empty()) {
        eng::Log::Warning("VideoPlayer: " + url + " " + error);
        Stop();
        if (onError) onError(error);
        return;
    }
    const bool held = isHeld && isHeld();
    clip->SetMuted(held || (isSoundOn && !isSoundOn()));
    if (held) return;
    // Real time: a video goes on under a game-over panel that stops the game's clock.
    seconds += GetTime().unscaledDeltaTime;
    if (target) target->texture = clip->FrameAt(seconds);
}
