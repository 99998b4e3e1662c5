// The behaviour states on a test kind that runs its current state every frame.
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "game/characters/combat/CharacterAttack.h"
#include "tests/game/characters/CharacterTestSupport.h"
#include "tests/game/characters/StateRunner.h"

namespace chars_test {
namespace {

// Puts a StateRunner in a small scene, enters one of its states with SwitchState and checks the
// velocity, the animation or the target that results. Where behaviour over time matters, the tests
// step frames and let the runner update its state. Where an exact distance matters, they place the
// figures after the state is entered and call OnUpdate once by hand, so no physics step shifts the
// gap. Tests that need the chaser to act set the play state after Open, because the manager
// holding it is built with the scene.
class CharacterStatesTest : public CharacterTest {
protected:
    // The type has to be registered before a test calls Open, which builds components from their
    // type names. The base constructor has already made the engine and registered the game's own
    // types.
    CharacterStatesTest() { StateRunner::Register(); }

    nlohmann::json Runner(const std::string& name, float x, nlohmann::json fields = nlohmann::json::object()) {
        // This overwrites a characterStat passed in by the caller, so a runner made here has speed
        // 2, the figure the velocity checks rely on.
        fields["characterStat"] = {{"health", 3}, {"damage", 1}, {"movementSpeed", 2}};
        return Person(name, x, "StateRunner", fields);
    }
    nlohmann::json Point(const std::string& name, float x) {
        // The id lets the patrol points refer to this object from JSON, and the name lets Find
        // reach it.
        return {{"name", name}, {"id", name}, {"transform", {{"position", {x, 0, 0}}}}};
    }
    StateRunner& R(const std::string& name = "Runner") { return Get<StateRunner>(name); }
    float VelocityX(const std::string& name = "Runner") { return Get<engine::Rigidbody2D>(name).Velocity().x; }
    std::string AnimState(const std::string& name = "Runner") {
        return Get<engine::Animator>(name + "/Visual").CurrentStateName();
    }
    int HeartBursts() {
        int n = 0;
        // Inactive children are skipped, so an effect that is present but switched off does not
        // count as a burst.
        for (auto& child : Find("Managers").Children())
            if (child->name == "HeartExplosion" && child->ActiveSelf()) ++n;
        return n;
    }
};

TEST_F(CharacterStatesTest, SwitchStateRunsTheEntryEvenForTheCurrentState) {
    Open({Runner("Runner", 0), PlayerAt(5)});
    Frames(1);
    R().followState.SetTarget(&Find("Player").GetTransform());
    R().SwitchState(R().followState);
    // No frame runs between the two switches, so both bursts are still active when counted.
    // Skipping the entry for a state that is already current would leave one.
    R().SwitchState(R().followState);
    EXPECT_EQ(R().CurrentState(), &R().followState);
    EXPECT_EQ(HeartBursts(), 2);
}

TEST_F(CharacterStatesTest, IdleStopsWithoutTouchingTheAnimationHurtAndNauseaPlayTheirs) {
    Open({Runner("Runner", 0)});
    Frames(1);
    Get<engine::Rigidbody2D>("Runner").SetVelocity({3, 0});
    R().SwitchState(R().hurtState);
    EXPECT_EQ(VelocityX(), 0.0f);
    EXPECT_EQ(AnimState(), "HitDmg");
    // The hurt state has already zeroed the velocity, so it is set again to show that idle stops
    // the body too.
    Get<engine::Rigidbody2D>("Runner").SetVelocity({3, 0});
    R().SwitchState(R().idleState);
    EXPECT_EQ(VelocityX(), 0.0f);
    EXPECT_EQ(AnimState(), "HitDmg");
    R().SwitchState(R().nauseaState);
    EXPECT_EQ(AnimState(), "Shy");
}

TEST_F(CharacterStatesTest, PatrolGoesBackAndForthBetweenTwoPoints) {
    Open({Point("A", -3), Point("B", 3),
          Runner("Runner", -1, {{"startIdle", false}, {"patrolState", {{"patrolPoints", {{{"ref", "A"}}, {{"ref", "B"}}}}}}})});
    Frames(1);
    R().SwitchState(R().patrolState);
    // From x -1, A is 2 units away and B is 4, and the farther point is expected.
    EXPECT_EQ(R().patrolState.CurrentTarget(), &Find("B").GetTransform());
    float maxX = -10, minXAfter = 10;
    // Six seconds at speed 2 allow 12 units. Going from -1 to about 2.5 and back to about -2.5
    // takes 8.5.
    for (int i = 0; i < 64 * 6; ++i) {
        Frames(1);
        maxX = std::max(maxX, Position("Runner").x);
        // The minimum is gathered only once the right end has been reached, so an early walk to
        // the left cannot pass for the return trip.
        if (maxX > 2.4f) minXAfter = std::min(minXAfter, Position("Runner").x);
    }
    EXPECT_GT(maxX, 2.5f);
    EXPECT_LT(minXAfter, -2.4f);
}

TEST_F(CharacterStatesTest, PatrolChoosesAgainOnlyBelowHalfAUnit) {
    for (float gap : {0.5f, 0.49f}) {
        Open({Point("Near", gap), Point("Far", -4),
              Runner("Runner", 0, {{"startIdle", false}, {"patrolState", {{"patrolPoints", {{{"ref", "Near"}}, {{"ref", "Far"}}}}}}})});
        Frames(1);
        R().SwitchState(R().patrolState);
        EXPECT_EQ(R().patrolState.CurrentTarget(), &Find("Far").GetTransform());
        // Aim at the near point by a fresh choice from beside the far one, then come back.
        Find("Runner").GetTransform().SetPosition({-4, 0, 0});
        // From x -4 the near point is about 4.5 away and the far one 0, so this entry picks the
        // near one.
        R().SwitchState(R().patrolState);
        ASSERT_EQ(R().patrolState.CurrentTarget(), &Find("Near").GetTransform());
        // Moving the runner by hand keeps Near as its target while setting the gap to exactly 0.5
        // or 0.49.
        Find("Runner").GetTransform().SetPosition({0, 0, 0});
        R().patrolState.OnUpdate(R());
        // At 0.5 the target stays Near, and at 0.49 it changes to Far.
        EXPECT_EQ(R().patrolState.CurrentTarget() == &Find("Far").GetTransform(), gap < 0.5f) << "gap " << gap;
        // Near lies to the right and Far to the left, so a positive velocity shows that this
        // update still steps toward the old target even when it has just chosen the new one.
        EXPECT_GT(VelocityX(), 0.0f) << "walks on toward the point it had, gap " << gap;
    }
}

TEST_F(CharacterStatesTest, AChaserStopsOnceWithinReachAndAttacksEveryFrame) {
    for (float gap : {1.0f, 0.99f}) {
        Open({Runner("Runner", 0), PlayerAt(gap)});
        SetPlayState(GamePlayState::InGamePlay);
        Frames(1);
        R().chasingState.SetTarget(&Find("Player").GetTransform());
        R().SwitchState(R().chasingState);
        // Both figures are placed again because the frame and the state's entry may have shifted
        // them. The limit is strict: at 1.0 the chaser walks, at 0.99 it attacks and does not move
        // forward.
        Find("Player").GetTransform().SetPosition({gap, 0, 0});
        Find("Runner").GetTransform().SetPosition({0, 0, 0});
        R().chasingState.OnUpdate(R());
        bool attacking = Get<CharacterAttack>("Runner").attacking;
        EXPECT_EQ(attacking, gap < 1.0f) << "gap " << gap;
        EXPECT_EQ(VelocityX() > 0, gap >= 1.0f) << "gap " << gap;
    }
}

TEST_F(CharacterStatesTest, AChaserWaitsForItsBlowToEndBeforeWalkingOn) {
    Open({Runner("Runner", 0), PlayerAt(0.5f)});
    SetPlayState(GamePlayState::InGamePlay);
    Frames(1);
    R().chasingState.SetTarget(&Find("Player").GetTransform());
    R().SwitchState(R().chasingState);
    Frames(2);
    ASSERT_TRUE(Get<CharacterAttack>("Runner").attackAnimPlaying);
    // The target is now out of reach, but the blow is still playing, so the chaser has to stay put
    // until the clip ends.
    Find("Player").GetTransform().SetPosition({3, 0, 0});
    Frames(2);
    EXPECT_EQ(VelocityX(), 0.0f);
    Seconds(0.4);  // the hand clip has ended
    EXPECT_FALSE(Get<CharacterAttack>("Runner").attackAnimPlaying);
    EXPECT_GT(VelocityX(), 0.0f);
}

TEST_F(CharacterStatesTest, OutsidePlayTheChasersFirstStepDoesNotLeaveItGliding) {
    // The play state is not set to InGamePlay here, unlike in the other chaser tests.
    Open({Runner("Runner", 0), PlayerAt(60)});
    Frames(1);
    R().chasingState.SetTarget(&Find("Player").GetTransform());
    R().SwitchState(R().chasingState);
    EXPECT_EQ(VelocityX(), 0.0f);
    Seconds(0.5);
    EXPECT_NEAR(Position("Runner").x, 0.0f, 0.01f);
}

TEST_F(CharacterStatesTest, AfterTheGameEndsAWalkingChaserKeepsItsVelocity) {
    Open({Runner("Runner", 0), PlayerAt(8)});
    SetPlayState(GamePlayState::InGamePlay);
    Frames(1);
    R().chasingState.SetTarget(&Find("Player").GetTransform());
    R().SwitchState(R().chasingState);
    Frames(10);
    ASSERT_NEAR(VelocityX(), 2.0f, 0.1f);
    SetPlayState(GamePlayState::EndGame);
    // 1.5 is neither the walking speed 2 nor 0, so finding it unchanged shows that the update
    // neither drives nor stops the body.
    Get<engine::Rigidbody2D>("Runner").SetVelocity({1.5f, 0});
    R().chasingState.OnUpdate(R());
    EXPECT_EQ(VelocityX(), 1.5f);
}

TEST_F(CharacterStatesTest, AFollowerWaitsAFifthOfASecondAfterItsTargetStepsAway) {
    Open({Runner("Runner", 0), PlayerAt(0.5f)});
    Frames(1);
    R().followState.SetTarget(&Find("Player").GetTransform());
    R().SwitchState(R().followState);
    Frames(2);
    Find("Player").GetTransform().SetPosition({Position("Runner").x + 1.0f, 0, 0});
    engine::Time::SetTimeScale(0);
    Frames(30);
    EXPECT_EQ(VelocityX(), 0.0f) << "the wait stands still at time scale 0";
    engine::Time::SetTimeScale(1);
    int framesStopped = 0;
    while (VelocityX() == 0.0f && framesStopped < 64) {
        // The target is kept 3 units ahead in each pass so that it stays away for the whole wait.
        // The limit of 64 ends the loop if the follower never starts.
        Find("Player").GetTransform().SetPosition({Position("Runner").x + 3.0f, 0, 0});
        Frames(1);
        ++framesStopped;
    }
    // 0.2 s is 12.8 frames, and the tolerance of 2.5 frames accepts 11 to 15.
    EXPECT_NEAR(framesStopped * kStep, 0.2, 2.5 * kStep);
}

TEST_F(CharacterStatesTest, AFarTargetIsFollowedAtOnceOnTheFirstEntry) {
    Open({Runner("Runner", 0), PlayerAt(5)});
    Frames(1);
    R().followState.SetTarget(&Find("Player").GetTransform());
    R().SwitchState(R().followState);
    Frames(1);
    EXPECT_NEAR(VelocityX(), 2.0f, 1e-4);
}

TEST_F(CharacterStatesTest, LoversMeetOnceWithinTwoUnits) {
    for (float gap : {2.0f, 1.99f}) {
        Open({Person("Lover", gap),
              Runner("Runner", 0, {{"loveState", {{"lover", {{"path", "Lover"}, {"component", "CharacterHuman"}}}}}})});
        Frames(1);
        R().SwitchState(R().loveState);
        Find("Runner").GetTransform().SetPosition({0, 0, 0});
        // Placed after the state is entered, so the gap is exact: 2.0 keeps the runner walking,
        // 1.99 counts as met.
        Find("Lover").GetTransform().SetPosition({gap, 0, 0});
        R().loveState.OnUpdate(R());
        EXPECT_EQ(R().loveState.NearLover(), gap < 2.0f) << "gap " << gap;
        EXPECT_EQ(AnimState() == "InLove", gap < 2.0f) << "gap " << gap;
    }
    // Once shown, the display does not come again after the lover walks off and back.
    Find("Lover").GetTransform().SetPosition({5, 0, 0});
    // The scene is the one from the last pass, gap 1.99, where the two have already met.
    R().loveState.OnUpdate(R());
    EXPECT_GT(VelocityX(), 0.0f);
    // Idle serves as a marker: a second display would replace it with InLove. The runner must
    // still stop beside the lover.
    Get<engine::Animator>("Runner/Visual").Play("Idle");
    Find("Lover").GetTransform().SetPosition({Position("Runner").x + 1, 0, 0});
    R().loveState.OnUpdate(R());
    EXPECT_EQ(AnimState(), "Idle");
    EXPECT_EQ(VelocityX(), 0.0f);
}

}  // namespace
}  // namespace chars_test
