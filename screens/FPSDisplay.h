// FPSDisplay.h: the testers' frame-rate display: the smoothed frame time and rate in red at the top left of the
// screen, on a canvas of its own.
#pragma once

#include <string>

#include "engine/Component.h"

namespace eng {
class Node;
class UiText;
}  // namespace eng

class FPSDisplay : public eng::Component {
public:
    double deltaTime = 0;  // smoothed frame time, seconds

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Its figures change every frame.
    bool IsAnimating() const override { return true; }

    // "16.7 ms (60 fps)": the milliseconds with one decimal, the rate with none.
    static std::string Text(double deltaTime);
    const eng::UiText* Label() const { return label; }

private:
    void Build();

    eng::Node* canvas = nullptr;
    eng::UiText* label = nullptr;
};
