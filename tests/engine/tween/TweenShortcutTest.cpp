/*
 * Runs the ready-made tweens on real objects and compares the values they leave with worked
 * numbers. A test creates an Engine, sets a starting value, starts tweens and steps whole frames
 * of 1/60 s, mostly stopping half-way and again at the end. Values on the way are mostly compared
 * with a tolerance, while end values are mostly compared exactly, because a tween must land on its
 * target itself. Rotation and punch cases come from tables, where one row holds the input and what
 * is expected of it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

using engine::Color;
using engine::Ease;
using engine::Engine;
using engine::GameObject;
using engine::RotationMode;
using engine::Transform;
using engine::Tweens;
using engine::UpdateClock;
using engine::Vector2;
using engine::Vector3;

namespace {

TEST(TweenShortcuts, GetterSetterTweensMoveEveryValueType) {
    Engine e;
    GameObject& owner = GameObject::Create("Values");
    float f = 0;
    double d = 10;
    Vector2 v2{0, 0};
    Vector3 v3{1, 1, 1};
    Color c = Color::Clear();
    // The getter and setter capture local variables by reference, so these must live as long as
    // the tweens run. The linear ease makes the quarter-way values below plain fractions.
    Tweens::To(
        owner, [&] { return f; }, [&](float x) { f = x; }, 2.0f, 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To(
        owner, [&] { return d; }, [&](double x) { d = x; }, 20.0, 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To(
        owner, [&] { return v2; }, [&](Vector2 x) { v2 = x; }, Vector2{4, -4}, 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To(
        owner, [&] { return v3; }, [&](Vector3 x) { v3 = x; }, Vector3{3, 5, 7}, 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To(
        owner, [&] { return c; }, [&](Color x) { c = x; }, Color::White(), 1.0f)
        .SetEase(Ease::Linear);
    // A quarter of the way from each start: 10 + 10 / 4 = 12.5 for d, and 1 + 6 / 4 = 2.5 for
    // v3.z.
    e.RunFrames(15);
    EXPECT_FLOAT_EQ(f, 0.5f);
    EXPECT_DOUBLE_EQ(d, 12.5);
    EXPECT_FLOAT_EQ(v2.x, 1.0f);
    EXPECT_FLOAT_EQ(v2.y, -1.0f);
    EXPECT_FLOAT_EQ(v3.z, 2.5f);
    EXPECT_FLOAT_EQ(c.a, 0.25f);
    e.RunFrames(45);
    EXPECT_EQ(f, 2.0f);
    EXPECT_EQ(d, 20.0);
    EXPECT_EQ(v2, Vector2(4, -4));
    EXPECT_EQ(v3, Vector3(3, 5, 7));
    // Even where float steps could round, the last frame must give the target exactly, for each of
    // the five types.
    EXPECT_EQ(c, Color::White());
}

TEST(TweenShortcuts, WorldAndLocalMovesUnderAMovedParent) {
    Engine e;
    Transform& parent = GameObject::Create("Parent").GetTransform();
    parent.SetPosition({100, 0, 0});
    Transform& child = GameObject::Create("Child", &parent).GetTransform();
    Transform& other = GameObject::Create("Other", &parent).GetTransform();
    // The target is in world space. Under a parent at x = 100, world 110 becomes local 10.
    Tweens::Move(child, {110, 20, 0}, 0.5f);
    Tweens::MoveLocal(other, {0, -5, 0}, 0.5f);
    // Made after the whole move on purpose of the result: both write z in the same frame, and the
    // newer one writes last. The other way round z would end at 0.
    Tweens::MoveLocalZ(other, 3, 0.5f);
    e.RunFrames(30);
    EXPECT_EQ(child.Position(), Vector3(110, 20, 0));
    EXPECT_EQ(child.LocalPosition(), Vector3(10, 20, 0));
    EXPECT_EQ(other.LocalPosition(), Vector3(0, -5, 3));  // the z tween writes z only, after the whole move
}

TEST(TweenShortcuts, RelativeEndCountsFromTheStart) {
    Engine e;
    Transform& t = GameObject::Create("Mover").GetTransform();
    t.SetLocalPosition({2, 0, 0});
    // With SetRelative the 5 is a distance and not a place: 2 + 5 = 7. The scale is added part by
    // part, so the 0 for z leaves z at 1.
    Tweens::MoveLocalX(t, 5, 0.5f).SetRelative();
    Tweens::Scale(t, Vector3{1, 2, 0}, 0.5f).SetRelative();
    e.RunFrames(30);
    EXPECT_EQ(t.LocalPosition().x, 7.0f);
    EXPECT_EQ(t.LocalScale(), Vector3(2, 3, 1));
}

// One turn about z, from and to in degrees. The expected angle may be any equivalent one, since
// the test compares through DeltaAngle.
struct TurnCase {
    const char* name;
    float from, to;
    RotationMode mode;
    float expectedHalfWay;  // linear ease, half the duration
};

class TweenRotation : public ::testing::TestWithParam<TurnCase> {};

TEST_P(TweenRotation, TakesTheShortWayOrTheWholeDifference) {
    const TurnCase& c = GetParam();
    Engine e;
    Transform& t = GameObject::Create("Turner").GetTransform();
    t.SetLocalEulerAngles({0, 0, c.from});
    float seen = 0;
    Tweens::RotateLocal(t, {0, 0, c.to}, 1.0f, c.mode).SetEase(Ease::Linear);
    e.RunFrames(30);
    // The angle is read from the turned x axis and not from Euler angles, so it describes the
    // rotation itself.
    const Vector3 r = t.LocalRotation() * Vector3::Right();
    seen = std::atan2(r.y, r.x) * engine::Mathf::Rad2Deg;
    // 180 and -180 are the same direction but far apart as numbers. DeltaAngle makes their
    // distance 0.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(c.expectedHalfWay, seen), 0.0f, 1e-3f);
    e.RunFrames(30);
    // For the rows that go to 360 the object may report 0, which counts as equal here.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(c.to, t.LocalEulerAngles().z), 0.0f, 1e-3f);
}

// From 350 to 10 the short way is 20 degrees forward, half-way at 360, which is 0. Beyond360 takes
// the plain difference of -340 instead and is at 350 - 170 = 180 half-way.
INSTANTIATE_TEST_SUITE_P(
    TweenTable, TweenRotation,
    ::testing::Values(TurnCase{"short_way_across_zero", 350, 10, RotationMode::Shortest, 0},
                      TurnCase{"short_way_back", 90, 0, RotationMode::Shortest, 45},
                      TurnCase{"whole_difference_the_long_way", 350, 10, RotationMode::Beyond360, 180},
                      TurnCase{"full_turn_beyond_360", 0, 360, RotationMode::Beyond360, 180},
                      TurnCase{"full_turn_the_short_way_is_none", 0, 360, RotationMode::Shortest, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The elasticity decides whether the punch swings to the other side of the start: at 1 it does, at
// 0 it stays on the side of the punch.
struct PunchCase {
    const char* name;
    float elasticity;
    bool swingsBelowStart;
};

class TweenPunch : public ::testing::TestWithParam<PunchCase> {};

TEST_P(TweenPunch, ShakesAroundTheStartAndEndsExactlyThere) {
    const PunchCase& c = GetParam();
    Engine e;
    Transform& t = GameObject::Create("Anchor").GetTransform();
    // The y differs from x and z, so the final comparison tells a return to the start from a
    // return to scale 1.
    const Vector3 start{1, 1.5f, 1};
    t.SetLocalScale(start);
    auto punch = Tweens::PunchScale(t, {1.5f, 1.5f, 1.5f}, 2.0f, 7, c.elasticity);
    // Both extremes begin at the start value. The exact check of the stiff case relies on this:
    // lowest keeps that value unless some frame goes below it.
    float highest = start.x, lowest = start.x;
    // Stops after frame 119, one before the end of the 2 s, so that the tween is still active for
    // the next check.
    for (int f = 1; f < 120; ++f) {
        e.RunFrame();
        highest = std::max(highest, t.LocalScale().x);
        lowest = std::min(lowest, t.LocalScale().x);
    }
    EXPECT_TRUE(punch.IsActive());
    // The highest point must lie between half of the punch and the full punch of 1.5, that is
    // between 1.75 and 2.5.
    EXPECT_GT(highest, start.x + 0.75f);
    EXPECT_LT(highest, start.x + 1.5f);
    if (c.swingsBelowStart) {
        EXPECT_LT(lowest, start.x - 0.5f);
    } else {
        EXPECT_EQ(lowest, start.x);
    }
    e.RunFrame();  // 2 s
    EXPECT_FALSE(punch.IsActive());
    EXPECT_EQ(t.LocalScale(), start);
}

INSTANTIATE_TEST_SUITE_P(TweenTable, TweenPunch,
                         ::testing::Values(PunchCase{"elastic", 1.0f, true}, PunchCase{"stiff", 0.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TweenShortcuts, PunchCompletedEarlyIsBackAtTheStart) {
    Engine e;
    Transform& t = GameObject::Create("Anchor").GetTransform();
    auto punch = Tweens::PunchScale(t, {1.5f, 1.5f, 1.5f}, 2.0f, 7, 1.0f);
    e.RunFrames(7);
    EXPECT_NE(t.LocalScale(), Vector3(1, 1, 1));
    // A punch ends where it began, so completing it gives the start scale and not 1 + 1.5.
    punch.Complete();
    EXPECT_EQ(t.LocalScale(), Vector3(1, 1, 1));
}

TEST(TweenShortcuts, ValueTweensHandOutEveryStepAndTheExactEnd) {
    Engine e;
    engine::Time::SetTimeScale(0);
    std::vector<double> shown;
    bool ended = false;
    // A counter shown on real time, while the game is paused.
    Tweens::Value(0.0, 1000.0, 1.0f, [&](double v) { shown.push_back(v); })
        .SetEase(Ease::Linear)
        .SetUpdate(UpdateClock::Real)
        .OnComplete([&] { ended = true; });
    // No step of the tween gives -1, so reading 30 later proves that the setter was called even
    // though the game clock stood still.
    float amplitude = -1;
    GameObject& icon = GameObject::Create("Icon");
    Tweens::Value(icon, 30.0f, 0.0f, 1.5f, [&](float a) { amplitude = a; }).SetEase(Ease::InExpo);
    e.RunFrames(30);
    // One call per frame and none when the tween is made. As an ASSERT it also guards the index 29
    // below.
    ASSERT_EQ(shown.size(), 30u);
    EXPECT_NEAR(shown[29], 500.0, 1e-6);
    EXPECT_EQ(amplitude, 30.0f);  // the game-time one stands still at its start
    e.RunFrames(30);
    EXPECT_TRUE(ended);
    EXPECT_EQ(shown.back(), 1000.0);
    engine::Time::SetTimeScale(1);
    // The 60 paused frames did not count, so 45 frames are half of the 1.5 s: 30 * (1 - 0.03125) =
    // 29.0625.
    e.RunFrames(45);
    EXPECT_NEAR(amplitude, 30 * (1 - std::pow(2.0, -5)), 1e-4);  // InExpo at half-way: 2^-5
    e.RunFrames(45);
    EXPECT_EQ(amplitude, 0.0f);
}

}  // namespace
