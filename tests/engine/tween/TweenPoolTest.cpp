/*
 * Checks how TweenRunner's pools grow and are reused: they are sized in advance, overfilled, run
 * until empty and filled again. Sizes and active counts are read from the runner, while the tweens
 * and sequences are made through Tweens as usual.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/Tweens.h"

using engine::Engine;
using engine::GameObject;
using engine::Tween;
using engine::TweenRunner;
using engine::Tweens;

namespace {

TEST(TweenPool, CapacityPreSizesThePoolsAndGrowthPastItStillWorks) {
    Engine e;
    Tweens::SetCapacity(500, 125);
    TweenRunner& runner = TweenRunner::Get();
    EXPECT_EQ(runner.TweenPoolSize(), 500u);
    EXPECT_EQ(runner.SequencePoolSize(), 125u);

    GameObject& owner = GameObject::Create("Many");
    std::vector<float> values(600, 0.0f);
    std::vector<Tween> tweens;
    int completed = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The tweens hold raw pointers into values, so the vector must not be resized while they
        // run. The pointer is captured by value because it is local to one pass of the loop.
        float* v = &values[i];
        tweens.push_back(Tweens::To(
                             owner, [v] { return *v; }, [v](float x) { *v = x; }, static_cast<float>(i), 0.5f)
                             .OnComplete([&] { ++completed; }));
    }
    std::vector<engine::Sequence> sequences;
    for (int i = 0; i < 130; ++i) sequences.push_back(Tweens::CreateSequence().AppendInterval(0.25f));
    EXPECT_EQ(runner.TweenPoolSize(), 600u);
    EXPECT_EQ(runner.SequencePoolSize(), 130u);
    // 600 tweens and 130 sequences. The intervals take no tween slots, since the tween pool stays
    // at 600.
    EXPECT_EQ(runner.ActiveCount(), 730u);
    // 30 frames are the 0.5 s of the tweens; the 0.25 s sequences end halfway through.
    e.RunFrames(30);
    EXPECT_EQ(completed, 600);
    for (std::size_t i = 0; i < values.size(); ++i) ASSERT_EQ(values[i], static_cast<float>(i));
    for (const auto& s : sequences) EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(runner.ActiveCount(), 0u);

    // Ended slots are reused: the same load again does not grow the pools.
    for (std::size_t i = 0; i < values.size(); ++i) {
        float* v = &values[i];
        Tweens::To(
            owner, [v] { return *v; }, [v](float x) { *v = x; }, 0.0f, 0.5f);
    }
    EXPECT_EQ(runner.TweenPoolSize(), 600u);
    EXPECT_FALSE(tweens.front().IsActive());  // an old handle does not see the tween in its slot
    e.RunFrames(30);
    // The last value went from 599 back to 0, so a reused slot works with the new end value.
    EXPECT_EQ(values[599], 0.0f);
}

}  // namespace
