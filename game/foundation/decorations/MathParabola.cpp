/*
 * Adds a parabola in t to the y of a straight line between the two points.
 */
#include "game/foundation/decorations/MathParabola.h"

#include <algorithm>

namespace {
// Gives 0 at t = 0 and t = 1 and the full height halfway: for height 3, 6 - 3 = 3.
float Arc(float height, float t) { return 4 * height * t - 4 * height * t * t; }
}  // namespace

engine::Vector3 MathParabola::Parabola(engine::Vector3 start, engine::Vector3 end, float height, float t) {
    const float c = std::clamp(t, 0.0f, 1.0f);
    // The chord uses the clamped c but the arc the raw t, so past t = 1 the chord stays at end
    // while a positive arc drops below it.
    return {start.x + (end.x - start.x) * c, start.y + (end.y - start.y) * c + Arc(height, t),
            start.z + (end.z - start.z) * c};
}

engine::Vector2 MathParabola::Parabola(engine::Vector2 start, engine::Vector2 end, float height, float t) {
    const float c = std::clamp(t, 0.0f, 1.0f);
    return {start.x + (end.x - start.x) * c, start.y + (end.y - start.y) * c + Arc(height, t)};
}
