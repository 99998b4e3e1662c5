#pragma once
// Where a view rectangle's centre may go so that the whole rectangle stays inside a polygon.
// The polygon is taken as its convex hull; each hull edge is pushed inward by the rectangle's reach
// toward it, and the centre is moved to the nearest point of what remains. On an axis where the
// view is larger than the polygon's extent, the view is centred on the polygon along that axis.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class ConfinerGeometry {
public:
    // Scratch buffers, kept so that confining every frame allocates nothing.
    struct Scratch {
        std::vector<Vector2> sorted, hull, region, clipped;
    };
    // extents: half width and half height of the view. Fewer than 3 points: center unchanged.
    static Vector2 Confine(const std::vector<Vector2>& polygon, Vector2 center, Vector2 extents,
                           Scratch& scratch);
    // Counter-clockwise convex hull, collinear points dropped.
    static void ConvexHull(const std::vector<Vector2>& points, std::vector<Vector2>& hull,
                           std::vector<Vector2>& sorted);
};

}  // namespace engine
