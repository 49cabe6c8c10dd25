// PointerEvent.h: what a UI pointer hook is told about the pointer.
#pragma once

#include "engine/Math.h"

namespace eng {

// Positions are screen pixels with the origin at the bottom left.
struct PointerEvent {
    Vec2 position;       // where the pointer is now
    Vec2 pressPosition;  // where the press began
    Vec2 delta;          // movement since the previous frame
};

}  // namespace eng
