#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace physics_test;
using engine::BodyType;
using engine::ForceMode2D;
using engine::Rigidbody2D;
using engine::Time;
using engine::Vector3;

namespace {

constexpr float kStep = 0.02f;

class PhysicsBody : public ::testing::Test {
protected:
    void SetUp() override { TriggerLog.clear(); }
    // Runs exactly n fixed steps of 0.02 s, straight on the world.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine::PhysicsWorld2D::Current().Step(kStep);
    }
    engine::Engine engine;
};

TEST_F(PhysicsBody, GravityOverOneSecondOfFixedSteps) {
    GameObject& ball = Make("Ball", {0, 10}, [](GameObject& g) {
        Body(g, BodyType::Dynamic, 1.0f);
        Circle(g, 0.5f);
    });
    auto& rb = *ball.GetComponent<Rigidbody2D>();
    engine.RunSeconds(1.0);  // 60 frames, 50 fixed steps
    EXPECT_NEAR(rb.Velocity().y, -9.81f, 1e-3f);
    // Semi-implicit steps: the fall is g * dt^2 * (1 + 2 + ... + 50).
    EXPECT_NEAR(ball.GetTransform().Position().y, 10.0f - 9.81f * kStep * kStep * (50 * 51 / 2), 1e-3f);

    engine::PhysicsWorld2D::Current().SetGravity({0, 0});
    rb.SetGravityScale(2.0f);
    Vector2 v = rb.Velocity();
    engine.RunSeconds(0.5);
    EXPECT_NEAR(rb.Velocity().y, v.y, 1e-4f);
}

TEST_F(PhysicsBody, NoStepsWhileTheTimeScaleIsZero) {
    GameObject& ball = Make("Ball", {0, 0}, [](GameObject& g) {
        Body(g, BodyType::Dynamic, 1.0f).SetVelocity({2, 0});
        Circle(g, 0.5f);
    });
    Make("Zone", {3, 0}, [](GameObject& g) {
        Box(g, {1, 1}, true);
        AddDeferred<TriggerRecorder>(g);
    });
    auto& rb = *ball.GetComponent<Rigidbody2D>();
    engine.RunFrames(3);
    Time::SetTimeScale(0);
    ball.GetTransform().SetPosition({3, 0});  // into the zone, but no step will notice
    Vector2 v = rb.Velocity();
    engine.RunFrames(120);
    EXPECT_EQ(rb.Velocity(), v);
    EXPECT_EQ(Vector2(ball.GetTransform().Position()), Vector2(3, 0));
    EXPECT_TRUE(TriggerLog.empty());

    Time::SetTimeScale(1);
    engine.RunFrames(2);
    EXPECT_EQ(TriggerLog.size(), 1u);
    EXPECT_LT(rb.Velocity().y, v.y);
}

// Force mode acts over one step: velocity change = force * 0.02 / mass, and it is not kept.
// Box2D moves a body at most 2 units a step, so very large pushes are capped at 100 units a
// second with their direction kept.
struct ForceCase {
    const char* name;
    Vector2 force;
    float mass;
    Vector2 expected;
};

class PhysicsBodyForce : public ::testing::TestWithParam<ForceCase> {
protected:
    engine::Engine engine;
};

