// Road barriers and the rocket's fence: knocked flying by any hit, switched off 3 s of real time
// after the first hit whatever the time scale, the fence grounding its rocket for good.
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Collider2D.h"
#include "game/characters/props/Barier.h"
#include "game/characters/props/SpaceRocketBarior.h"
#include "game/endings/rocket/SpaceRocket.h"
#include "tests/game/characters/props/PropTestSupport.h"

namespace {

using chars_test::kStep;
using props_test::Marker;
using props_test::Prop;

// Hits a barrier or the rocket's fence by calling TakeHit with a marker's transform, then follows
// its body through the push, the flight and the switch-off. The attacker's side sets the
// direction, so tests place or move the marker before the hit. Timed checks stop two steps short
// of three seconds and then run three more frames, which brackets the moment of switching off to
// within a few steps. The fence tests add a rocket, or leave it out, to see what else a hit
// changes.
class BarrierTest : public chars_test::CharacterTest {
protected:
    // The time scale is global and one test sets it to zero. Resetting it here also covers a test
    // that stops early on a failed assertion, so later tests do not run paused.
    ~BarrierTest() override { engine::Time::SetTimeScale(1.0f); }

    void OpenWithAttackerAt(float attackerX, const nlohmann::json& overrides = nlohmann::json::array()) {
        Open({Prop("Barrier", "Barrier", 0, 0.5f, overrides), Marker("Attacker", attackerX, 0.5f)});
        Frames(1);
    }
    void Hit(int damage = 1) { Get<Barier>("Barrier").TakeHit(damage, &Find("Attacker").GetTransform()); }
    engine::Rigidbody2D& Body() { return Get<engine::Rigidbody2D>("Barrier"); }
    bool Standing() { return Find("Barrier").ActiveSelf(); }
};

TEST_F(BarrierTest, StandsHeldInPlaceUntilHit) {
    // The layer setting must be clear beforehand, or finding it set below would not show that the
    // barrier set it.
    ASSERT_FALSE(engine::Physics2D::GetIgnoreLayerCollision(9, 9));
    OpenWithAttackerAt(-2);
    EXPECT_EQ(Body().GetBodyType(), engine::BodyType::Kinematic);
    // Barriers side by side do not knock each other about.
    EXPECT_TRUE(engine::Physics2D::GetIgnoreLayerCollision(9, 9));
    Seconds(1);
    // A kinematic body is not pulled by gravity, so after a second it is still at the height where
    // it was placed.
    EXPECT_NEAR(Position("Barrier").y, 0.5f, 1e-4f);
    EXPECT_TRUE(Standing());
}

// `expectedSignX` is multiplied with the speed so that one check serves both directions. With the
// attacker at 2 the speed is negative, and times -1 it passes the same "greater than 50" test.
struct PunchCase {
    const char* name;
    int damage;
    float attackerX;
    float expectedSignX;
};

class BarrierPunchTable : public BarrierTest, public ::testing::WithParamInterface<PunchCase> {};

TEST_P(BarrierPunchTable, FliesUpAndAwayFromTheAttackerWithoutFalling) {
    const PunchCase& c = GetParam();
    OpenWithAttackerAt(c.attackerX);
    engine::LogCapture log;
    Hit(c.damage);
    EXPECT_EQ(log.Count("Punch barier"), 1);
    EXPECT_EQ(Body().GetBodyType(), engine::BodyType::Dynamic);
    Frames(2);
    engine::Vector2 v = Body().Velocity();
    EXPECT_GT(v.x * c.expectedSignX, 50.0f);
    EXPECT_GT(v.y, 50.0f);
    // Weightless: the push is all it gets, so the climb does not slow.
    Frames(4);
    EXPECT_NEAR(Body().Velocity().y, v.y, 1e-3f);
}

// The row names become part of the test names, so they must be unique and free of spaces and
// punctuation. An attacker at the barrier's own x is on neither side, and the push then goes
// right.
INSTANTIATE_TEST_SUITE_P(Hits, BarrierPunchTable,
                         ::testing::Values(PunchCase{"AttackerOnTheLeft", 1, -2, 1}, PunchCase{"AttackerOnTheRight", 1, 2, -1},
                                           PunchCase{"LevelAttackerPushesRight", 1, 0, 1},
                                           PunchCase{"ZeroDamageFliesAllTheSame", 0, -2, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BarrierTest, AHitBeforeItsFirstFrameSetsItFlyingAllTheSame) {
    Open({Prop("Barrier", "Barrier", 0, 0.5f), Marker("Attacker", -2, 0.5f)});
    // No frame has run since the scene was opened, so the hit must not depend on anything the
    // barrier sets up in its first frame.
    Hit();
    Frames(2);
    EXPECT_EQ(Body().GetBodyType(), engine::BodyType::Dynamic);
    EXPECT_GT(Body().Velocity().x, 50.0f);
}

TEST_F(BarrierTest, SpinsOnlyWhenAskedTo) {
    for (bool rotate : {true, false}) {
        SCOPED_TRACE(rotate);
        // Sets the field both ways explicitly, so the result does not depend on the prefab's own
        // value.
        OpenWithAttackerAt(-2, {{{"component", "Barier"}, {"fields", {{"punchRotate", rotate}}}}});
        Hit();
        Seconds(0.25);
        float z = Find("Barrier").GetTransform().LocalEulerAngles().z;
        if (rotate)
            EXPECT_GT(std::abs(z), 45.0f);
        else
            EXPECT_NEAR(z, 0.0f, 1e-3f);
    }
}

TEST_F(BarrierTest, SwitchesOffThreeSecondsAfterTheFirstHit) {
    OpenWithAttackerAt(-2);
    Hit();
    Seconds(3 - 2 * kStep);
    EXPECT_TRUE(Standing());
    // The wait ended two steps before three seconds, so these three frames end one step after it.
    Frames(3);
    EXPECT_FALSE(Standing());
}

TEST_F(BarrierTest, ASecondHitPushesAgainButDoesNotExtendItsLife) {
    OpenWithAttackerAt(-2);
    Hit();
    Seconds(2);
    float xBefore = Body().Velocity().x;
    // From the other side: the new push turns it round.
    Find("Attacker").GetTransform().SetPosition(Position("Barrier") + engine::Vector3{2, 0, 0});
    Hit();
    Frames(2);
    EXPECT_LT(Body().Velocity().x, xBefore);
    // Two seconds, the two frames above and this wait add up to three seconds less two steps,
    // counted from the first hit. A timer restarted by the second hit would still have about two
    // seconds to go.
    Seconds(1 - 4 * kStep);
    EXPECT_TRUE(Standing());
    Frames(3);
    EXPECT_FALSE(Standing());
    // Waits past the time a second timer would have ended, to see that the barrier stays off.
    Seconds(3);
    EXPECT_FALSE(Standing());
}

TEST_F(BarrierTest, SwitchesOffOnTimeWhileTheGameIsPausedAndItsFlightStandsStill) {
    OpenWithAttackerAt(-2);
    Hit();
    Seconds(0.5);
    engine::Time::SetTimeScale(0.0f);
    engine::Vector3 frozenAt = Position("Barrier");
    // Half a second ran before the pause, so this brings the total to three seconds less two
    // steps. A countdown on scaled time would have stopped at 0.5 and left the barrier standing.
    Seconds(2.5 - 2 * kStep);
    EXPECT_TRUE(Standing());
    EXPECT_NEAR(Position("Barrier").x, frozenAt.x, 1e-4f);
    EXPECT_NEAR(Position("Barrier").y, frozenAt.y, 1e-4f);
    Frames(3);
    EXPECT_FALSE(Standing());
}

TEST_F(BarrierTest, ABlowOfThePlayerKnocksIt) {
    Open({chars_test::PlayerAt(-1.2f), Prop("Barrier", "Barrier", 0, 0.5f)});
    Frames(1);
    Get<CharacterAttack>("Player").NormalAttack();
    // Checked before another frame runs, so the blow reaches the barrier within the attack call.
    EXPECT_EQ(Body().GetBodyType(), engine::BodyType::Dynamic);
    Frames(2);
    EXPECT_GT(Body().Velocity().x, 0.0f);
}

TEST_F(BarrierTest, TheRocketFenceGroundsTheRocketAndStopsBlocking) {
    // The rocket is a bare object whose id the fence's `spaceRocket` reference names.
    Open({{{"name", "Rocket"}, {"id", "rocket"}, {"components", {{{"type", "SpaceRocket"}}}}},
          Prop("RocketBarrier", "Fence", 0, 0.8f, {{{"component", "SpaceRocketBarior"}, {"fields", {{"spaceRocket", {{"ref", "rocket"}}}}}}}),
          Marker("Attacker", -2, 0.5f)});
    Frames(1);
    auto& rocket = Get<SpaceRocket>("Rocket");
    // The rocket must be usable to begin with, or the false found after the hit would show
    // nothing.
    ASSERT_TRUE(rocket.canActive);
    EXPECT_FALSE(Get<engine::Collider2D>("Fence").IsTrigger());
    // Zero damage is enough, since the hit itself grounds the rocket and turns the collider into a
    // trigger, both before the next frame.
    Get<SpaceRocketBarior>("Fence").TakeHit(0, &Find("Attacker").GetTransform());
    EXPECT_FALSE(rocket.canActive);
    EXPECT_TRUE(Get<engine::Collider2D>("Fence").IsTrigger());
    Frames(2);
    EXPECT_GT(Get<engine::Rigidbody2D>("Fence").Velocity().x, 0.0f);
    // Runs past the three-second life, to see that the rocket stays grounded once its fence is
    // gone.
    Seconds(4);
    EXPECT_FALSE(Find("Fence").ActiveSelf());
    EXPECT_FALSE(rocket.canActive);
}

TEST_F(BarrierTest, AFenceWithoutItsRocketStillFlies) {
    // No override sets `spaceRocket`, so the hit has no rocket to ground and must still push the
    // fence, to the left as the attacker stands on the right.
    Open({Prop("RocketBarrier", "Fence", 0, 0.8f), Marker("Attacker", 2, 0.5f)});
    Frames(1);
    Get<SpaceRocketBarior>("Fence").TakeHit(1, &Find("Attacker").GetTransform());
    Frames(2);
    EXPECT_LT(Get<engine::Rigidbody2D>("Fence").Velocity().x, 0.0f);
}

}  // namespace
