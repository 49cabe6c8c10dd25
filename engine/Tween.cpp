// Tween.cpp: the tween manager's frame update.
#include "engine/Tween.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/Time.h"

namespace eng {

namespace {
// Lerp lands a rounding error away from `to` at t = 1; a finished tween leaves its end value exactly.
template <class T>
T Towards(T from, T to, float t) {
    return t == 1.0f ? to : Lerp(from, to, t);
}
}  // namespace

// Does nothing on a finished tween, so a second Kill cannot run the completion action again.
// Killing only marks the tween; it stays in the manager's list until the next outermost Update
// sweeps it out.
void Tween::Kill(bool complete) {
    if (finished) return;
    if (complete) {
        // A tween killed before its start has no setter yet, so the begin step makes one here. Its
        // start action is not run. A delay has neither and goes straight to its completion action.
        if (!started && begin) apply = begin();
        if (apply) apply(1);
        finished = true;
        if (onComplete) {
            // Marked finished above and moved to a local, so that an action that kills this target
            // again finds nothing left to run.
            auto done = std::move(onComplete);
            done();
        }
    }
    finished = true;
}

// Every tween of the manager is made here. Each lives in its own heap object, so the reference
// handed out stays good when the list grows. A null begin makes a tween that only waits.
Tween& TweenManager::Add(const void* target, const Node* owner, double duration,
                         std::function<std::function<void(float)>()> begin) {
    auto tween = std::make_unique<Tween>();
    tween->target = target;
    tween->node = owner;
    tween->duration = duration;
    tween->begin = std::move(begin);
    // Update compares this with the current frame: a tween made in frame 10 first advances in
    // frame 11, even when it was made before that frame's tween update.
    tween->createdFrame = time.frameCount;
    Tween& ref = *tween;
    tweens.push_back(std::move(tween));
    return ref;
}

// The node is both target and owner, so Kill(&node) stops its moves, whole or along an axis, and
// KillNode ends them before the captured pointer dangles.
Tween& TweenManager::MoveLocal(Node& node, Vec3 to, double duration) {
    Node* n = &node;
    return Add(n, n, duration, [n, to]() {
        // Read when the tween starts, not when it is made, so a delayed move sets off from
        // wherever the node is by then.
        Vec3 from = n->localPosition;
        return std::function<void(float)>([n, from, to](float t) { n->localPosition = Towards(from, to, t); });
    });
}

// Writes only its own coordinate, so tweens along x and y can run side by side. An axis other than
// 0 or 1 means z.
Tween& TweenManager::MoveLocalAxis(Node& node, int axis, float to, double duration) {
    Node* n = &node;
    return Add(n, n, duration, [n, axis, to]() {
        float* field = axis == 0 ? &n->localPosition.x : axis == 1 ? &n->localPosition.y : &n->localPosition.z;
        float from = *field;
        return std::function<void(float)>([n, axis, from, to](float t) {
            float* f = axis == 0 ? &n->localPosition.x : axis == 1 ? &n->localPosition.y : &n->localPosition.z;
            *f = Towards(from, to, t);
        });
    });
}

Tween& TweenManager::ScaleTo(Node& node, Vec3 to, double duration) {
    Node* n = &node;
    // Scale tweens target the node's scale, apart from its moves, so that killing one leaves the other.
    return Add(&n->localScale, n, duration, [n, to]() {
        Vec3 from = n->localScale;
        return std::function<void(float)>([n, from, to](float t) { n->localScale = Towards(from, to, t); });
    });
}

// The getter is called once, at the start; the setter is called with each new value. Whatever they
// capture must outlive the tween, which the owner's destruction ends.
Tween& TweenManager::FloatTo(const void* target, const Node* owner, std::function<float()> get,
                             std::function<void(float)> set, float to, double duration) {
    return Add(target, owner, duration, [get = std::move(get), set = std::move(set), to]() {
        float from = get();
        return std::function<void(float)>([set, from, to](float t) { set(Towards(from, to, t)); });
    });
}

Tween& TweenManager::ColorTo(const void* target, const Node* owner, std::function<Color()> get,
                             std::function<void(Color)> set, Color to, double duration) {
    return Add(target, owner, duration, [get = std::move(get), set = std::move(set), to]() {
        Color from = get();
        return std::function<void(float)>([set, from, to](float t) { set(Towards(from, to, t)); });
    });
}

Tween& TweenManager::Delay(const void* target, const Node* owner, double duration) {
    return Add(target, owner, duration, nullptr);
}

// Answers how many tweens it stopped, paused ones included. It goes by index because a completion
// action may add to the list while the loop runs.
int TweenManager::Kill(const void* target, bool complete) {
    int count = 0;
    // Only the tweens there now: one that a completion action starts (the next link of a chain) runs on.
    const std::size_t present = tweens.size();
    for (std::size_t i = 0; i < present; ++i) {
        Tween& t = *tweens[i];
        if (t.finished || t.target != target) continue;
        t.Kill(complete);
        ++count;
    }
    return count;
}

// Ends the tweens without their completion actions, whether the node owns them or is their target.
void TweenManager::KillNode(const Node* node) {
    for (auto& t : tweens)
        if (t->node == node || t->target == node) t->finished = true;
}

void TweenManager::Pause(const void* target) {
    for (auto& t : tweens)
        if (t->target == target) t->paused = true;
}

void TweenManager::Play(const void* target) {
    for (auto& t : tweens)
        if (t->target == target) t->paused = false;
}

int TweenManager::ActiveCount(const void* target) const {
    return static_cast<int>(std::count_if(tweens.begin(), tweens.end(),
                                          [&](const auto& t) { return !t->finished && t->target == target; }));
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(tweens.begin(), tweens.end(), [](const auto& t) { return !t->finished; }));
}

// A tween still waiting out its delay counts too, as its clock has to advance.
bool TweenManager::IsAnimating() const {
    return std::any_of(tweens.begin(), tweens.end(), [&](const auto& t) {
        return !t->finished && !t->paused && (t->ignoreTimeScale || time.timeScale > 0);
    });
}

void TweenManager::Update() {
    ++updateDepth;
    // Tweens made by a completion action during this pass start with the next frame.
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween& t = *tweens[i];
        if (t.finished || t.paused || t.createdFrame >= time.frameCount) continue;
        t.elapsed += t.ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime;
        // The time past the delay is not lost: with a delay of 0.5 and 0.6 elapsed, the tween
        // starts with a run of 0.1.
        if (t.elapsed + Time::epsilon < t.delay) continue;
        if (!t.started) {
            t.started = true;
            if (t.begin) t.apply = t.begin();
            if (t.onStart) t.onStart();
            // The start action may have killed this tween; without this check its setter would
            // still run once.
            if (t.finished) continue;
        }
        double run = t.elapsed - t.delay;
        bool done = run + Time::epsilon >= t.duration;
        float progress = done || t.duration <= 0 ? 1.0f : static_cast<float>(run / t.duration);
        // The last step skips the easing and passes exactly 1, which makes Towards give the end
        // value itself. Before that, a run of 0.25 in a duration of 1 eases a progress of 0.25.
        if (t.apply) t.apply(done ? 1.0f : Evaluate(t.ease, progress));
        if (done) {
            t.finished = true;
            if (t.onComplete) {
                auto action = std::move(t.onComplete);
                action();
            }
        }
    }
    --updateDepth;
    // Only the outermost pass removes finished tweens: a nested one would shift the list and free
    // the tween that the outer loop still refers to.
    if (updateDepth == 0) std::erase_if(tweens, [](const auto& t) { return t->finished; });
}

}  // namespace eng
