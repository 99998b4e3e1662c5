/*
 * Splits an outline of points into convex collision pieces and also gives the outline in world
 * space, adding the offset to each point before anything else.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/detail/PolygonTriangulator.h"

namespace engine {

std::vector<Vector2> PolygonCollider2D::WorldPoints() const {
    std::vector<Vector2> out;
    out.reserve(points.size());
    const Transform& t = GetTransform();
    // The offset is added before the transform, so it turns and scales with the object.
    for (Vector2 p : points) out.push_back(t.TransformPoint(Vector3(p + offset)));
    return out;
}

std::vector<ColliderPiece> PolygonCollider2D::Pieces() const {
    std::vector<Vector2> outline;
    outline.reserve(points.size());
    for (Vector2 p : points) outline.push_back(p + offset);
    auto parts = detail::PolygonTriangulator::ConvexParts(outline);
    // A failed split can still carry some parts, and those are used below. Fewer than three points
    // enclose no area and give no warning.
    if (!parts && points.size() >= 3)
        Debug::LogWarning("PolygonCollider2D on '" + GetGameObject().Path() +
                          "': the outline crosses itself; only part of it collides");
    std::vector<ColliderPiece> pieces;
    for (auto& part : parts.pieces) {
        ColliderPiece piece;
        piece.points = std::move(part);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

}  // namespace engine
