#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace physics_test;
using engine::BodyType;
using engine::Collider2D;
using engine::Rigidbody2D;
using Names = std::vector<std::string>;

namespace {

class PhysicsTrigger : public ::testing::Test {
protected:
    void SetUp() override { TriggerLog.clear(); }
    engine::Engine engine;
};

TEST_F(PhysicsTrigger, DeliveredOnceAfterTheStepToColliderAndBodyObjects) {
    // A static trigger zone, and a body whose collider sits on a child, moving into the zone.
    GameObject& zone = Make("Zone", {3, 0}, [](GameObject& g) {
        Box(g, {1, 1}, true);
        AddDeferred<TriggerRecorder>(g);
    });
    GameObject& mover = Make("Mover", {0, 0}, [](GameObject& g) {
        Body(g).SetVelocity({5, 0});
        AddDeferred<TriggerRecorder>(g);
    });
    float xAtDelivery = -1;
    zone.GetComponent<TriggerRecorder>()->onTrigger = [&](Collider2D&) {
        if (xAtDelivery < 0) xAtDelivery = mover.GetTransform().Position().x;
    };
    Make("Feet", {0, 0}, [](GameObject& g) {
        Circle(g, 0.5f);
        AddDeferred<TriggerRecorder>(g);
    }, &mover.GetTransform());

    engine.RunSeconds(0.3);  // 1.5 units: the edges are still 0.5 apart
    EXPECT_TRUE(TriggerLog.empty());
    engine.RunSeconds(0.5);  // well inside
    // The zone hears of the feet; the feet and the body's object hear of the zone; each once.
    EXPECT_EQ(TriggerNames(), (Names{"Zone<-Feet", "Feet<-Zone", "Mover<-Zone"}));
    for (auto& call : TriggerLog) EXPECT_TRUE(call.inFixedStep);
    // After the step: the transform already shows the body where the step put it, touching the
    // zone (edges meet at x 2; a step moves 0.1).
    EXPECT_GE(xAtDelivery, 2.0f - 1e-4f);
    EXPECT_LE(xAtDelivery, 2.1f + 1e-4f);

    engine.RunSeconds(0.2);  // still inside: nothing new
    EXPECT_EQ(TriggerLog.size(), 3u);

    // Leaving and coming back is a new contact.
    mover.GetTransform().SetPosition({-5, 0});
    engine.RunFrames(2);
    mover.GetTransform().SetPosition({3, 0});
    engine.RunFrames(2);
    EXPECT_EQ(TriggerLog.size(), 6u);
}

TEST_F(PhysicsTrigger, ColliderOnTheBodyObjectHearsOnce) {
    Make("Zone", {0, 0}, [](GameObject& g) { Box(g, {2, 2}, true); });
    Make("Mover", {0, 0}, [](GameObject& g) {
        Body(g);
        Circle(g, 0.5f);
        AddDeferred<TriggerRecorder>(g);
    });
    engine.RunFrames(3);
    EXPECT_EQ(TriggerNames(), (Names{"Mover<-Zone"}));
}

TEST_F(PhysicsTrigger, ContactsOfOneStepGoInCreationOrderOfTheirColliders) {
    // Created B, C, then A; all overlap the zone (created last) from the first step.
    for (const char* name : {"B", "C", "A"})
        Make(name, {0, 0}, [](GameObject& g) {
            Body(g);
            Circle(g, 0.2f);
        });
    Make("Zone", {0, 0}, [](GameObject& g) {
        Box(g, {3, 3}, true);
        AddDeferred<TriggerRecorder>(g);
    });
    engine.RunFrames(2);
    EXPECT_EQ(TriggerNames(), (Names{"Zone<-B", "Zone<-C", "Zone<-A"}));
}

// A bullet touching two targets in one step; something happens to one collider while the first
// contact is delivered. A contact whose collider was disabled or destroyed before its delivery is
// dropped, whatever the reason.
struct DropCase {
    const char* name;
    bool onBullet;  // act on the bullet, else on the second target
    std::function<void(GameObject&)> act;
    Names expected;
};

class PhysicsTriggerDrop : public ::testing::TestWithParam<DropCase> {
protected:
    void SetUp() override { TriggerLog.clear(); }
    engine::Engine engine;
};

TEST_P(PhysicsTriggerDrop, LaterContactsOfTheStepAreDropped) {
    const DropCase& c = GetParam();
    GameObject& holder = Make("Holder", {0, 0}, nullptr);
    GameObject& bullet = Make("Bullet", {0, 0}, [](GameObject& g) {
        Body(g);
        Circle(g, 0.2f, true);
        AddDeferred<TriggerRecorder>(g);
    }, &holder.GetTransform());
    auto target = [](GameObject& g) {
        Box(g, {1, 1});
        AddDeferred<TriggerRecorder>(g);
    };
    Make("A", {0.5f, 0}, target);
    GameObject& b = Make("B", {-0.5f, 0}, target);
    GameObject& victim = c.onBullet ? bullet : b;
    bool acted = false;
    bullet.GetComponent<TriggerRecorder>()->onTrigger = [&](Collider2D&) {
        if (!acted) c.act(victim);
        acted = true;
    };
    engine.RunFrames(3);
    EXPECT_EQ(TriggerNames(), c.expected);
}

const Names kBulletStops{"Bullet<-A"};
const Names kSecondTargetGone{"Bullet<-A", "A<-Bullet"};

INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsTriggerDrop,
    ::testing::Values(
        DropCase{"BulletColliderDisabled", true,
                 [](GameObject& g) { g.GetComponent<Collider2D>()->SetEnabled(false); }, kBulletStops},
        DropCase{"BulletDeactivated", true, [](GameObject& g) { g.SetActive(false); }, kBulletStops},
        DropCase{"BulletColliderDestroyed", true,
                 [](GameObject& g) { engine::Object::Destroy(g.GetComponent<Collider2D>()); }, kBulletStops},
        DropCase{"BulletObjectDestroyed", true, [](GameObject& g) { engine::Object::Destroy(g); }, kBulletStops},
        DropCase{"BulletParentDestroyed", true,
                 [](GameObject& g) { engine::Object::Destroy(g.ParentObject()); }, kBulletStops},
        DropCase{"TargetDisabled", false, [](GameObject& g) { g.GetComponent<Collider2D>()->SetEnabled(false); },
                 kSecondTargetGone},
        DropCase{"TargetDestroyed", false, [](GameObject& g) { engine::Object::Destroy(g); }, kSecondTargetGone}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTrigger, ReenabledColliderBeginsAgain) {
    // A pick-up disabled and enabled while the collector stands on it is touched anew.
    GameObject& pickup = Make("Pickup", {0, 0}, [](GameObject& g) { Box(g, {1, 1}, true); });
    Make("Player", {0, 0}, [](GameObject& g) {
        Body(g);
        Circle(g, 0.3f);
        AddDeferred<TriggerRecorder>(g);
    });
    engine.RunFrames(3);
    ASSERT_EQ(TriggerLog.size(), 1u);
    pickup.GetComponent<Collider2D>()->SetEnabled(false);
    engine.RunFrames(3);
    pickup.GetComponent<Collider2D>()->SetEnabled(true);
    engine.RunFrames(3);
    EXPECT_EQ(TriggerNames(), (Names{"Player<-Pickup", "Player<-Pickup"}));
}

TEST_F(PhysicsTrigger, SolidTurnedTriggerStopsBlockingAndReportsTheContact) {
    GameObject& wall = Make("Wall", {2, 0}, [](GameObject& g) {
        Box(g, {1, 4});
        AddDeferred<TriggerRecorder>(g);
    });
    GameObject& mover = Make("Mover", {0, 0}, [](GameObject& g) { Circle(g, 0.5f); });
    auto& rb = AddDeferred<Rigidbody2D>(mover);  // added after its collider, on an active object
    mover.ActivateCreated();
    rb.SetGravityScale(0);

    for (int i = 0; i < 60; ++i) {
        rb.SetVelocity({3, 0});
        engine.RunFrame();
    }
    EXPECT_LT(mover.GetTransform().Position().x, 1.0f + 0.02f);  // held by the wall's face at x 1.5
    EXPECT_TRUE(TriggerLog.empty());  // solids just collide

    wall.GetComponent<Collider2D>()->SetTrigger(true);
    for (int i = 0; i < 60; ++i) {
        rb.SetVelocity({3, 0});
        engine.RunFrame();
    }
    EXPECT_GT(mover.GetTransform().Position().x, 3.0f);
    EXPECT_EQ(TriggerNames(), (Names{"Wall<-Mover"}));
}

struct MoverCase {
    const char* name;
    bool hasBody;
    BodyType type;
    bool delivered;
};

class PhysicsTriggerMover : public ::testing::TestWithParam<MoverCase> {
protected:
    void SetUp() override { TriggerLog.clear(); }
    engine::Engine engine;
};

// A contact needs a body that is not static on one side; kinematic bodies count.
TEST_P(PhysicsTriggerMover, WhichBodiesReportContacts) {
    const MoverCase& c = GetParam();
    Make("Zone", {2, 0}, [](GameObject& g) {
        Box(g, {1, 1}, true);
        AddDeferred<TriggerRecorder>(g);
    });
    GameObject& mover = Make("Mover", {0, 0}, [&](GameObject& g) {
        if (c.hasBody) Body(g, c.type);
        Circle(g, 0.25f);
    });
    mover.GetTransform().SetPosition({2, 0});  // moved into the zone by code
    engine.RunFrames(3);
    EXPECT_EQ(TriggerLog.size(), c.delivered ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, PhysicsTriggerMover,
                         ::testing::Values(MoverCase{"Dynamic", true, BodyType::Dynamic, true},
                                           MoverCase{"Kinematic", true, BodyType::Kinematic, true},
                                           MoverCase{"StaticBody", true, BodyType::Static, false},
                                           MoverCase{"NoBody", false, BodyType::Static, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTrigger, KeepsTouchingAcrossABodyTypeChange) {
    // Box2D rebuilds its contacts on a type change; the trigger contact must not begin again.
    Make("Zone", {0, 0}, [](GameObject& g) {
        Box(g, {2, 2}, true);
        AddDeferred<TriggerRecorder>(g);
    });
    GameObject& barrier = Make("Barrier", {0, 0}, [](GameObject& g) {
        Body(g, BodyType::Kinematic);
        Box(g, {0.5f, 0.5f});
    });
    engine.RunFrames(3);
    barrier.GetComponent<Rigidbody2D>()->SetBodyType(BodyType::Dynamic);
    engine.RunFrames(5);
    EXPECT_EQ(TriggerNames(), (Names{"Zone<-Barrier"}));
}

// A trigger zone and a body at rest whose collider is on a child, both left alone long enough for
// the body to fall asleep; then one thing changes. Contacts of colliders that stay as they were
// keep their state; any change to either side is looked at again.
struct RestingCase {
    const char* name;
    Vector2 bodyAt;  // (0, 0) is inside the zone
    std::function<void(engine::Engine&, GameObject& zone, GameObject& body)> act;
    Names expected;
};

class PhysicsTriggerResting : public ::testing::TestWithParam<RestingCase> {
protected:
    void SetUp() override { TriggerLog.clear(); }
    engine::Engine engine;  // starts with every layer pair colliding
};

TEST_P(PhysicsTriggerResting, ChangesAreSeenAndTheRestKeepsItsState) {
    const RestingCase& c = GetParam();
    GameObject& zone = Make("Zone", {0, 0}, [](GameObject& g) {
        Box(g, {2, 2}, true);
        AddDeferred<TriggerRecorder>(g);
    });
    GameObject& body = Make("Body", c.bodyAt, [](GameObject& g) { Body(g); });
    Make("Paw", {0, 0}, [](GameObject& g) { Circle(g, 0.3f); }, &body.GetTransform());
    engine.RunSeconds(1.0);
    ASSERT_TRUE(engine::detail::IsSleeping(*body.GetComponent<Rigidbody2D>()));
    c.act(engine, zone, body);
    engine.RunSeconds(1.0);
    EXPECT_EQ(TriggerNames(), c.expected);
}

const Names kOnce{"Zone<-Paw"};
const Names kTwice{"Zone<-Paw", "Zone<-Paw"};

INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsTriggerResting,
    ::testing::Values(
        RestingCase{"NothingChanges", {0, 0}, [](engine::Engine&, GameObject&, GameObject&) {}, kOnce},
        RestingCase{"SleepingBodyMovedInByItsTransform", {4, 0},
                    [](engine::Engine&, GameObject&, GameObject& b) { b.GetTransform().SetPosition({0, 0}); }, kOnce},
        RestingCase{"ZoneMovedOntoTheSleepingBody", {4, 0},
                    [](engine::Engine&, GameObject& z, GameObject&) { z.GetTransform().SetPosition({4, 0}); }, kOnce},
        RestingCase{"ChildColliderMovedOnTheSleepingBody", {4, 0},
                    [](engine::Engine&, GameObject&, GameObject& b) {
                        b.GetTransform().GetChild(0)->SetLocalPosition({-4, 0, 0});
                    },
                    kOnce},
        RestingCase{"ZoneTurnedSolidForAWhileMidContact", {0, 0},
                    [](engine::Engine& e, GameObject& z, GameObject&) {
                        z.GetComponent<Collider2D>()->SetTrigger(false);
                        e.RunSeconds(0.1);
                        z.GetComponent<Collider2D>()->SetTrigger(true);
                    },
                    kTwice},
        RestingCase{"BodyDisabledForAWhileMidContact", {0, 0},
                    [](engine::Engine& e, GameObject&, GameObject& b) {
                        b.GetComponent<Rigidbody2D>()->SetEnabled(false);
                        e.RunSeconds(0.1);
                        b.GetComponent<Rigidbody2D>()->SetEnabled(true);
                    },
                    kTwice},
        RestingCase{"BodyDisabledAndEnabledBetweenSteps", {0, 0},
                    [](engine::Engine&, GameObject&, GameObject& b) {
                        b.GetComponent<Rigidbody2D>()->SetEnabled(false);
                        b.GetComponent<Rigidbody2D>()->SetEnabled(true);
                    },
                    kOnce},
        RestingCase{"BodyStaticForAWhileMidContact", {0, 0},
                    [](engine::Engine& e, GameObject&, GameObject& b) {
                        b.GetComponent<Rigidbody2D>()->SetBodyType(BodyType::Static);
                        e.RunSeconds(0.1);
                        b.GetComponent<Rigidbody2D>()->SetBodyType(BodyType::Dynamic);
                    },
                    kTwice},
        RestingCase{"LayersIgnoredForAWhileMidContact", {0, 0},
                    [](engine::Engine& e, GameObject&, GameObject&) {
                        engine::Physics2D::IgnoreLayerCollision(0, 0, true);
                        e.RunSeconds(0.1);
                        engine::Physics2D::IgnoreLayerCollision(0, 0, false);
                    },
                    kTwice},
        RestingCase{"ZoneLayerChangedForAWhileMidContact", {0, 0},
                    [](engine::Engine& e, GameObject& z, GameObject&) {
                        engine::Physics2D::IgnoreLayerCollision(0, 5, true);
                        z.SetLayer(5);
                        e.RunSeconds(0.1);
                        z.SetLayer(0);
                    },
                    kTwice}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTrigger, ColliderDestroyedInADeliveryLeavesTheOtherContactsAsTheyWere) {
    // Two bodies asleep in a zone; the zone's handler destroys the first one's collider. The other
    // contact is still delivered once, and a newcomer later begins once.
    GameObject& zone = Make("Zone", {0, 0}, [](GameObject& g) {
        Box(g, {2, 2}, true);
        AddDeferred<TriggerRecorder>(g);
    });
    for (const char* name : {"A", "B"}) Make(name, {0, 0}, [](GameObject& g) {
        Body(g);
        Circle(g, 0.3f);
    });
    GameObject& late = Make("Late", {6, 0}, [](GameObject& g) {
        Body(g);
        Circle(g, 0.3f);
    });
    zone.GetComponent<TriggerRecorder>()->onTrigger = [](Collider2D& other) {
        if (other.GetGameObject().name == "A") engine::Object::Destroy(&other);
    };
    engine.RunSeconds(1.0);
    ASSERT_TRUE(engine::detail::IsSleeping(*late.GetComponent<Rigidbody2D>()));
    EXPECT_EQ(TriggerNames(), (Names{"Zone<-A", "Zone<-B"}));
    late.GetTransform().SetPosition({0, 0});
    engine.RunSeconds(1.0);
    EXPECT_EQ(TriggerNames(), (Names{"Zone<-A", "Zone<-B", "Zone<-Late"}));
}

}  // namespace
