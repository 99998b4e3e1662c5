/*
 * Covers control of tweens from outside and from within their own callbacks: Kill and Complete on
 * a handle, on a target and on everything, destroyed targets, stale handles, and callbacks that
 * throw or end their tween. Probe supplies the tweens and counts writes, updates and completions,
 * so a test can see not just the final value but also whether anything ran afterwards. A frame
 * lasts 1/60 s and Probe eases linearly, so 30 frames of a 1 s tween leave the value at 0.5.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

using engine::Ease;
using engine::Engine;
using engine::GameObject;
using engine::Tween;
using engine::Tweens;

namespace {

// A float on a plain field, tweened through a getter and setter bound to an object.
struct Probe {
    GameObject& owner;
    float value = 0;
    int writes = 0, updates = 0, completions = 0;
    // Creates a game object, so an Engine has to exist first. The lambdas made in To() capture
    // this, so a Probe must stay in place while its tweens are active.
    explicit Probe(const char* name = "Probe") : owner(GameObject::Create(name)) {}
    Tween To(float end, float duration) {
        return Tweens::To(
                   owner, [this] { return value; },
                   [this](float v) {
                       value = v;
                       ++writes;
                   },
                   end, duration)
            .SetEase(Ease::Linear)
            .OnUpdate([this] { ++updates; })
            .OnComplete([this] { ++completions; });
    }
};

struct EndCase {
    const char* name;
    bool complete;     // Kill(complete) or Complete(withCallbacks)
    bool useComplete;  // Complete() instead of Kill()
    float expectedValue;
    int expectedCompletions;
    bool expectFinalUpdate;
};

class TweenEnding : public ::testing::TestWithParam<EndCase> {};

TEST_P(TweenEnding, KillAndCompleteLeaveTheValueAndCallbacksAsAsked) {
    const EndCase& c = GetParam();
    Engine e;
    Probe p;
    auto t = p.To(1.0f, 1.0f);
    e.RunFrames(30);
    const int updatesBefore = p.updates;
    // The field complete is passed to whichever call is chosen and means something different in
    // each. Kill(false) leaves 0.5, while Complete(false) still writes 1.0 and merely keeps the
    // callbacks silent.
    if (c.useComplete)
        t.Complete(c.complete);
    else
        t.Kill(c.complete);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FLOAT_EQ(p.value, c.expectedValue);
    EXPECT_EQ(p.completions, c.expectedCompletions);
    // Ending at the end value with callbacks gives one further OnUpdate, so that a listener sees
    // the final value; the silent endings give none.
    EXPECT_EQ(p.updates, updatesBefore + (c.expectFinalUpdate ? 1 : 0));
    const int writes = p.writes;
    e.RunFrames(60);
    EXPECT_EQ(p.writes, writes);  // ended: nothing more is written
    EXPECT_EQ(p.completions, c.expectedCompletions);
}

INSTANTIATE_TEST_SUITE_P(TweenTable, TweenEnding,
                         ::testing::Values(EndCase{"kill_where_it_stands", false, false, 0.5f, 0, false},
                                           EndCase{"kill_completing", true, false, 1.0f, 1, true},
                                           EndCase{"complete_with_callbacks", true, true, 1.0f, 1, true},
                                           EndCase{"complete_without_callbacks", false, true, 1.0f, 0,
                                                   false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TweenControl, TargetWideKillAndCompleteReachOnlyThatTargetsFreeTweens) {
    Engine e;
    Probe a("A"), b("B");
    auto a1 = a.To(1.0f, 1.0f);
    float other = 0;
    auto a2 = Tweens::To(
        a.owner, [&] { return other; }, [&](float v) { other = v; }, 4.0f, 1.0f);
    auto nested = a.To(9.0f, 1.0f);
    auto seq = Tweens::CreateSequence().Append(nested);
    auto b1 = b.To(1.0f, 1.0f);
    e.RunFrames(30);
    // Counts a1 and a2. Passing false is why a.completions stays 0 although a1 was brought to its
    // end.
    EXPECT_EQ(Tweens::Complete(a.owner, false), 2);  // the tween inside the sequence is the sequence's
    EXPECT_FALSE(a1.IsActive() || a2.IsActive());
    EXPECT_EQ(other, 4.0f);
    EXPECT_EQ(a.completions, 0);
    EXPECT_TRUE(nested.IsActive());
    EXPECT_TRUE(b1.IsActive());
    EXPECT_EQ(Tweens::Kill(b.owner), 1);
    EXPECT_FLOAT_EQ(b.value, 0.5f);
    // Asking for completion cannot revive a tween already killed, so the count is 0.
    EXPECT_EQ(Tweens::Kill(b.owner, true), 0);  // nothing left
    seq.Kill();
}

TEST(TweenControl, DestroyedTargetEndsSilently) {
    Engine e;
    Probe p;
    auto t = p.To(1.0f, 1.0f);
    e.RunFrames(10);
    engine::Object::Destroy(p.owner);
    e.RunFrame();  // destruction happens at the end of this frame, after its Tweens phase
    const int writes = p.writes, updates = p.updates;
    e.RunFrames(100);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(p.writes, writes);
    EXPECT_EQ(p.updates, updates);
    EXPECT_EQ(p.completions, 0);
}

TEST(TweenControl, HandleOfAnEndedTweenDoesNotReachTheTweenThatReusesItsSlot) {
    Engine e;
    Probe p;
    auto old = p.To(1.0f, 0.1f);
    // The old tween lasts 0.1 s, which is 6 frames, so it has ended and given up its slot before
    // the next one is made.
    e.RunFrames(10);
    EXPECT_FALSE(old.IsActive());
    auto fresh = p.To(2.0f, 1.0f);
    old.Kill();
    old.Complete();
    // Setters on a stale handle are ignored and can still be chained. Had the loops or the 3 s
    // delay reached the new tween, it could not have finished within the 60 frames below.
    old.SetLoops(5).SetDelay(3);
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_FALSE(old.IsActive() || old.IsPlaying());
    EXPECT_FALSE(Tween{}.IsActive());
    e.RunFrames(60);
    EXPECT_FALSE(fresh.IsActive());
    EXPECT_EQ(p.value, 2.0f);
}

TEST(TweenControl, KillAllEndsEveryTweenAndSequence) {
    Engine e;
    Probe p;
    auto t = p.To(1.0f, 1.0f);
    auto s = Tweens::CreateSequence().AppendInterval(1.0f);
    e.RunFrame();
    Tweens::KillAll();
    EXPECT_FALSE(t.IsActive() || s.IsActive());
    // Longer than the remaining 1 s, so a tween that had survived would have completed and been
    // counted.
    e.RunFrames(70);
    EXPECT_EQ(p.completions, 0);
}

TEST(TweenControl, CallbacksMayEndOrRemakeTheirOwnTween) {
    Engine e;
    Probe p;
    Tween t;
    int remade = 0;
    // The lambda refers to t by reference and t is assigned by this same statement, so it must be
    // declared beforehand. The condition first holds on frame 30, when the value reaches 0.5.
    t = p.To(1.0f, 1.0f).OnUpdate([&] {
        if (p.value >= 0.5f) t.Complete();  // completes itself from inside its update
    });
    Tween chained;
    t.OnComplete([&] {
        ++remade;
        chained = p.To(0.0f, 0.5f);
    });
    e.RunFrames(30);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(p.value, 1.0f);
    // Completion runs once, even though the value of 1 still satisfies the condition in the update
    // callback.
    EXPECT_EQ(remade, 1);
    EXPECT_TRUE(chained.IsActive());
    // The chained tween read its start as 1 when it was made in the completion callback, and its
    // 0.5 s take it back to 0.
    e.RunFrames(30);
    EXPECT_EQ(p.value, 0.0f);
}

TEST(TweenControl, ThrowingCallbackEndsItsTweenAndIsLogged) {
    Engine e;
    engine::LogCapture log;
    Probe bad, good;
    auto b = bad.To(1.0f, 1.0f).OnUpdate([] { throw std::runtime_error("broken label"); });
    auto g = good.To(1.0f, 1.0f);
    e.RunFrames(5);
    EXPECT_FALSE(b.IsActive());
    // Five frames have run, so a tween that stayed active after throwing would have logged several
    // times.
    EXPECT_EQ(log.Count("broken label"), 1);  // once: the tween does not throw every frame
    EXPECT_TRUE(g.IsActive());
    e.RunFrames(60);
    EXPECT_EQ(good.value, 1.0f);
}

}  // namespace
