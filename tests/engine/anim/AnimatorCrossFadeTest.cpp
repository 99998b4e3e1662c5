/*
 * Covers Animator::CrossFade and the clock that drives it: an immediate switch, a blend over time,
 * a blend out of a state that keeps running, and the scaling of state time by speed and time
 * scale. Frames last 1/64 s, so 16 frames are 0.25 s and the expected blend weights are exact
 * fractions. The pose tests read the arm's position after the frames have run, since that is where
 * the blended tracks are written.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationPropertyBinders.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "tests/engine/anim/AnimTestSupport.h"

using anim_test::StateLog;
using engine::Animator;
using Log = std::vector<std::string>;

namespace {

class AnimCrossFade : public anim_test::AnimTest {};

TEST_F(AnimCrossFade, ZeroDurationSwitchesAtOnceAndRestartsTheStatePlaying) {
    Animator& a = MakeFigure("character.controller.json");
    a.CrossFade("Hit", 0);
    EXPECT_EQ(a.CurrentStateName(), "Hit");
    E().RunFrames(8);
    // 8 frames are 0.125 s, a quarter of the 0.5 s hit clip.
    EXPECT_FLOAT_EQ(a.NormalizedTime(), 0.25f);
    // Angles read back as 0 to 360, so a turn of -45 degrees shows as 315.
    EXPECT_NEAR(Part("Body/Arm").LocalEulerAngles().z, 360.0f - 45.0f, 1e-3f);

    StateLog.clear();
    a.CrossFade("Hit", 0);  // a second attack plays its clip, and its event, again
    EXPECT_FLOAT_EQ(a.NormalizedTime(), 0.0f);
    // Switching to the state already playing is a full switch: it is left and entered again.
    EXPECT_EQ(StateLog, (Log{"exit:Hit", "enter:Hit"}));
    E().RunFrames(16);
    // One event in total: the first run was cut off at 0.125 s, before the event, and the second
    // passed it within 0.25 s.
    EXPECT_EQ(Sink().received, (Log{"NormalAttack"}));
}

TEST_F(AnimCrossFade, UnknownStateIsAnErrorAndChangesNothing) {
    Animator& a = MakeFigure("character.controller.json");
    engine::LogCapture log;
    a.CrossFade("Jump", 0);
    EXPECT_EQ(a.CurrentStateName(), "Idle");
    EXPECT_TRUE(log.Contains("character.controller.json\" has no state \"Jump\"", engine::LogLevel::Error));
}

TEST_F(AnimCrossFade, PositiveDurationBlendsThePoseWhileTheNewStateRuns) {
    Animator& a = MakeFigure("pose.controller.json");
    std::vector<std::string> sprites;
    // The binders are shared by the whole process, so the one replaced is kept and put back at the
    // end. The lambda also refers to the local sprites, which it must not outlive.
    auto previous = engine::AnimationPropertyBinders::Register(
        engine::AnimatedProperty::Sprite, [&](engine::GameObject&, const engine::AnimatedValue& v) {
            sprites.push_back(*v.text);
            return true;
        });
    a.Play("A");
    E().RunFrame();
    a.CrossFade("B", 0.5f);
    // The new state is current from the start of the blend, not from its end.
    EXPECT_EQ(a.CurrentStateName(), "B");
    E().RunFrames(16);  // 0.25 s: half way
    // A holds x at 0 and B at 10, so the weight can be read off directly: 0.25 / 0.5 gives 5,
    // 0.375 / 0.5 gives 7.5, and from 0.5 s on it stays at 10.
    EXPECT_FLOAT_EQ(Part("Arm").LocalPosition().x, 5.0f);
    EXPECT_EQ(sprites.back(), "b");  // stepped properties switch at once
    E().RunFrames(8);
    EXPECT_FLOAT_EQ(Part("Arm").LocalPosition().x, 7.5f);
    E().RunFrames(8);
    EXPECT_FLOAT_EQ(Part("Arm").LocalPosition().x, 10.0f);
    E().RunFrames(4);
    EXPECT_FLOAT_EQ(Part("Arm").LocalPosition().x, 10.0f);
    engine::AnimationPropertyBinders::Register(engine::AnimatedProperty::Sprite, previous);
}

TEST_F(AnimCrossFade, EachBlendIsFromThePoseOfTheStateLeft) {
    Animator& a = MakeFigure("pose.controller.json");
    a.Play("A");
    E().RunFrame();
    a.CrossFade("B", 0.5f);
    // 0.625 s, so the first blend is over and nothing of A may show up in the second.
    E().RunFrames(40);
    EXPECT_FLOAT_EQ(Part("Arm").LocalPosition().x, 10.0f);
    // Into the same state again, now from another one: half way between that state's pose, which runs
    // on (0.75 s into "Pose": 7.5, 15), and B's (10, 0).
    a.Play("Pose");
    E().RunFrames(32);
    a.CrossFade("B", 0.5f);
    E().RunFrames(16);
    // x is (7.5 + 10) / 2 and y is (15 + 0) / 2. Had "Pose" been frozen where it was left, at 0.5
    // s with (5, 10), the result would be 7.5 and 5.
    EXPECT_FLOAT_EQ(Part("Arm").LocalPosition().x, 8.75f);
    EXPECT_FLOAT_EQ(Part("Arm").LocalPosition().y, 7.5f);
    E().RunFrames(16);
    EXPECT_FLOAT_EQ(Part("Arm").LocalPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(Part("Arm").LocalPosition().y, 0.0f);
}

TEST_F(AnimCrossFade, SpeedsScaleGameTimeAndTimeScaleZeroHolds) {
    Animator& a = MakeFigure("pose.controller.json");
    struct Case {
        const char* state;
        float animatorSpeed;
        float expected;  // normalised time after 16 frames (0.25 s)
    } cases[] = {
        {"Pose", 1, 0.25f}, {"Fast", 1, 0.5f}, {"Fast", 0.5f, 0.25f}, {"Pose", 0, 0.0f}, {"Pose", -1, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " x" + std::to_string(c.animatorSpeed));
        a.speed = c.animatorSpeed;
        // Play starts the state from 0 even when it is already playing, as between the two "Fast"
        // cases, so the times don't add up. The last case shows that a negative speed holds the
        // state instead of running it backwards.
        a.Play(c.state);
        E().RunFrames(16);
        EXPECT_FLOAT_EQ(a.NormalizedTime(), c.expected);
    }
    a.speed = 1;
    a.Play("Pose");
    // Frames still run, but game time does not advance, so the state stays at its start.
    engine::Time::SetTimeScale(0);
    E().RunFrames(16);
    EXPECT_FLOAT_EQ(a.NormalizedTime(), 0.0f);
}

}  // namespace
