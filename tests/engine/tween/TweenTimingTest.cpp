/*
 * Checks in which frame tweens end and what value they hold on the way, for both clocks and for
 * loops and delays. A Probe supplies a plain float to tween, and EndFrame steps the engine until
 * the tween is no longer active. Expected ends are absolute frame numbers, so frames run before
 * the tween was made or while it was frozen are part of them. At 1/60 s per frame a duration of 1
 * s is 60 frames at normal speed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

using engine::Ease;
using engine::Engine;
using engine::GameObject;
using engine::LoopType;
using engine::Time;
using engine::Transform;
using engine::Tweens;
using engine::UpdateClock;
using engine::Vector3;

namespace {

// A float tween from 0 to 1 on a plain field, bound to an object.
struct Probe {
    // The object that the tween is bound to. The value itself lives in the Probe and not in a
    // component.
    GameObject& owner = GameObject::Create("Probe");
    float value = 0;
    // The callbacks hold this, so the Probe must stay where it is, neither moved nor destroyed,
    // while the tween runs.
    engine::Tween To(float end, float duration) {
        return Tweens::To(
            owner, [this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
};

// Frame (1/60 s each) in whose Tweens phase the tween ended, or -1 if it still ran after `limit`.
long long EndFrame(Engine& e, const engine::Tween& t, long long limit = 2000) {
    // The limit counts frames run by this call, while the result is the engine's own frame count.
    // After 11 earlier frames, a tween that ends 29 frames later gives 40. The check follows the
    // frame, so at least one is run even for a tween that has already ended.
    for (long long f = 1; f <= limit; ++f) {
        e.RunFrame();
        if (!t.IsActive()) return Time::FrameCount();
    }
    return -1;
}

// One tween on one clock. At half speed the game clock needs 1 / 0.5 = 2 s for a duration of 1 s,
// so the end is frame 120.
struct ClockCase {
    const char* name;
    UpdateClock clock;
    float timeScale;
    float duration;
    long long expectedEnd;  // -1: frozen
};

class TweenClocks : public ::testing::TestWithParam<ClockCase> {};

TEST_P(TweenClocks, EndInTheFrameTheirClockReachesTheDuration) {
    const ClockCase& c = GetParam();
    Engine e;
    Time::SetTimeScale(c.timeScale);
    Probe p;
    auto t = p.To(1.0f, c.duration).SetUpdate(c.clock);
    // 600 frames are ten times the duration of the frozen row, enough to call it frozen.
    EXPECT_EQ(EndFrame(e, t, 600), c.expectedEnd);
    // A frozen tween must leave the value at its start. The others land exactly on 1.
    EXPECT_EQ(p.value, c.expectedEnd < 0 ? 0.0f : 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    TweenTable, TweenClocks,
    ::testing::Values(ClockCase{"game", UpdateClock::Game, 1.0f, 1.0f, 60},
                      ClockCase{"game_frozen_at_scale_0", UpdateClock::Game, 0.0f, 1.0f, -1},
                      ClockCase{"game_at_half_speed", UpdateClock::Game, 0.5f, 1.0f, 120},
                      ClockCase{"real_runs_at_scale_0", UpdateClock::Real, 0.0f, 1.0f, 60},
                      ClockCase{"real_ignores_double_speed", UpdateClock::Real, 2.0f, 0.3f, 18},
                      ClockCase{"zero_duration_at_first_update", UpdateClock::Game, 1.0f, 0.0f, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TweenTiming, CountsFromTheClockWhenItWasMade) {
    Engine e;
    e.RunFrames(10);
    Probe p;
    auto t = p.To(1.0f, 0.5f).SetEase(Ease::Linear);
    e.RunFrame();  // the Tweens phase of frame 11 writes 1/60 s of progress
    // One frame of the 30 in 0.5 s gives 1/30. Counting from the start of the engine would give
    // 11/30.
    EXPECT_NEAR(p.value, 1.0f / 30.0f, 1e-5);
    // Made after frame 10 and 30 frames long: it ends in frame 40.
    EXPECT_EQ(EndFrame(e, t), 40);
}

// The sample frame must come before the expected end, because EndFrame runs at least one more
// frame after the sample.
struct LoopCase {
    const char* name;
    LoopType type;
    int loops;
    int sampleFrame;
    float expectedAtSample;
    long long expectedEnd;
    float expectedFinal;
};

class TweenLoops : public ::testing::TestWithParam<LoopCase> {};

TEST_P(TweenLoops, RepeatAndLandOnTheirFinalValue) {
    const LoopCase& c = GetParam();
    Engine e;
    Probe p;
    auto t = p.To(1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
    e.RunFrames(c.sampleFrame);
    EXPECT_NEAR(p.value, c.expectedAtSample, 1e-5);
    EXPECT_EQ(EndFrame(e, t), c.expectedEnd);
    EXPECT_EQ(p.value, c.expectedFinal);
}

// Frame 75 is a quarter into the second pass: 0.25 for Restart and 0.75 for Yoyo, which runs
// backwards there. On a boundary Restart already shows the new pass at 0, while Yoyo shows 1
// because both of its passes meet there. An even Yoyo count ends on a backward pass, hence the
// final 0.
INSTANTIATE_TEST_SUITE_P(
    TweenTable, TweenLoops,
    ::testing::Values(LoopCase{"restart_second_pass_from_start", LoopType::Restart, 3, 75, 0.25f, 180, 1.0f},
                      LoopCase{"restart_boundary_is_the_start", LoopType::Restart, 3, 120, 0.0f, 180, 1.0f},
                      LoopCase{"yoyo_second_pass_goes_back", LoopType::Yoyo, 3, 75, 0.75f, 180, 1.0f},
                      LoopCase{"yoyo_boundary_is_the_end", LoopType::Yoyo, 3, 60, 1.0f, 180, 1.0f},
                      LoopCase{"yoyo_even_count_ends_at_start", LoopType::Yoyo, 2, 90, 0.5f, 120, 0.0f},
                      LoopCase{"zero_loops_mean_once", LoopType::Restart, 0, 30, 0.5f, 60, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TweenTiming, EndlessLoopsNeverEndAndCompleteLandsOnTheEndValue) {
    Engine e;
    Probe p;
    auto t = p.To(1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // Strokes with an odd number run from 0 to 1. 100.25 s / 0.5 s = 200.5, so 200 strokes are
    // done and the next one is at 0.5.
    e.RunFrames(60 * 100 + 15);  // 100.25 s: half-way through stroke 201, going out
    EXPECT_TRUE(t.IsActive());
    EXPECT_NEAR(p.value, 0.5f, 1e-3);
    // An endless tween has no last pass to jump to, so Complete takes the end value of a forward
    // stroke.
    t.Complete();
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(p.value, 1.0f);
}

TEST(TweenTiming, DelayWaitsOnTheTweensClockAndReadsTheStartWhenItIsOver) {
    Engine e;
    auto& go = GameObject::Create("Mover");
    Transform& tr = go.GetTransform();
    auto t = Tweens::MoveX(tr, 10.0f, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    e.RunFrames(15);
    // A waiting tween counts as active but not as playing.
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    tr.SetPosition({4, 0, 0});  // moved during the delay: the tween starts from here
    e.RunFrames(15);            // 0.5 s: the delay is over, progress 0
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_FLOAT_EQ(tr.Position().x, 4.0f);
    e.RunFrames(15);
    // Half-way from 4 to 10. Had the start been read when the tween was made, it would be 5 here.
    EXPECT_FLOAT_EQ(tr.Position().x, 7.0f);
    // 30 frames of delay and 30 of movement.
    EXPECT_EQ(EndFrame(e, t), 60);
    EXPECT_EQ(tr.Position().x, 10.0f);
}

TEST(TweenTiming, RealTimeTweenRunsWhileGameTweenIsFrozen) {
    Engine e;
    Time::SetTimeScale(0);
    Probe fade, game;
    auto real = fade.To(1.0f, 0.5f).SetUpdate(UpdateClock::Real);
    auto frozen = game.To(1.0f, 0.5f);
    e.RunFrames(30);
    EXPECT_FALSE(real.IsActive());
    EXPECT_EQ(fade.value, 1.0f);
    EXPECT_TRUE(frozen.IsActive());
    EXPECT_EQ(game.value, 0.0f);
    Time::SetTimeScale(1);
    // The 30 frames at scale 0 gave no progress, so the full 30 frames of the duration still
    // follow them.
    EXPECT_EQ(EndFrame(e, frozen), 60);
}

}  // namespace
