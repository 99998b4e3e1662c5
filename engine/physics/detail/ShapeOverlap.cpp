/*
 * Tests overlap by measuring the distance between two shapes' cores and comparing it with the sum
 * of their true radii. Both entry points prepare distance proxies and transforms and share the
 * same comparison.
 */
#include "engine/physics/detail/ShapeOverlap.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_fixture.h>

namespace engine::detail {

namespace {

// Slack for the distance solver's rounding, far below anything visible.
constexpr float kTolerance = 1e-5f;

// A polygon's m_radius is its skin, so it counts as zero; only a circle's radius is real extent.
float TrueRadius(const b2Shape& shape) { return shape.GetType() == b2Shape::e_circle ? shape.m_radius : 0.0f; }

bool Within(const b2DistanceProxy& a, const b2Transform& xa, float ra, const b2DistanceProxy& b,
            const b2Transform& xb, float rb) {
    b2DistanceInput input;
    input.proxyA = a;
    input.proxyB = b;
    input.transformA = xa;
    input.transformB = xb;
    input.useRadii = false;  // distance between the cores; the true radii are added below
    b2SimplexCache cache;
    // An empty cache makes the solver start afresh, with no simplex from an earlier call.
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    // Circles of radius 1 and 0.5 with centres 1.5 apart just touch, and count as overlapping.
    return output.distance <= ra + rb + kTolerance;
}

}  // namespace

bool ShapeOverlap::Fixtures(const b2Fixture& a, const b2Fixture& b) {
    b2DistanceProxy pa, pb;
    pa.Set(a.GetShape(), 0);
    pb.Set(b.GetShape(), 0);
    return Within(pa, a.GetBody()->GetTransform(), TrueRadius(*a.GetShape()), pb, b.GetBody()->GetTransform(),
                  TrueRadius(*b.GetShape()));
}

bool ShapeOverlap::Circle(b2Vec2 center, float radius, const b2Fixture& fixture) {
    // The query circle becomes a bare point at the origin, placed by the transform; its radius
    // goes to Within separately.
    b2CircleShape point;
    point.m_p.SetZero();
    point.m_radius = 0;
    b2DistanceProxy pa, pb;
    pa.Set(&point, 0);
    pb.Set(fixture.GetShape(), 0);
    b2Transform at;
    at.Set(center, 0);
    return Within(pa, at, radius, pb, fixture.GetBody()->GetTransform(), TrueRadius(*fixture.GetShape()));
}

}  // namespace engine::detail
