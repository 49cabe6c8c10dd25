// WorldRenderer.h: draws the world-space nodes (tile faces, sprites, texts, particles) through the board camera.
#pragma once

#include "desktop/RenderContext.h"

namespace eng {
class Camera;
class World;
}  // namespace eng

namespace desktop {

class Particles;

// Renderers draw by sorting order, then from far to near (larger z first, as the camera looks
// along +z), then in hierarchy order, so that later siblings land on top of earlier ones.
void DrawWorld(RenderContext& context, const eng::World& world, const eng::Camera& camera, Particles& particles);

}  // namespace desktop
