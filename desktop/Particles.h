// Particles.h: particle bursts drawn simply: squares flying out of the effect's node and fading.
#pragma once

#include <unordered_map>

#include "desktop/RenderContext.h"

namespace eng {
class ParticleEffect;
}

namespace desktop {

// A burst starts when the effect's play count changes and lasts its duration. The paths come from
// the particle's number alone, so that a replayed run draws the same sparks.
class Particles {
public:
    // Draws the effect's current burst around `centre` (renderer pixels) at `pixelsPerUnit`.
    void Draw(RenderContext& context, const eng::ParticleEffect& effect, SDL_FPoint centre, float pixelsPerUnit,
              double now);
    // Forgets the effects not drawn this frame (destroyed, or hidden).
    void EndFrame();
    // Sparks were in the air in the frame last drawn: the next one moves them on.
    bool IsFlying() const { return flying; }

private:
    struct Burst {
        int playCount = 0;
        double start = 0;
        bool seen = false;
    };
    std::unordered_map<const eng::ParticleEffect*, Burst> bursts;
    bool drawing = false, flying = false;
};

}  // namespace desktop
