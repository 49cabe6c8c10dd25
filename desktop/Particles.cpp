// Particles.cpp: the paths and fading of burst particles.
#include "desktop/Particles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "desktop/Draw.h"
#include "engine/Render.h"

namespace desktop {

namespace {

// A number in [0, 1) from an integer, the same on every run.
float Hash(std::uint32_t n) {
    n = (n ^ 61u) ^ (n >> 16);
    n *= 9u;
    n ^= n >> 4;
    n *= 0x27d4eb2du;
    n ^= n >> 15;
    // Only 24 bits are kept, as many as a float holds exactly, so the largest result stays below 1
    // instead of rounding up to it.
    return float(n & 0xffffffu) / float(0x1000000);
}

constexpr float kGravity = 4.0f;  // world units per second squared, pulling the sparks down

}  // namespace

void Particles::Draw(RenderContext& context, const eng::ParticleEffect& effect, SDL_FPoint centre, float pixelsPerUnit,
                     double now) {
    if (effect.PlayCount() == 0) return;
    Burst& burst = bursts[&effect];
    // A new entry has play count 0, so an effect's first burst starts here too.
    if (burst.playCount != effect.PlayCount()) burst = {effect.PlayCount(), now, false};
    // Marked before the return below: a finished burst must keep its entry, or the next Draw would
    // take its old play count for a new one and replay it.
    burst.seen = true;
    float age = float(now - burst.start);
    float duration = std::max(effect.duration, 0.01f);
    if (!effect.IsPlaying() || age >= duration) return;
    drawing = true;
    float fade = 1 - age / duration;
    SDL_Color color = ToSdl(effect.color.WithAlpha(effect.color.a * fade));
    int count = std::clamp(effect.count, 0, 1000);
    for (int i = 0; i < count; ++i) {
        float angle = Hash(2 * i + 1) * 6.2831853f;
        float speed = 1.0f + 2.5f * Hash(2 * i + 2);
        float x = std::cos(angle) * speed * age;
        // The lift shared by all sparks, 1.5t - 2t², peaks at 0.375 s and is back to zero at 0.75
        // s.
        float y = std::sin(angle) * speed * age + 1.5f * age - 0.5f * kGravity * age * age;
        float size = (0.06f + 0.08f * Hash(7 * i + 3)) * pixelsPerUnit;
        SDL_FRect dest{centre.x + x * pixelsPerUnit - size / 2, centre.y - y * pixelsPerUnit - size / 2, size, size};
        DrawQuad(context.list, nullptr, dest, {}, color);
    }
}

void Particles::EndFrame() {
    flying = drawing;
    drawing = false;
    for (auto it = bursts.begin(); it != bursts.end();) {
        // Call this once after the frame's last Draw; an entry not marked since the previous call
        // is dropped, along with its pointer.
        if (!it->second.seen) {
            it = bursts.erase(it);
        } else {
            it->second.seen = false;
            ++it;
        }
    }
}

}  // namespace desktop
