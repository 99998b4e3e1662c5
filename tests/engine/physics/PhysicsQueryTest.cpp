#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace physics_test;
using engine::BodyType;
using engine::Collider2D;
using engine::Physics2D;
using Names = std::vector<std::string>;

namespace {

Names Hits(Vector2 point, float radius, int mask = Physics2D::AllLayers) {
    Names out;
    for (Collider2D* c : Physics2D::OverlapCircleAll(point, radius, mask)) out.push_back(c->GetGameObject().name);
    return out;
}

class PhysicsQuery : public ::testing::Test {
protected:
    engine::Engine engine;
};

TEST_F(PhysicsQuery, OverlapCircleFiltersByMaskAndKeepsCreationOrder) {
    // Created in this order, placed in another, with a mix of bodies, triggers and layers.
    Make("Dog", {1, 0}, [](GameObject& g) {
        Body(g);
        Box(g);
    }, nullptr, 6);
    Make("Wall", {-1, 0}, [](GameObject& g) { Box(g); }, nullptr, 1);
    Make("Girl", {0, 1}, [](GameObject& g) { Circle(g, 0.5f, true); }, nullptr, 6);
    Make("Player", {0, -1}, [](GameObject& g) {
        Body(g);
        Circle(g, 0.5f);
    }, nullptr, 7);
    Make("Far", {10, 0}, [](GameObject& g) { Box(g); }, nullptr, 6);
    GameObject& hidden = Make("Hidden", {0, 0}, [](GameObject& g) { Box(g); }, nullptr, 6);
    hidden.GetComponent<Collider2D>()->SetEnabled(false);

    EXPECT_EQ(Hits({0, 0}, 1.0f), (Names{"Dog", "Wall", "Girl", "Player"}));
    EXPECT_EQ(Hits({0, 0}, 1.0f, 1 << 6), (Names{"Dog", "Girl"}));
    EXPECT_EQ(Hits({0, 0}, 1.0f, engine::LayerMask::GetMask("Character", "Player")), (Names{"Dog", "Girl", "Player"}));
    EXPECT_EQ(Hits({0, 0}, 1.0f, 0), Names{});
    engine.RunFrames(3);  // the order holds whatever the simulation did meanwhile
    EXPECT_EQ(Hits({0, 0}, 1.0f, 1 << 6), (Names{"Dog", "Girl"}));

    hidden.GetComponent<Collider2D>()->SetEnabled(true);
    EXPECT_EQ(Hits({0, 0}, 0.1f, 1 << 6), (Names{"Hidden"}));
}

TEST_F(PhysicsQuery, EachColliderOnceAndEveryColliderOfAnObject) {
    // Two colliders on one object are two hits (a blow lands twice); a capsule, built of three
    // parts, is one.
    Make("Twin", {0, 0}, [](GameObject& g) {
        Box(g, {0.5f, 0.5f});
        Circle(g, 0.5f);
    });
    Make("Capsule", {0, 0}, [](GameObject& g) { AddDeferred<engine::CapsuleCollider2D>(g).size = {0.5f, 2.0f}; });
    EXPECT_EQ(Hits({0, 0}, 1.0f), (Names{"Twin", "Twin", "Capsule"}));
}

// The reach of a blow: a collider whose edge lies exactly at the radius is reached; a hair beyond
// it is not (polygons count without the simulation's thin skin).
struct ReachCase {
    const char* name;
    bool circle;
    float radius;
    bool reached;
};

class PhysicsQueryReach : public ::testing::TestWithParam<ReachCase> {
protected:
    engine::Engine engine;
};

TEST_P(PhysicsQueryReach, EdgeAtTheRadiusCounts) {
    const ReachCase& c = GetParam();
    // Near edges at x = 1.75 (circle) or 2.0 (box), from the query point at the origin.
    if (c.circle)
        Make("Target", {2.0f, 0}, [](GameObject& g) { Circle(g, 0.25f); });
    else
        Make("Target", {2.5f, 0}, [](GameObject& g) { Box(g, {1, 1}); });
    EXPECT_EQ(Hits({0, 0}, c.radius).size(), c.reached ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, PhysicsQueryReach,
                         ::testing::Values(ReachCase{"HandReachesCircle", true, 1.75f, true},
                                           ReachCase{"ShortOfCircle", true, 1.74f, false},
                                           ReachCase{"BatReachesBox", false, 2.0f, true},
                                           ReachCase{"ShortOfBox", false, 1.995f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsQuery, SeesObjectsWhereCodeHasJustMovedThem) {
    GameObject& dog = Make("Dog", {0, 0}, [](GameObject& g) {
        Body(g, BodyType::Kinematic);
        Circle(g, 0.5f);
    });
    GameObject& post = Make("Post", {0, 0}, [](GameObject& g) { Box(g); });
    dog.GetTransform().SetPosition({5, 0});
    post.GetTransform().SetPosition({5, 0.5f});
    EXPECT_EQ(Hits({0, 0}, 1.0f), Names{});
    EXPECT_EQ(Hits({5, 0}, 0.1f), (Names{"Dog", "Post"}));
}

}  // namespace
