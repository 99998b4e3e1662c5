/*
 * Chooses the polygon that bounds the view, a live collider's outline before the stored points,
 * and leaves the geometry to ConfinerGeometry. The outline is fetched on each call, so a moved
 * collider counts at once.
 */
#include "engine/render/CameraConfiner2D.h"

namespace engine {

void CameraConfiner2D::SetBoundingShape(std::vector<Vector2> polygon) {
    boundingShape = std::move(polygon);
    // Without this the collider would still win over the new points.
    boundingCollider = nullptr;
}

std::vector<Vector2> CameraConfiner2D::BoundingPolygon() const {
    if (PolygonCollider2D* collider = boundingCollider.Get()) return collider->WorldPoints();
    return boundingShape;
}

Vector2 CameraConfiner2D::Confine(Vector2 center, Vector2 extents) {
    if (PolygonCollider2D* collider = boundingCollider.Get())
        return ConfinerGeometry::Confine(collider->WorldPoints(), center, extents, scratch_);
    return ConfinerGeometry::Confine(boundingShape, center, extents, scratch_);
}

}  // namespace engine
