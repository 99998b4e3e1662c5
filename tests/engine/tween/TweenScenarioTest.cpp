// Timings that callers build on, each checked frame by frame on the 1/60 s clock.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

using engine::Ease;
using engine::Engine;
using engine::GameObject;
using engine::LoopType;
using engine::RotationMode;
using engine::Time;
using engine::Transform;
using engine::Tweens;
using engine::UpdateClock;
using engine::Vector3;

namespace {

// Angle of the local x axis about z, in degrees, read from the rotation itself.
float TurnAngle(const Transform& t) {
    // atan2 folds the angle into -180..180, so a turn of 270 reads as -90 and a full turn as 0.
    // The number of whole turns is lost here and has to come from adding up steps between frames.
    Vector3 r = t.LocalRotation() * Vector3::Right();
    return std::atan2(r.y, r.x) * engine::Mathf::Rad2Deg;
}

TEST(TweenScenarios, ScaleToZeroTakes0_45SecondsAfterKillingTheTargetsRunningTween) {
    Engine e;
    Transform& label = GameObject::Create("Label").GetTransform();
    auto first = Tweens::Scale(label, 0.0f, 0.45f).SetEase(Ease::InQuint);
    // Ten of 27 frames: the first tween is still running, so the kill finds one tween to count.
    e.RunFrames(10);
    // Again before the first ended: kill without completing, reset the scale, start over.
    EXPECT_EQ(Tweens::Kill(label), 1);
    EXPECT_FALSE(first.IsActive());
    // The killed tween leaves the scale a little under 1, and the next tween starts from whatever
    // value it finds. Without this reset the second run would not start from 1.
    label.SetLocalScale({1, 1, 1});
    auto pop = Tweens::Scale(label, 0.0f, 0.45f).SetEase(Ease::InQuint);
    // One frame short of the end. InQuint gives (26/27)^5, about 0.828, so the scale is still near
    // 0.172 and falls to zero in the single frame that follows.
    e.RunFrames(26);
    EXPECT_TRUE(pop.IsActive());
    EXPECT_NEAR(label.LocalScale().x, 1.0 - std::pow(26.0 / 27.0, 5), 1e-5);
    e.RunFrame();  // 27 frames = 0.45 s
    EXPECT_FALSE(pop.IsActive());
    EXPECT_EQ(label.LocalScale(), Vector3(0, 0, 0));
}

TEST(TweenScenarios, SixRestartLoopsOfAFullTurnTakeSixSeconds) {
    Engine e;
    Transform& spinner = GameObject::Create("Spinner").GetTransform();
    // Beyond360 keeps the 360 as a real difference. By the shortest way the start and the end are
    // the same rotation, and the spinner would stand still.
    auto spin = Tweens::RotateLocal(spinner, {0, 0, 360}, 1.0f, RotationMode::Beyond360)
                    .SetEase(Ease::Linear)
                    .SetLoops(6, LoopType::Restart);
    // The angle is back at 0 after each turn, so the sum of the steps is what tells six turns from
    // one.
    double turned = 0;
    float last = TurnAngle(spinner);
    for (int f = 1; f <= 360; ++f) {
        e.RunFrame();
        const float now = TurnAngle(spinner);
        // DeltaAngle carries the step over the seam of atan2: from 180 to -174 it gives 6, not
        // -354. A restart from 360 to 0 is the same rotation, so the step stays 6 there too.
        const float step = engine::Mathf::DeltaAngle(last, now);
        ASSERT_NEAR(step, 6.0f, 1e-2f) << "frame " << f;  // always forward, 360 degrees per second
        turned += step;
        last = now;
        // Comparing with f < 360 checks both sides: still active through frame 359, ended in frame
        // 360.
        ASSERT_EQ(spin.IsActive(), f < 360) << "frame " << f;
    }
    EXPECT_NEAR(turned, 6 * 360.0, 0.1);
}

TEST(TweenScenarios, EndlessSpinTurnsOnceEveryTwoSeconds) {
    Engine e;
    Transform& t = GameObject::Create("Wheel").GetTransform();
    auto spin = Tweens::RotateLocal(t, {0, 0, 360}, 2.0f, RotationMode::Beyond360)
                    .SetEase(Ease::Linear)
                    .SetLoops(-1, LoopType::Restart);
    // 0.5 s of a 2 s turn is a quarter, 90 degrees.
    e.RunFrames(30);
    EXPECT_NEAR(TurnAngle(t), 90.0f, 1e-3f);
    // 120 frames are one whole turn and the 6000 below are fifty, so the same 90 degrees must come
    // back both times.
    e.RunFrames(120);
    EXPECT_NEAR(TurnAngle(t), 90.0f, 1e-3f);
    e.RunFrames(6000);
    EXPECT_TRUE(spin.IsActive());
    EXPECT_NEAR(TurnAngle(t), 90.0f, 1e-2f);
}

TEST(TweenScenarios, SnapToTheEndThenScaleBackIn0_2SecondsOfRealTimeWhilePaused) {
    Engine e;
    // At scale 0 the game clock stands still. The tweens below move because SetUpdate puts them on
    // the real clock.
    Time::SetTimeScale(0);
    Transform& button = GameObject::Create("Button").GetTransform();
    bool downCompleted = false;
    // Pressed.
    Tweens::Complete(button, false);
    Tweens::Scale(button, 0.8f, 0.2f).SetUpdate(UpdateClock::Real).OnComplete([&] { downCompleted = true; });
    // 3 of 12 frames: the default ease has covered 1 - 0.75^2 = 0.4375 of the way, which puts the
    // scale near 0.9125.
    e.RunFrames(3);
    EXPECT_GT(button.LocalScale().x, 0.8f);
    EXPECT_LT(button.LocalScale().x, 1.0f);
    // Released early: the shrink jumps to its end without its callback, then the scale grows back.
    EXPECT_EQ(Tweens::Complete(button, false), 1);
    EXPECT_EQ(button.LocalScale(), Vector3(0.8f, 0.8f, 0.8f));
    EXPECT_FALSE(downCompleted);
    // The start is the scale left by Complete, so the growth runs from 0.8 and needs its full 12
    // frames.
    auto up = Tweens::Scale(button, 1.0f, 0.2f).SetUpdate(UpdateClock::Real);
    e.RunFrames(11);
    EXPECT_TRUE(up.IsActive());
    e.RunFrame();  // 12 frames = 0.2 s
    EXPECT_FALSE(up.IsActive());
    EXPECT_EQ(button.LocalScale(), Vector3(1, 1, 1));
    EXPECT_FALSE(downCompleted);
}

TEST(TweenScenarios, TwoAxesAndARotationAtOnceOnOneTransform) {
    Engine e;
    Transform& thrown = GameObject::Create("Thrown").GetTransform();
    thrown.SetLocalEulerAngles({0, 0, 90});
    const Vector3 anchor{100, 50, 0};  // the targets count from another object's position
    // Both moves run on the same position, which works because MoveY writes y and MoveX writes x.
    // The two strokes of 0.5 s last as long as the 1 s slide and turn.
    auto up = Tweens::MoveY(thrown, anchor.y + 600, 0.5f).SetLoops(2, LoopType::Yoyo);
    auto side = Tweens::MoveX(thrown, anchor.x + 250, 1.0f);
    auto turn = Tweens::RotateLocal(thrown, {0, 0, 0}, 1.0f);
    // The default ease is at 0.75 when half the time is gone, so y is 487.5 here and not 325.
    e.RunFrames(15);  // a quarter: up is half-way through its first stroke, default ease
    EXPECT_NEAR(thrown.Position().y, 650 * 0.75f, 1e-3f);
    e.RunFrames(15);
    EXPECT_EQ(thrown.Position().y, 650.0f);  // top after 0.5 s
    // The slide is half-way in time at frame 30: 350 * 0.75 = 262.5. The turn has covered 67.5 of
    // its 90 degrees and stands at 22.5.
    EXPECT_NEAR(thrown.Position().x, 350 * 0.75f, 1e-3f);
    EXPECT_NEAR(TurnAngle(thrown), 90 - 90 * 0.75f, 1e-3f);  // shortest way: back through 45
    e.RunFrames(30);
    // False only if none of the three is still active.
    EXPECT_FALSE(up.IsActive() || side.IsActive() || turn.IsActive());
    EXPECT_EQ(thrown.Position(), Vector3(350, 0, 0));  // down again after 1 s
    EXPECT_NEAR(TurnAngle(thrown), 0.0f, 1e-4f);
}

TEST(TweenScenarios, YoyoHopAndSlideCombineOnOneTransform) {
    Engine e;
    Transform& body = GameObject::Create("Body").GetTransform();
    body.SetPosition({3, 1, 0});
    // The height goes from 1 to 2 and back in 2 * 0.25 s, the same 0.5 s as the slide, so both
    // land in frame 30.
    Tweens::MoveY(body, 1 + 1.0f, 0.25f).SetLoops(2, LoopType::Yoyo);
    auto slide = Tweens::MoveX(body, 3 + 2.0f, 0.5f);
    e.RunFrames(15);
    EXPECT_EQ(body.Position().y, 2.0f);
    EXPECT_NEAR(body.Position().x, 3 + 2 * 0.75f, 1e-5f);
    e.RunFrames(15);
    EXPECT_FALSE(slide.IsActive());
    EXPECT_EQ(body.Position(), Vector3(5, 1, 0));
}

TEST(TweenScenarios, ZeroLengthTweenEndsAtOnceAndItsCompletionStartsAnEndlessYoyo) {
    Engine e;
    Transform& layer = GameObject::Create("Wave").GetTransform();
    const float centre = 0, offset = 2, stroke = 1;
    layer.SetPosition({0, centre - offset, 0});
    // Declared outside the callback, which captures it by reference, so the handle can still be
    // read after the callback has returned.
    engine::Tween swing;
    // With a duration of 0 the first update writes the end value and then completes. The swing
    // made in the callback therefore starts from centre + offset, the value just written.
    Tweens::MoveY(layer, centre + offset, stroke * 0.0f).SetEase(Ease::Linear).OnComplete([&] {
        swing = Tweens::MoveY(layer, centre - offset, stroke)
                    .SetEase(Ease::InOutSine)
                    .SetLoops(-1, LoopType::Yoyo);
    });
    e.RunFrame();
    EXPECT_EQ(layer.Position().y, centre + offset);
    EXPECT_TRUE(swing.IsActive());
    // Half of the 1 s stroke, where InOutSine is at 0.5: the layer passes the centre on its way
    // down from 2 to -2.
    e.RunFrames(30);
    EXPECT_NEAR(layer.Position().y, centre, 1e-4f);
    e.RunFrames(30);
    EXPECT_NEAR(layer.Position().y, centre - offset, 1e-4f);
    // One more stroke of 60 frames runs backwards and ends at the top again.
    e.RunFrames(60);
    EXPECT_NEAR(layer.Position().y, centre + offset, 1e-4f);
}

TEST(TweenScenarios, ValueSetJustBeforeATweenIsItsStartAndTheNewestTweenWritesLast) {
    Engine e;
    GameObject& camera = GameObject::Create("Shaker");
    float gain = 0;
    // Each call makes a new tween on the same variable, and none of them stops an earlier one.
    auto fade = [&] {
        return Tweens::To(
            camera, [&] { return gain; }, [&](float g) { gain = g; }, 0.0f, 1.0f);
    };
    gain = 1;
    auto first = fade();
    e.RunFrames(30);
    // Half-way through the fade the default ease is at 0.75, leaving 1 - 0.75 = 0.25.
    EXPECT_NEAR(gain, 0.25f, 1e-5f);
    gain = 1;  // again before the first fade ended: both run on the same value
    auto second = fade();
    e.RunFrames(15);
    EXPECT_TRUE(first.IsActive());
    // The first fade is at 45 of 60 frames and writes 0.0625 in the same frame. Reading 0.5625
    // shows that the second wrote after it, and that it took its start of 1 before the first could
    // overwrite it.
    EXPECT_NEAR(gain, 1 - 0.4375f, 1e-5f);  // the second fade's value, written after the first's
    // The second fade needs 60 frames of its own. The first ended 30 frames earlier.
    e.RunFrames(45);
    EXPECT_FALSE(second.IsActive());
    EXPECT_EQ(gain, 0.0f);
}

}  // namespace
