/*
 * Gives one circle piece centred on the offset, or none when the radius is zero, negative or NaN.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

namespace engine {

std::vector<ColliderPiece> CircleCollider2D::Pieces() const {
    if (!(radius > 0)) return {};
    ColliderPiece circle;
    circle.circle = true;
    circle.center = offset;
    circle.radius = radius;
    return {circle};
}

}  // namespace engine
