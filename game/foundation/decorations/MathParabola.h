#pragma once
// The point at t on a parabolic arc from start to end that rises `height` above the chord's middle.
#include "engine/core/Math.h"

class MathParabola {
public:
    static engine::Vector3 Parabola(engine::Vector3 start, engine::Vector3 end, float height, float t);
    static engine::Vector2 Parabola(engine::Vector2 start, engine::Vector2 end, float height, float t);
};
