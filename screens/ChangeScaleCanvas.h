// ChangeScaleCanvas.h: how a canvas scales on the window: to the reference height on screens wider than a tall
// phone's (or in the QA screen mode), and, for a tester, the keys A (fit the width) and S (fit the height).
#pragma once

#include "engine/Component.h"

namespace eng {
class Canvas;
}  // namespace eng

class ChangeScaleCanvas : public eng::Component {
public:
    static constexpr float kTallestWideAspect = 0.55f;  // width ÷ height above which the height is fitted

    eng::Canvas* canvasScaler = nullptr;  // none: the canvas on this node

    void Start() override;
    void Update() override;
};
