/*
 * Turns the size and offset into one four-corner polygon, wound counter-clockwise from the lower
 * left; a zero width or height gives no piece.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace engine {

std::vector<ColliderPiece> BoxCollider2D::Pieces() const {
    float hx = std::fabs(size.x) / 2, hy = std::fabs(size.y) / 2;
    if (hx <= 0 || hy <= 0) return {};
    ColliderPiece box;
    box.points = {offset + Vector2{-hx, -hy}, offset + Vector2{hx, -hy}, offset + Vector2{hx, hy},
                  offset + Vector2{-hx, hy}};
    return {box};
}

}  // namespace engine
