/*
 * Builds a capsule from convex pieces, a circle at each end and a rectangle joining their centres,
 * after sorting the size into lengths across and along the direction.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <cmath>

namespace engine {

std::vector<ColliderPiece> CapsuleCollider2D::Pieces() const {
    bool vertical = direction == CapsuleDirection2D::Vertical;
    float across = std::fabs(vertical ? size.x : size.y);
    float along = std::fabs(vertical ? size.y : size.x);
    float radius = across / 2;
    if (!(radius > 0)) return {};
    // An upright size of 0.5 by 1 gives radius 0.25 and half 0.25, so the centres lie at y -0.25
    // and 0.25 from the offset. The clamp keeps half from going negative when the size is wider
    // than it is long.
    float half = std::max(0.0f, along / 2 - radius);  // half the straight part
    Vector2 axis = vertical ? Vector2{0, 1} : Vector2{1, 0};
    Vector2 side = vertical ? Vector2{1, 0} : Vector2{0, 1};

    // Two end circles and the box between their centres: an exact union for overlap tests.
    std::vector<ColliderPiece> pieces;
    for (float sign : {-1.0f, 1.0f}) {
        ColliderPiece end;
        end.circle = true;
        end.center = offset + axis * (sign * half);
        end.radius = radius;
        pieces.push_back(end);
        // Both centres coincide here, so a second circle would only double the first.
        if (half == 0) break;
    }
    if (half > 0) {
        ColliderPiece middle;
        middle.points = {offset - axis * half - side * radius, offset - axis * half + side * radius,
                         offset + axis * half + side * radius, offset + axis * half - side * radius};
        pieces.push_back(middle);
    }
    return pieces;
}

}  // namespace engine
