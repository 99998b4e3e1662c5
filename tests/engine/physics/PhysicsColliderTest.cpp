/*
 * Checks where collider shapes really are, and how polygon outlines are split into convex pieces.
 * The scene tests build objects in a live engine and probe them with overlap queries at points
 * just inside and just outside the expected edge; some also run the simulation and look at where a
 * body ends up. The splitter tests need no engine: they pass outlines straight to the triangulator
 * and compare piece count, winding and total area.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/detail/PolygonTriangulator.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace physics_test;
using engine::BodyType;
using engine::Physics2D;
using engine::PolygonCollider2D;
using engine::detail::PolygonTriangulator;
using Outline = std::vector<Vector2>;

namespace {

// With the default radius of 0 this asks whether a single point is covered. It reports a hit on
// whichever collider is there, so tests keep their objects apart.
bool Hit(Vector2 p, float radius = 0.0f) { return !Physics2D::OverlapCircleAll(p, radius).empty(); }

// Signed area by the shoelace sum: positive for counter-clockwise outlines, negative for clockwise
// ones. The rectangle (0,0), (2,0), (2,1), (0,1) sums to 4 and gives 2.
double Area(const Outline& pts) {
    double a = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        // The modulo joins the last point back to the first, closing the outline.
        Vector2 p = pts[i], q = pts[(i + 1) % pts.size()];
        a += double(p.x) * q.y - double(q.x) * p.y;
    }
    return a / 2;
}

class PhysicsCollider : public ::testing::Test {
protected:
    engine::Engine engine;
};

TEST_F(PhysicsCollider, PolygonWorldPointsFollowTheTransform) {
    // A camera's bounds: the outline in world space, offset included.
    GameObject& area = Make("Bounds", {1, 2}, [](GameObject& g) {
        auto& poly = AddDeferred<PolygonCollider2D>(g);
        poly.points = {{0, 0}, {2, 0}, {2, 1}};
        poly.offset = {1, 0};
        poly.isTrigger = true;
        g.GetTransform().SetLocalEulerAngles({0, 0, 90});
        g.GetTransform().SetLocalScale({2, 2, 1});
    });
    Outline world = area.GetComponent<PolygonCollider2D>()->WorldPoints();
    // Offset comes first, then scale, rotation and position: (2,0) becomes (3,0), (6,0), (0,6) and
    // finally (1,8).
    Outline expected{{1, 4}, {1, 8}, {-1, 8}};
    // Stops the test on a mismatch, since the loop indexes both outlines by the same i.
    ASSERT_EQ(world.size(), expected.size());
    for (size_t i = 0; i < world.size(); ++i) {
        EXPECT_NEAR(world[i].x, expected[i].x, 1e-5f);
        EXPECT_NEAR(world[i].y, expected[i].y, 1e-5f);
    }
}

TEST_F(PhysicsCollider, ConcavePolygonCollidesAsItsOutline) {
    // An L: the notch at the top right is empty.
    Make("L", {0, 0}, [](GameObject& g) {
        AddDeferred<PolygonCollider2D>(g).points = {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}};
    });
    EXPECT_TRUE(Hit({3.5f, 0.5f}));
    EXPECT_TRUE(Hit({0.5f, 3.5f}));
    EXPECT_FALSE(Hit({3, 3}));
    // The inner edges lie on x = 1 and y = 1, each exactly 1 away from (2,2), so 0.9 falls short
    // and 1.0 just touches.
    EXPECT_FALSE(Hit({2, 2}, 0.9f));
    EXPECT_TRUE(Hit({2, 2}, 1.0f));  // touches both inner edges

    // A ball dropped into the notch lands on the lower arm.
    GameObject& ball = Make("Ball", {3, 3}, [](GameObject& g) {
        Body(g, BodyType::Dynamic, 1.0f);
        Circle(g, 0.25f);
    });
    engine.RunSeconds(2.0);
    // The arm's top is at 1 and the ball's radius is 0.25, so its centre rests at 1.25.
    EXPECT_NEAR(ball.GetTransform().Position().y, 1.25f, 0.02f);
}

TEST_F(PhysicsCollider, SelfCrossingPolygonIsReported) {
    // Capturing has to begin before Make, because the warning is expected while the object is
    // being built.
    engine::LogCapture log;
    Make("Bow", {0, 0}, [](GameObject& g) {
        // The first and third edges cross at (1,1). The fifth point leaves a net area of 1, unlike
        // the bow tie in the split cases, whose halves cancel to 0.
        AddDeferred<PolygonCollider2D>(g).points = {{0, 0}, {2, 2}, {2, 0}, {0, 2}, {-1, 1}};
    });
    EXPECT_TRUE(log.Contains("crosses itself", engine::LogLevel::Warning));
}

TEST_F(PhysicsCollider, CapsuleHasRoundEnds) {
    Make("Capsule", {0, 0}, [](GameObject& g) { AddDeferred<engine::CapsuleCollider2D>(g).size = {1, 3}; });
    EXPECT_TRUE(Hit({0, 1.45f}));     // on the axis near the top
    EXPECT_TRUE(Hit({0.45f, 0}));     // the straight side
    // The end is a circle of radius 0.5 around (0,1); this point is about 0.64 from that centre.
    EXPECT_FALSE(Hit({0.45f, 1.45f}));  // the corner of its bounding box is outside the round end
    EXPECT_FALSE(Hit({0, 1.55f}));
}

TEST_F(PhysicsCollider, OffsetAndScalePlaceTheShape) {
    Make("Box", {10, 0}, [](GameObject& g) {
        auto& box = Box(g, {1, 1});
        box.offset = {2, 0};
        // The centre lands at 10 + 2 * 2 = 14 and the width becomes 2, so the box spans 13 to 15
        // and leaves the object's own position empty.
        g.GetTransform().SetLocalScale({2, 1, 1});  // offset and size scale with the object
    });
    Make("Ball", {-10, 0}, [](GameObject& g) {
        Circle(g, 0.5f);
        // The radius becomes 0.5 * 3 = 1.5, which the probes at 1.45 and 1.55 bracket.
        g.GetTransform().SetLocalScale({1, 3, 1});  // radius follows the larger axis
    });
    EXPECT_TRUE(Hit({14.9f, 0}));
    EXPECT_FALSE(Hit({10, 0}));
    EXPECT_TRUE(Hit({-10, 1.45f}));
    EXPECT_FALSE(Hit({-10, 1.55f}));
}

TEST_F(PhysicsCollider, ChildColliderMovedOnItsBodyMovesWithIt) {
    GameObject& root = Make("Root", {0, 0}, [](GameObject& g) { Body(g, BodyType::Kinematic); });
    GameObject& hand = Make("Hand", {1, 0}, [](GameObject& g) { Circle(g, 0.25f); }, &root.GetTransform());
    EXPECT_TRUE(Hit({1, 0}));
    // No step runs before the next two queries, so they must pick up the moved transform by
    // themselves.
    hand.GetTransform().SetLocalPosition({3, 0});  // an animator moving a part of the rig
    EXPECT_FALSE(Hit({1, 0}));
    EXPECT_TRUE(Hit({3, 0}));
    root.GetComponent<engine::Rigidbody2D>()->SetVelocity({1, 0});
    engine.RunSeconds(1.0);
    // One second at 1 unit a second carries the hand from 3 to 4; the small radius allows for
    // rounding.
    EXPECT_TRUE(Hit({4, 0}, 0.05f));
}

// --- the outline splitter ---------------------------------------------------------------------

struct SplitCase {
    const char* name;
    Outline outline;
    size_t pieces;
    // False when the outline cannot be split; such cases expect 0 pieces, and the area checks are
    // skipped.
    bool complete;
};

class PhysicsColliderSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(PhysicsColliderSplit, ConvexPartsCoverTheOutline) {
    const SplitCase& c = GetParam();
    auto result = PolygonTriangulator::ConvexParts(c.outline);
    EXPECT_EQ(result.complete, c.complete);
    EXPECT_EQ(result.pieces.size(), c.pieces);
    if (!c.complete) return;
    double sum = 0;
    for (auto& piece : result.pieces) {
        EXPECT_GE(piece.size(), 3u);
        // Eight is Box2D's default limit for the vertices of one polygon.
        EXPECT_LE(piece.size(), 8u);
        EXPECT_GT(Area(piece), 0) << "counter-clockwise";
        sum += Area(piece);
    }
    // The absolute value is needed for clockwise input: its outline has area -2, while its pieces
    // must come out positive.
    EXPECT_NEAR(sum, std::fabs(Area(c.outline)), 1e-4);
}

// Points on the unit circle, counter-clockwise from (1,0); Ring(12) sets them 30 degrees apart.
Outline Ring(int n) {
    Outline out;
    for (int i = 0; i < n; ++i) {
        float a = 2 * engine::Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
        out.push_back({std::cos(a), std::sin(a)});
    }
    return out;
}

// Convex outlines of up to eight points stay one piece once straight and repeated points are gone.
// The two that are cut expect n - 2 pieces, as many as a full triangulation has: 4 for the
// six-point L and 10 for the ring of twelve.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsColliderSplit,
    ::testing::Values(
        SplitCase{"ConvexStaysWhole", {{0, 0}, {2, 0}, {2, 1}, {0, 1}}, 1, true},
        SplitCase{"ClockwiseIsTurned", {{0, 0}, {0, 1}, {2, 1}, {2, 0}}, 1, true},
        SplitCase{"StraightAndRepeatedPointsDropped", {{0, 0}, {1, 0}, {2, 0}, {2, 0}, {2, 1}, {0, 1}}, 1, true},
        SplitCase{"ConcaveIsCut", {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}}, 4, true},
        SplitCase{"MoreThanEightPointsIsCut", Ring(12), 10, true},
        SplitCase{"NoArea", {{0, 0}, {1, 0}, {2, 0}}, 0, false},
        SplitCase{"BowTieHasNoArea", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, 0, false},
        SplitCase{"TooFewPoints", {{0, 0}, {1, 0}}, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
