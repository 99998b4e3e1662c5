// Walking, facing and the death pose; the ground's friction on bodies that nobody drives.
#include <cmath>
#include <functional>
#include "engine/anim/Animator.h"
#include "game/characters/movement/CharacterAnimation.h"
#include "game/characters/movement/CharacterMovementBase.h"
#include "game/characters/movement/CharacterVisual.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/game/characters/CharacterTestSupport.h"

namespace chars_test {
namespace {

// Puts one person, Walker, on the flat ground with speed 4 and health 3, and calls its movement
// and visual components directly. The outcome is read back from the rigid body's velocity, the
// Animator's State integer and the transforms. Checks on velocity or facing read straight after
// the call, while checks on distance, friction or the shadow first let the engine step. The
// accessors look Walker up by name at each call, so they still work after a test replaces the
// scene with a second Open.
class CharacterMovementTest : public CharacterTest {
protected:
    void SetUp() override {
        Open({Person("Walker", 0, "CharacterHuman", {{"characterStat", {{"health", 3}, {"damage", 1}, {"movementSpeed", 4}}}})});
        Frames(1);
    }
    CharacterMovementBase& Movement() { return Get<CharacterMovementBase>("Walker"); }
    engine::Rigidbody2D& Body() { return Get<engine::Rigidbody2D>("Walker"); }
    CharacterVisual& Visual() { return Get<CharacterVisual>("Walker"); }
    int StateParameter() { return Get<engine::Animator>("Walker/Visual").GetInteger("State"); }
};

struct WalkCase {
    float x;
    float velocityX;
    bool facesRight;
    int state;
};

TEST_F(CharacterMovementTest, WalkDrivesOnlyTheHorizontalVelocityAndFacesByItsSign) {
    // The cases run in order on one figure, so facing carries over: a zero direction keeps left
    // after -1 and right after 1. At speed 4 a direction of 0.005 still gives velocity 0.02 but
    // leaves State at 0, while 0.01 sets it to 1.
    for (WalkCase c : {WalkCase{0.005f, 0.02f, true, 0}, WalkCase{0.01f, 0.04f, true, 1}, WalkCase{-1, -4, false, 1},
                       WalkCase{0, 0, false, 0}, WalkCase{1, 4, true, 1}, WalkCase{0, 0, true, 0}}) {
        // The vertical 3 must survive the call. A Walk that also used the direction's 0.7 would
        // give 2.8 instead.
        Body().SetVelocity({0, 3});
        Movement().Walk({c.x, 0.7f});
        EXPECT_NEAR(Body().Velocity().x, c.velocityX, 1e-5) << "dir.x " << c.x;
        EXPECT_FLOAT_EQ(Body().Velocity().y, 3.0f) << "dir.x " << c.x;
        EXPECT_EQ(Visual().IsFacingRight(), c.facesRight) << "dir.x " << c.x;
        EXPECT_EQ(StateParameter(), c.state) << "dir.x " << c.x;
    }
}

TEST_F(CharacterMovementTest, StoppingZeroesBothAxesAndOnlyTheFullStopIdles) {
    Movement().Walk({1, 0});
    // Both axes are made non-zero so that the stop has something to clear on each, and State is
    // still 1 from the Walk above.
    Body().SetVelocity({4, 2});
    Movement().StopMovement();
    EXPECT_EQ(Body().Velocity(), engine::Vector2(0, 0));
    EXPECT_EQ(StateParameter(), 1);
    Body().SetVelocity({4, 2});
    Movement().StopMovementAndAnim();
    EXPECT_EQ(Body().Velocity(), engine::Vector2(0, 0));
    EXPECT_EQ(StateParameter(), 0);
}

TEST_F(CharacterMovementTest, DrivenAtFourItCoversFourUnitsASecond) {
    Seconds(0.5);  // settled on the ground
    float start = Position("Walker").x;
    // 64 frames of 1/64 s make one second. Walk is repeated before each frame because friction
    // slows a body that is not driven.
    for (int i = 0; i < 64; ++i) {
        Movement().Walk({1, 0});
        Frames(1);
    }
    EXPECT_NEAR(Position("Walker").x - start, 4.0f, 0.15f);
}

TEST_F(CharacterMovementTest, AnUndrivenCharacterComesToRest) {
    Seconds(0.5);
    // The velocity is set on the body without Walk, so nothing renews it and friction alone has to
    // bring it to zero.
    Body().SetVelocity({4, 0});
    Seconds(2);
    EXPECT_NEAR(Body().Velocity().x, 0.0f, 1e-3);
    float rest = Position("Walker").x;
    Seconds(1);
    EXPECT_NEAR(Position("Walker").x, rest, 1e-3);
}

TEST_F(CharacterMovementTest, LookAtTargetTurnsByTheSignOfTheOffset) {
    engine::GameObject& right = engine::GameObject::Create("Right");
    right.GetTransform().SetPosition({3, 0, 0});
    // Level is left at its default position, sharing Walker's x of 0. It is looked at between the
    // right and left targets, so a zero offset has to keep the facing that came before it.
    engine::GameObject& level = engine::GameObject::Create("Level");
    engine::GameObject& left = engine::GameObject::Create("Left");
    left.GetTransform().SetPosition({-3, 0, 0});
    Visual().LookAtTarget(&right.GetTransform());
    EXPECT_TRUE(Visual().IsFacingRight());
    Visual().LookAtTarget(&level.GetTransform());
    EXPECT_TRUE(Visual().IsFacingRight());
    Visual().LookAtTarget(&left.GetTransform());
    EXPECT_FALSE(Visual().IsFacingRight());
}

TEST_F(CharacterMovementTest, AHiddenFigureStillMovesAndCollides) {
    Seconds(0.5);
    // Hiding deactivates the Visual child. The rigid body and the capsule sit on the root object,
    // which is why walking and standing go on.
    Visual().CharacterVisiable(false);
    EXPECT_FALSE(Find("Walker/Visual").ActiveSelf());
    float start = Position("Walker").x;
    for (int i = 0; i < 32; ++i) {
        Movement().Walk({1, 0});
        Frames(1);
    }
    // 32 frames are half a second, about 2 units at speed 4, so 1.5 leaves room for losses.
    EXPECT_GT(Position("Walker").x - start, 1.5f);
    EXPECT_NEAR(Position("Walker").y, 0.0f, 0.05f);  // still standing on the ground
}

TEST_F(CharacterMovementTest, DeathFacesLeftPlaysDieAndStopsTheBody) {
    // The stat object given here replaces the default one whole, because the JSON update is not a
    // deep merge. Health 1 makes a hit of 1 deadly.
    Open({Person("Killer", -2), Person("Walker", 0, "CharacterHuman", {{"characterStat", {{"health", 1}, {"movementSpeed", 4}}}})});
    Frames(1);
    // Walking right first gives the death both a facing to turn and a velocity to stop.
    Movement().Walk({1, 0});
    EXPECT_TRUE(Visual().IsFacingRight());
    Get<CharacterBase>("Walker").TakeHit(1, &Find("Killer").GetTransform());
    // No frame runs after TakeHit, so the turn, the stop and the Die state must all come about
    // within that call.
    EXPECT_FALSE(Visual().IsFacingRight());
    EXPECT_EQ(Body().Velocity(), engine::Vector2(0, 0));
    EXPECT_EQ(Get<engine::Animator>("Walker/Visual").CurrentStateName(), "Die");
}

TEST_F(CharacterMovementTest, AFallenBodyLiesOnTheGroundWithItsShadowFlatUnderIt) {
    Open({Person("Killer", -2), Person("Walker", 0, "CharacterHuman", {{"characterStat", {{"health", 1}}}})});
    Frames(2);
    engine::Transform& shadow = Find("Walker/Visual/Shadow").GetTransform();
    EXPECT_NEAR(shadow.LocalScale().x, 1.0f, 1e-3f) << "standing: the shadow as drawn";
    Get<CharacterBase>("Walker").TakeHit(1, &Find("Killer").GetTransform());
    Seconds(1.5);  // the fall and the death hop are over
    const engine::Vector3 feet = Position("Walker");
    // A flat angle may read as slightly above 0 or slightly below 360. After folding, -0.3 becomes
    // 0.3 and 359.8 stays as it is, and both pass the check below.
    const float tilt = std::fmod(std::abs(shadow.EulerAngles().z), 360.0f);
    EXPECT_TRUE(tilt < 0.5f || tilt > 359.5f) << "flat, not standing on end: " << tilt;
    EXPECT_NEAR(shadow.Position().y, feet.y + 0.02f, 1e-3f);
    EXPECT_GT(shadow.LocalScale().x, 2.0f) << "as long as the body lies";
    const float ground = 0.0f;  // the test ground's top
    for (const char* part : {"Walker/Visual/Body/Head", "Walker/Visual/Body"}) {
        // The lower edge of the drawn bounds is compared with the ground, so a part may dip by at
        // most 0.01 and hang less than 0.15 above it.
        const engine::Rect box = Get<engine::SpriteRenderer>(part).Bounds();
        EXPECT_GE(box.y, ground - 0.01f) << part << " sinks into the ground";
        EXPECT_LT(box.y, ground + 0.15f) << part << " floats";
    }
}

// A shadow that has settled is laid out again as soon as anything it hangs from, or itself, moves.
TEST_F(CharacterMovementTest, ASettledShadowFollowsEveryMoveOfItsFigure) {
    Open({Person("Walker", 0)});
    Frames(3);  // standing still: the shadow has settled
    engine::Transform& shadow = Find("Walker/Visual/Shadow").GetTransform();
    engine::Transform& visual = Find("Walker/Visual").GetTransform();
    struct Case {
        const char* what;
        std::function<void()> move;
    };
    // The moves are not undone between cases. The rig is tilted while the figure is already away
    // from its start and the shadow has been laid out three times.
    const Case cases[] = {
        {"the figure put elsewhere", [&] { Find("Walker").GetTransform().SetPosition({3, 2, 0}); }},
        {"the shadow itself moved", [&] { shadow.SetLocalPosition({0.7f, 0.4f, shadow.LocalPosition().z}); }},
        {"the shadow turned", [&] { shadow.SetLocalEulerAngles({0, 0, 40}); }},
        {"the rig tilted", [&] { visual.SetLocalEulerAngles({0, 0, 90}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.move();
        // A single frame is allowed, so the shadow has to notice the move and be laid out again
        // within it.
        Frames(1);
        // The feet are read anew in each case, since a figure put at height 2 can still be
        // falling.
        const engine::Vector3 feet = Position("Walker");
        EXPECT_NEAR(shadow.Position().y, feet.y + 0.02f, 1e-3f);
        // The shadow belongs under the middle of the body, 0.95 up in the rig's own space. Once
        // the rig is tilted by 90 degrees that point lies beside the feet, so comparing with the
        // feet's x would be wrong.
        EXPECT_NEAR(shadow.Position().x, visual.TransformPoint({0, 0.95f, 0}).x, 1e-3f);
        const float tilt = std::fmod(std::abs(shadow.EulerAngles().z), 360.0f);
        EXPECT_TRUE(tilt < 0.5f || tilt > 359.5f) << "flat: " << tilt;
    }
}

}  // namespace
}  // namespace chars_test
