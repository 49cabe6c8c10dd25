// Tween.h: tweens of positions, scales, colours, opacities and fill amounts over time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Easing.h"
#include "engine/Math.h"

namespace eng {

class Node;
struct Time;

// A tween runs from the value its property has when it starts (after its delay) to its end value.
// It is first advanced in the frame after it was made, by the scaled frame time unless it ignores
// the time scale. The reference stays valid until the tween completes or is killed.
class Tween {
public:
    Tween& SetDelay(double seconds) {
        delay = seconds;
        return *this;
    }
    Tween& SetEase(Ease e) {
        ease = e;
        return *this;
    }
    Tween& OnStart(std::function<void()> f) {
        onStart = std::move(f);
        return *this;
    }
    Tween& OnComplete(std::function<void()> f) {
        onComplete = std::move(f);
        return *this;
    }
    Tween& SetIgnoreTimeScale(bool ignore = true) {
        ignoreTimeScale = ignore;
        return *this;
    }
    Tween& SetTarget(const void* t) {
        target = t;
        return *this;
    }

    void Kill(bool complete = false);
    bool IsActive() const { return !finished; }
    double Duration() const { return duration; }
    Ease GetEase() const { return ease; }
    double Delay() const { return delay; }
    const void* Target() const { return target; }

private:
    friend class TweenManager;
    const void* target = nullptr;
    const Node* node = nullptr;  // killed with this node
    double duration = 0, delay = 0, elapsed = 0;
    Ease ease = Ease::Default;
    bool ignoreTimeScale = false, started = false, finished = false, paused = false;
    std::int64_t createdFrame = 0;
    std::function<std::function<void(float)>()> begin;  // captures the start value, gives the setter
    std::function<void(float)> apply;
    std::function<void()> onStart, onComplete;
};

class TweenManager {
public:
    explicit TweenManager(const Time& time) : time(time) {}

    // Moves the node's local position to `to`, or along one axis (0 x, 1 y, 2 z).
    Tween& MoveLocal(Node& node, Vec3 to, double duration);
    Tween& MoveLocalAxis(Node& node, int axis, float to, double duration);
    Tween& ScaleTo(Node& node, Vec3 to, double duration);
    // A float or colour property reached through a getter and a setter; `target` identifies it for
    // Kill and Pause, `owner` is the node whose destruction kills it.
    Tween& FloatTo(const void* target, const Node* owner, std::function<float()> get, std::function<void(float)> set,
                   float to, double duration);
    Tween& ColorTo(const void* target, const Node* owner, std::function<Color()> get, std::function<void(Color)> set,
                   Color to, double duration);
    // Waits, then runs its completion action; a tween with no property.
    Tween& Delay(const void* target, const Node* owner, double duration);

    // Stops every tween of a target; with complete, each first jumps to its end and completes.
    int Kill(const void* target, bool complete = false);
    void KillNode(const Node* node);
    void Pause(const void* target);
    void Play(const void* target);
    int ActiveCount(const void* target) const;
    int ActiveCount() const;
    // Whether a tween runs on the next frame: one neither paused nor held by a time scale of 0.
    bool IsAnimating() const;

    void Update();

private:
    Tween& Add(const void* target, const Node* owner, double duration,
               std::function<std::function<void(float)>()> begin);

    const Time& time;
    std::vector<std::unique_ptr<Tween>> tweens;
    int updateDepth = 0;
};

}  // namespace eng
