// CameraFit.cpp: widening the camera on windows narrower than the portrait design shape.
#include "desktop/CameraFit.h"

#include <algorithm>

#include "engine/Render.h"

namespace desktop {

namespace {
constexpr float kDesignAspect = 9.0f / 16.0f;
}

float CameraFit::Widening(float aspect) { return aspect > 0 ? std::max(1.0f, kDesignAspect / aspect) : 1; }

void CameraFit::Apply(eng::Camera* camera, int screenWidth, int screenHeight) {
    if (!camera || screenWidth <= 0 || screenHeight <= 0) return;
    float widening = Widening(float(screenWidth) / float(screenHeight));
    // A new camera, or one whose size the game has changed since the last fit: that size, seen at
    // this shape, defines the base.
    if (camera != fitted || camera->orthographicSize != written) {
        fitted = camera;
        baseSize = camera->orthographicSize / widening;
    }
    written = camera->orthographicSize = baseSize * widening;
}

}  // namespace desktop
