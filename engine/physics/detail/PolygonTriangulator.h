#pragma once
// Splits a simple polygon outline into convex parts the simulation accepts (at most 8 points).
#include <vector>

#include "engine/core/Math.h"

namespace engine::detail {

class PolygonTriangulator {
public:
    struct Result {
        std::vector<std::vector<Vector2>> pieces;  // each counter-clockwise
        bool complete = true;  // false: the outline crosses itself or has no area
        explicit operator bool() const { return complete; }
    };

    // A convex outline of up to 8 points stays whole; anything else is cut into triangles by
    // ear clipping. Repeated and collinear points are dropped first.
    static Result ConvexParts(const std::vector<Vector2>& outline);
};

}  // namespace engine::detail
