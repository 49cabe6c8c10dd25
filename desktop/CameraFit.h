// CameraFit.h: keeps the board camera's view at least as wide as a portrait phone's whatever shape
// the window takes, so that narrowing the window never cuts the board's sides.
#pragma once

namespace eng {
class Camera;
}

namespace desktop {

// The game lays its board out for a 9:16 portrait screen and, on narrower phones, widens the
// camera once at start-up. A desktop window changes shape at any time, so the host keeps the rule
// going: the camera's size is its base size times max(1, (9/16) / aspect). The base is taken from
// the size the game last set, so that the game's own changes (a zoom, a narrower start) are kept.
class CameraFit {
public:
    void Apply(eng::Camera* camera, int screenWidth, int screenHeight);

    static float Widening(float aspect);

private:
    const eng::Camera* fitted = nullptr;
    float baseSize = 0;
    float written = 0;
};

}  // namespace desktop
