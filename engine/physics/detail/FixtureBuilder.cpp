#include "engine/physics/detail/FixtureBuilder.h"

#include <cmath>
#include <vector>

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/detail/BodyFrame.h"
#include "engine/physics/detail/Box2DMath.h"
#include "engine/physics/detail/ColliderRecord.h"

namespace engine::detail {

namespace {

// Box2D replaces a polygon it cannot use by a 2 x 2 box, so anything it would reject is
// dropped here: fewer than 3 or more than 8 points, points it would weld together, or no area.
bool UsablePolygon(const std::vector<b2Vec2>& pts) {
    if (pts.size() < 3 || pts.size() > static_cast<size_t>(b2_maxPolygonVertices)) return false;
    for (size_t i = 0; i < pts.size(); ++i)
        for (size_t j = i + 1; j < pts.size(); ++j)
            if (b2DistanceSquared(pts[i], pts[j]) <= b2_linearSlop * b2_linearSlop) return false;
    float area2 = 0;
    for (size_t i = 0; i < pts.size(); ++i) area2 += b2Cross(pts[i], pts[(i + 1) % pts.size()]);
    return std::fabs(area2) > 4 * b2_epsilon;
}

}  // namespace

void FixtureBuilder::Build(ColliderRecord& rec, const Collider2D& collider, const GameObject& frameObject) {
    b2Body* body = rec.Body();
    BodyFrame frame(collider.GetGameObject(), frameObject);
    b2FixtureDef def;
    def.density = 1.0f;  // only the spread of mass; the body's `mass` sets the total
    // Box2D mixes the two colliders' values as the square root of their product.
    def.friction = collider.friction;
    def.isSensor = collider.isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rec);
    ++rec.shapeVersion;
    for (const ColliderPiece& piece : collider.Pieces()) {
        if (piece.circle) {
            b2CircleShape circle;
            circle.m_p = ToB2(frame.Point(piece.center));
            circle.m_radius = piece.radius * frame.RadiusScale();
            if (!(circle.m_radius > 0)) continue;
            def.shape = &circle;
            rec.fixtures.push_back(body->CreateFixture(&def));
        } else {
            std::vector<b2Vec2> pts;
            for (Vector2 p : piece.points) pts.push_back(ToB2(frame.Point(p)));
            if (!UsablePolygon(pts)) continue;
            b2PolygonShape polygon;
            polygon.Set(pts.data(), static_cast<int32>(pts.size()));
            def.shape = &polygon;
            rec.fixtures.push_back(body->CreateFixture(&def));
        }
    }
}

}  // namespace engine::detail
