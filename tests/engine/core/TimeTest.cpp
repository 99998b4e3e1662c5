/*
 * Checks the clocks on the engine's fixed frame step, and that a seeded random source repeats
 * itself. Time and Random are read through static functions, so each test first builds an Engine
 * and drives it by frames.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

using engine::Engine;
using engine::Time;

namespace {

TEST(TimeTest, FixedClockIsExactOverThousandsOfFrames) {
    Engine e;
    // Adding up 1/60 frame by frame would gather rounding errors, and EXPECT_DOUBLE_EQ allows just
    // four units in the last place.
    e.RunFrames(1201);
    EXPECT_EQ(Time::FrameCount(), 1201);
    EXPECT_DOUBLE_EQ(Time::UnscaledTimeAsDouble(), 1201.0 / 60.0);
    EXPECT_DOUBLE_EQ(Time::GameTimeAsDouble(), 1201.0 / 60.0);
    EXPECT_DOUBLE_EQ(Time::RealtimeAsDouble(), 1201.0 / 60.0);
    e.RunFrames(216000 - 1201);  // an hour of frames
    EXPECT_DOUBLE_EQ(Time::GameTimeAsDouble(), 3600.0);
}

TEST(TimeTest, TimeScaleStopsAndStretchesGameTimeOnly) {
    Engine e;
    e.RunFrames(60);
    // The stop holds game time at 1 s while unscaled time goes on to 2 s. Then 30 frames at double
    // scale add 30 / 60 * 2 = 1 s of game time.
    Time::SetTimeScale(0);
    e.RunFrames(60);
    EXPECT_DOUBLE_EQ(Time::GameTimeAsDouble(), 1.0);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_NEAR(Time::UnscaledTimeAsDouble(), 2.0, 1e-12);
    Time::SetTimeScale(2);
    e.RunFrames(30);
    EXPECT_NEAR(Time::GameTimeAsDouble(), 2.0, 1e-12);
}

TEST(TimeTest, LongFramesAreClampedToTheMaximumDelta) {
    engine::EngineConfig config;
    config.fixedStep = 1.0;  // one-second frames: a stalled machine
    Engine e(std::move(config));
    e.RunFrame();
    // Scaled delta is cut from 1 s to a third of a second; the unscaled one keeps its full length.
    EXPECT_NEAR(Time::DeltaTime(), 1.0f / 3.0f, 1e-6);
    EXPECT_NEAR(Time::UnscaledDeltaTime(), 1.0f, 1e-6);
}

TEST(TimeTest, FixedStepsFollowGameTime) {
    Engine e;
    int steps = 0;
    float deltaInStep = 0;
    e.AddPhaseHook(engine::FramePhase::FixedStep, [&] {
        ++steps;
        // Inside a fixed step DeltaTime reads as the step's 0.02 s, not the frame's 1/60 s.
        deltaInStep = Time::DeltaTime();
    });
    e.RunFrames(60);
    EXPECT_EQ(steps, 50);  // 1 s of game time in 0.02 s steps
    EXPECT_FLOAT_EQ(deltaInStep, 0.02f);
    Time::SetTimeScale(0);
    e.RunFrames(60);
    EXPECT_EQ(steps, 50);
}

TEST(RandomTest, SeededSourceRepeatsAndStaysInRange) {
    std::vector<float> first;
    {
        engine::EngineConfig c;
        c.seed = 42;
        Engine e(std::move(c));
        for (int i = 0; i < 1000; ++i) {
            float v = engine::Random::Value();
            ASSERT_GE(v, 0.0f);
            // Value may reach 1.0, whereas the integer Range leaves its upper bound out: Range(3,
            // 6) gives 3, 4 or 5.
            ASSERT_LE(v, 1.0f);
            first.push_back(v);
            int r = engine::Random::Range(3, 6);
            ASSERT_GE(r, 3);
            ASSERT_LT(r, 6);
        }
        // An empty range is allowed and gives the lower bound.
        EXPECT_EQ(engine::Random::Range(5, 5), 5);
    }
    engine::EngineConfig c;
    c.seed = 42;
    Engine e(std::move(c));
    for (int i = 0; i < 1000; ++i) {
        // Compared for exact equality. Range is called in between as in the first run, so both
        // runs draw in the same order.
        ASSERT_EQ(engine::Random::Value(), first[static_cast<size_t>(i)]);
        engine::Random::Range(3, 6);
    }
}

}  // namespace
