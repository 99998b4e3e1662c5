#pragma once
// What a pointer handler is told: which pointer, where it is and where it went down.
#include "engine/core/Math.h"

namespace engine {

struct PointerEventData {
    int pointerId = 0;        // -1 the mouse; fingers and scripted pointers have their own ids
    Vector2 position;         // screen pixels, origin bottom-left, y up
    Vector2 pressPosition;    // where this press began
    Vector2 delta;            // movement since the pointer's previous event
};

}  // namespace engine
