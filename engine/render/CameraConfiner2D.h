#pragma once
// Keeps the view of the virtual camera on the same object inside a bounding polygon in world space:
// a polygon collider's outline (followed as its object moves) or, without one, a list of points.
// The shape can be exchanged at any time; the next frame's view is confined to the new one. A
// concave shape bounds the view by its convex hull (see ConfinerGeometry).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/ConfinerGeometry.h"

namespace engine {

class CameraConfiner2D final : public Behaviour {
public:
    Ref<PolygonCollider2D> boundingCollider;  // when set, its outline is the bounds
    std::vector<Vector2> boundingShape;       // otherwise these points; fewer than 3 bound nothing

    // Takes the collider's outline from now on (null: back to boundingShape).
    void SetBoundingShape(PolygonCollider2D* collider) { boundingCollider = collider; }
    // Takes these points from now on and lets go of any collider.
    void SetBoundingShape(std::vector<Vector2> polygon);
    PolygonCollider2D* BoundingCollider() const { return boundingCollider.Get(); }
    // The outline that bounds the view now, in world space.
    std::vector<Vector2> BoundingPolygon() const;

    // The centre nearest to `center` at which a view of half size `extents` lies inside the shape.
    Vector2 Confine(Vector2 center, Vector2 extents);

private:
    ConfinerGeometry::Scratch scratch_;
};

}  // namespace engine
