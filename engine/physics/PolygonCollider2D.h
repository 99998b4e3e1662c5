#pragma once
// A simple polygon of any number of points, convex or not (split into convex parts for the
// simulation). Also serves as a plain shape, such as the area that bounds a camera.
#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D final : public Collider2D {
public:
    std::vector<Vector2> points;  // in order around the outline, either winding

    // The outline (offset included) placed by the object's transform.
    std::vector<Vector2> WorldPoints() const;

    std::vector<ColliderPiece> Pieces() const override;
};

}  // namespace engine
