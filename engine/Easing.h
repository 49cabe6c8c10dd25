// Easing.h: the easing curves of the tweens.
#pragma once

namespace eng {

// Default is the tween library's own default curve, a quadratic ease-out.
enum class Ease { Default, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, OutBack, InBack };

// Maps elapsed/duration in [0, 1] to progress; 0 → 0 and 1 → 1 for every curve.
float Evaluate(Ease ease, float t);

}  // namespace eng
