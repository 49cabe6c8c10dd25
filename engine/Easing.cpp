// Easing.cpp: the curves, in their usual textbook forms.
#include "engine/Easing.h"

#include <cmath>
#include <numbers>

namespace eng {

float Evaluate(Ease ease, float t) {
    // These two lines pin the ends exactly, whatever the rounding inside a curve, and hold the
    // result at 1 once the duration is exceeded.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr float pi = std::numbers::pi_v<float>;
    constexpr float overshoot = 1.70158f;  // the customary out-back overshoot of about 10 %
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * pi / 2);
        case Ease::OutSine:
            return std::sin(t * pi / 2);
        case Ease::InOutSine:
            return -(std::cos(pi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::Default:
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            // The halves meet at t = 0.5, where both formulas give 0.5.
            return t < 0.5f ? 2 * t * t : 1 - (-2 * t + 2) * (-2 * t + 2) / 2;
        case Ease::OutBack: {
            // u runs from -1 to 0. At t = 0.5 the result is already about 1.088, past the target
            // before settling back to 1.
            float u = t - 1;
            return 1 + (overshoot + 1) * u * u * u + overshoot * u * u;
        }
        case Ease::InBack:
            // OutBack mirrored: it dips below 0 first, to about -0.088 at t = 0.5.
            return (overshoot + 1) * t * t * t - overshoot * t * t;
    }
    return t;
}

}  // namespace eng