TEST_P(PhysicsBodyForce, KinematicSwitchedToDynamicThenPushed) {
    const ForceCase& c = GetParam();
    float mass = c.mass;
    GameObject& barrier = Make("Barrier", {0, 0}, [&](GameObject& g) {
        auto& rb = Body(g, BodyType::Kinematic, 1.0f);
        rb.mass = mass;
        Box(g, {1, 1});
    });
    // A dynamic body falling onto the kinematic one does not move it.
    GameObject& rock = Make("Rock", {0, 2}, [](GameObject& g) {
        Body(g, BodyType::Dynamic, 1.0f);
        Box(g, {0.5f, 0.5f});
    });
    auto& rb = *barrier.GetComponent<Rigidbody2D>();
    rb.AddForce(c.force);  // ignored while kinematic
    engine.RunSeconds(1.0);
    EXPECT_EQ(Vector2(barrier.GetTransform().Position()), Vector2(0, 0));
    EXPECT_EQ(rb.Velocity(), Vector2(0, 0));
    EXPECT_NEAR(rock.GetTransform().Position().y, 0.75f, 0.02f);  // resting on it
    engine::Object::Destroy(rock);
    engine.RunFrame();

    rb.SetBodyType(BodyType::Dynamic);
    rb.SetGravityScale(0);
    rb.AddForce(c.force, ForceMode2D::Force);
    engine::PhysicsWorld2D::Current().Step(kStep);
    EXPECT_NEAR(rb.Velocity().x, c.expected.x, 1e-3f);
    EXPECT_NEAR(rb.Velocity().y, c.expected.y, 1e-3f);
    Vector2 after = rb.Velocity();
    Vector2 p = barrier.GetTransform().Position();
    engine::PhysicsWorld2D::Current().Step(kStep);  // the force is spent
    EXPECT_NEAR(rb.Velocity().x, after.x, 1e-3f);
    EXPECT_NEAR(barrier.GetTransform().Position().x - p.x, after.x * kStep, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsBodyForce,
    ::testing::Values(ForceCase{"Small", {50, 25}, 2.0f, {0.5f, 0.25f}},
                      ForceCase{"HeavierIsSlower", {50, 25}, 8.0f, {0.125f, 0.0625f}},
                      ForceCase{"CappedKeepsDirection", {-5000, 5000}, 1.0f, {-100 / std::sqrt(2.0f), 100 / std::sqrt(2.0f)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsBody, ImpulsesAddUp) {
    GameObject& g = Make("Player", {0, 0}, [](GameObject& o) {
        Body(o).mass = 2.0f;
        Circle(o, 0.5f);
    });
    auto& rb = *g.GetComponent<Rigidbody2D>();
    rb.SetVelocity({1, -2});
    rb.AddForce({6, 0}, ForceMode2D::Impulse);  // at once: impulse / mass
    EXPECT_EQ(rb.Velocity(), Vector2(4, -2));
    rb.AddForce({6, 0}, ForceMode2D::Impulse);
    EXPECT_EQ(rb.Velocity(), Vector2(7, -2));  // the second adds to what the first left
    Steps(1);
    EXPECT_NEAR(g.GetTransform().Position().x, 7 * kStep, 1e-5f);

    // A body not simulated yet keeps them too.
    GameObject& later = Make("Later", {5, 0}, [](GameObject& o) {
        o.SetActive(false);
        Body(o);
    });
    auto& rb2 = *later.GetComponent<Rigidbody2D>();
    rb2.AddForce({3, 0}, ForceMode2D::Impulse);
    rb2.AddForce({3, 0}, ForceMode2D::Impulse);
    later.SetActive(true);
    EXPECT_EQ(rb2.Velocity(), Vector2(6, 0));
}

TEST_F(PhysicsBody, SetVelocityIsExactAndKinematicIgnoresGravity) {
    GameObject& bullet = Make("Bullet", {0, 0}, [](GameObject& g) {
        Body(g, BodyType::Kinematic, 1.0f);
        Circle(g, 0.1f, true);
    });
    auto& rb = *bullet.GetComponent<Rigidbody2D>();
    rb.SetVelocity({10, 0});
    engine.RunSeconds(1.0);  // 50 steps at 10 units a second
    EXPECT_NEAR(bullet.GetTransform().Position().x, 10.0f, 1e-3f);
    EXPECT_EQ(rb.Velocity(), Vector2(10, 0));
    rb.SetBodyType(BodyType::Static);
    EXPECT_EQ(rb.Velocity(), Vector2(0, 0));
}

TEST_F(PhysicsBody, WalkingSpeedHoldsOnFrictionlessGround) {
    Make("Ground", {0, 0}, [](GameObject& g) { Box(g, {100, 1}).friction = 0; });
    GameObject& walker = Make("Walker", {0, 1.5f}, [](GameObject& g) {
        Body(g, BodyType::Dynamic, 1.0f).freezeRotation = true;
        Box(g, {0.5f, 2}).friction = 0;
    });
    auto& rb = *walker.GetComponent<Rigidbody2D>();
    engine.RunSeconds(1.0);  // settle on the ground
    float x = walker.GetTransform().Position().x;
    for (int frame = 0; frame < 60; ++frame) {  // as a walk does: x driven, y left to gravity
        rb.SetVelocity({3, rb.Velocity().y});
        engine.RunFrame();
    }
    EXPECT_NEAR(walker.GetTransform().Position().x - x, 3.0f, 1e-3f);  // 50 steps of 0.02 s
    EXPECT_NEAR(walker.GetTransform().Position().y, 1.5f, 0.02f);
}

// The default friction (0.4) costs a driven walker a little of its speed each step and brings an
// undriven one to rest: it slows by friction x gravity, about 3.9 units/s each second.
TEST_F(PhysicsBody, DefaultFrictionNearlyKeepsADrivenWalkAndStopsAnUndrivenSlide) {
    Make("Ground", {0, 0}, [](GameObject& g) { Box(g, {100, 1}); });
    GameObject& walker = Make("Walker", {0, 1.5f}, [](GameObject& g) {
        Body(g, BodyType::Dynamic, 1.0f).freezeRotation = true;
        Box(g, {0.5f, 2});
    });
    auto& rb = *walker.GetComponent<Rigidbody2D>();
    engine.RunSeconds(1.0);
    float x = walker.GetTransform().Position().x;
    for (int frame = 0; frame < 60; ++frame) {
        rb.SetVelocity({3, rb.Velocity().y});
        engine.RunFrame();
    }
    float walked = walker.GetTransform().Position().x - x;
    EXPECT_LT(walked, 3.0f);
    EXPECT_GT(walked, 2.85f);
    rb.SetVelocity({3, 0});
    engine.RunSeconds(0.5);
    EXPECT_NEAR(rb.Velocity().x, 3.0f - 0.5f * 0.4f * 9.81f, 0.15f);
    engine.RunSeconds(1.0);
    EXPECT_EQ(rb.Velocity().x, 0.0f);
}

TEST_F(PhysicsBody, TransformMovedByCodeMovesTheBody) {
    GameObject& barrier = Make("Barrier", {0, 0}, [](GameObject& g) {
        Body(g).SetVelocity({1, 0});
        Box(g, {1, 1});
    });
    auto& rb = *barrier.GetComponent<Rigidbody2D>();
    Steps(5);
    // Moved and turned by code (a tween does the same), between steps.
    barrier.GetTransform().SetPosition({10, 5, 3});
    barrier.GetTransform().SetLocalEulerAngles({0, 0, 90});
    Steps(1);
    Vector3 p = barrier.GetTransform().Position();
    EXPECT_NEAR(p.x, 10 + kStep, 1e-4f);  // went on from there with its velocity
    EXPECT_NEAR(p.y, 5, 1e-4f);
    EXPECT_FLOAT_EQ(p.z, 3);  // depth is the transform's own
    EXPECT_NEAR(barrier.GetTransform().EulerAngles().z, 90, 1e-3f);
    EXPECT_EQ(rb.Velocity(), Vector2(1, 0));

    // The body really is there: a static box placed in its way stops it.
    Make("Wall", {12, 5}, [](GameObject& g) { Box(g, {1, 4}); });
    Steps(150);
    EXPECT_LT(barrier.GetTransform().Position().x, 11.0f + 0.02f);
}

TEST_F(PhysicsBody, StaticColliderMovedByCodeCarriesItsShape) {
    GameObject& ground = Make("Ground", {0, 0}, [](GameObject& g) { Box(g, {4, 1}); });
    GameObject& ball = Make("Ball", {0, 3}, [](GameObject& g) {
        Body(g, BodyType::Dynamic, 1.0f);
        Circle(g, 0.5f);
    });
    Steps(100);
    EXPECT_NEAR(ball.GetTransform().Position().y, 1.0f, 0.02f);  // resting on the top at 0.5
    ground.GetTransform().SetPosition({0, -3});  // the ball was asleep on it
    Steps(100);
    EXPECT_NEAR(ball.GetTransform().Position().y, -2.0f, 0.02f);
}

TEST_F(PhysicsBody, FreezeRotationKeepsTheAngle) {
    for (bool freeze : {false, true}) {
        GameObject& ground = Make("Ground", {0, 0}, [](GameObject& g) { Box(g, {10, 1}); });
        GameObject& box = Make("Box", {0, 2}, [&](GameObject& g) {
            Body(g, BodyType::Dynamic, 1.0f).freezeRotation = freeze;
            Box(g, {1, 1});
            g.GetTransform().SetLocalEulerAngles({0, 0, 30});  // lands on a corner and tips over
        });
        Steps(150);
        float z = box.GetTransform().EulerAngles().z;
        if (freeze)
            EXPECT_NEAR(z, 30, 1e-3f);
        else
            EXPECT_GT(std::fabs(engine::Mathf::DeltaAngle(z, 30)), 10.0f);
        engine::Object::Destroy(ground);
        engine::Object::Destroy(box);
        engine.RunFrame();
    }
}

TEST_F(PhysicsBody, DisabledBodyStandsStillAndGoesOnWhenEnabled) {
    GameObject& ball = Make("Ball", {0, 0}, [](GameObject& g) {
        Body(g).SetVelocity({1, 0});
        Circle(g, 0.5f);
    });
    auto& rb = *ball.GetComponent<Rigidbody2D>();
    rb.SetEnabled(false);
    Steps(10);
    EXPECT_EQ(Vector2(ball.GetTransform().Position()), Vector2(0, 0));
    rb.SetEnabled(true);
    Steps(10);
    EXPECT_NEAR(ball.GetTransform().Position().x, 10 * kStep, 1e-4f);
}

TEST_F(PhysicsBody, CollidersFollowTheNearestBodyUpTheChain) {
    GameObject& root = Make("Root", {0, 5}, [](GameObject& g) { Body(g, BodyType::Dynamic, 1.0f); });
    GameObject& arm = Make("Arm", {1, 0}, nullptr, &root.GetTransform());
    GameObject& hand = Make("Hand", {2, 5}, [](GameObject& g) { Circle(g, 0.25f); }, &arm.GetTransform());
    auto& collider = *hand.GetComponent<engine::Collider2D>();
    EXPECT_EQ(collider.AttachedRigidbody(), root.GetComponent<Rigidbody2D>());
    Steps(10);
    EXPECT_LT(hand.GetTransform().Position().y, 5.0f);  // falls with the root

    // Without its body the collider is static where it stands.
    engine::Object::Destroy(root.GetComponent<Rigidbody2D>());
    engine.RunFrame();
    EXPECT_EQ(collider.AttachedRigidbody(), nullptr);
    float y = hand.GetTransform().Position().y;
    Steps(10);
    EXPECT_EQ(hand.GetTransform().Position().y, y);
    EXPECT_EQ(engine::Physics2D::OverlapCircleAll(hand.GetTransform().Position(), 0.1f).size(), 1u);
}

}  // namespace
