/*
 * Runs sequences and single tweens inside a real Engine and checks on which frame things happen. A
 * frame advances 1/60 s, so 2 s end on frame 120, and At() stamps log entries with the frame
 * number to make the order and timing comparable. The tests follow a sequence through normal
 * playback, Kill, Complete, a throwing callback and the loss of an object it depends on, and watch
 * how tasks and routines waiting on it end. The engine is declared first in each test because the
 * helpers create game objects as they are constructed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routine/Delay.h"
#include "engine/routine/Task.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Tweens.h"

using engine::Ease;
using engine::Engine;
using engine::GameObject;
using engine::Sequence;
using engine::Task;
using engine::Time;
using engine::Transform;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;

namespace {

std::string At(const char* what) {
    return std::string(what) + "@" + std::to_string(Time::FrameCount());
}

// A move of 2 s, then a scale of 1 s whose start is set when the move arrives.
struct TwoStep {
    Transform& mover = GameObject::Create("Mover").GetTransform();
    Transform& grower = GameObject::Create("Grower").GetTransform();
    std::vector<std::string> log;
    // The callbacks capture this, so the TwoStep must stay alive and in place for as long as the
    // returned sequence can run.
    Sequence Build() {
        mover.SetPosition({-300, 200, 0});
        return Tweens::CreateSequence()
            .Append(Tweens::Move(mover, {0, 0, 0}, 2.0f).SetEase(Ease::InQuint).OnComplete([this] {
                log.push_back(At("arrived"));
                grower.SetLocalScale({2, 2, 2});  // read as the next tween's start
            }))
            .Append(Tweens::Scale(grower, 50.0f, 1.0f).SetEase(Ease::Linear))
            .OnComplete([this] { log.push_back(At("done")); });
    }
};

TEST(SequenceTest, EachTweenStartsWhenThePreviousEndsAndReadsItsStartThen) {
    Engine e;
    TwoStep s;
    auto seq = s.Build();
    e.RunFrames(60);
    EXPECT_EQ(s.grower.LocalScale(), Vector3(1, 1, 1));  // not started: untouched
    EXPECT_TRUE(seq.IsPlaying());
    e.RunFrames(60);
    EXPECT_EQ(s.mover.Position(), Vector3(0, 0, 0));
    e.RunFrames(30);
    // Frame 150 is 30 frames into the 60 of the scale, so a linear ease stands halfway from 2 to
    // 50, at 26. Had the start been read when the sequence was built, it would be halfway from 1,
    // at 25.5.
    EXPECT_NEAR(s.grower.LocalScale().x, 2 + 48 * 0.5f, 1e-3f);  // from the 2 set on arrival
    e.RunFrames(30);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(s.grower.LocalScale(), Vector3(50, 50, 50));
    EXPECT_EQ(s.log, (std::vector<std::string>{"arrived@120", "done@180"}));
}

TEST(SequenceTest, CallbacksAndIntervalsRunInTheirPlaceOfTheTimeline) {
    Engine e;
    Transform& lifted = GameObject::Create("Lifted").GetTransform();
    std::vector<std::string> log;
    const Vector3 home = lifted.Position();
    auto seq = Tweens::CreateSequence()
                   .AppendCallback([&] { log.push_back(At("start")); })
                   .Append(Tweens::Move(lifted, home + Vector3{0, 500, 0}, 1.0f))
                   .AppendCallback([&] { log.push_back(At("top")); })
                   .AppendInterval(0.5f)
                   .Append(Tweens::Move(lifted, home, 1.0f).OnComplete([&] { log.push_back(At("landed")); }))
                   .AppendCallback([&] { log.push_back(At("after")); });
    // The lift ends on frame 60 and the pause lasts until frame 90, so frame 75 falls in the
    // middle of the pause.
    e.RunFrames(75);
    EXPECT_EQ(lifted.Position(), Vector3(0, 500, 0));  // waiting in the pause at the top
    // Reaches frame 105, 15 of 60 frames into the way back. With the default OutQuad a quarter of
    // the time covers 0.4375 of the distance, giving a height of 281.25.
    e.RunFrames(30);
    EXPECT_NEAR(lifted.Position().y, 500 - 500 * 0.4375f, 1e-3f);  // the way back starts from the top
    e.RunFrames(200);
    EXPECT_FALSE(seq.IsActive());
    // Both last entries carry frame 150: a tween's own OnComplete runs before the callback
    // appended after it, and that callback does not wait for another frame.
    EXPECT_EQ(log, (std::vector<std::string>{"start@1", "top@60", "landed@150", "after@150"}));
}

// The sequence handle is copied into the coroutine, but log is kept as a reference, so the
// caller's vector must outlive the task. If the first await ends as cancelled or faulted, neither
// push runs.
Task<> PlayAndWait(Sequence seq, std::vector<std::string>& log) {
    co_await seq.AwaitCompletion();
    log.push_back(At("sequence"));
    co_await engine::Delay::RealMilliseconds(300);
    log.push_back(At("hidden"));
}

TEST(SequenceTest, AwaitingTaskResumesInTheFrameTheSequenceCompletes) {
    Engine e;
    TwoStep s;
    std::vector<std::string> log;
    auto task = PlayAndWait(s.Build(), log);
    e.RunFrames(179);
    EXPECT_TRUE(log.empty());
    e.RunFrame();
    EXPECT_EQ(log, std::vector<std::string>{"sequence@180"});
    e.RunFrames(30);
    EXPECT_TRUE(task.IsCompleted());
    // 300 ms is 18 frames, counted from the resume on frame 180.
    EXPECT_EQ(log.back(), "hidden@198");  // 3 s of tweens, then 0.3 s
}

TEST(SequenceTest, AwaitingAKilledOrFailedSequenceEndsTheTaskAsCancelledOrFaulted) {
    Engine e;
    engine::LogCapture capture;
    TwoStep killed, failing;
    std::vector<std::string> log;
    auto k = killed.Build();
    auto waitKilled = PlayAndWait(k, log);
    auto f = failing.Build();
    // Appended behind the 3 s that Build() lays out, so it throws on frame 180, well within the
    // 230 frames run below.
    f.AppendCallback([] { throw std::runtime_error("grower missing"); });
    auto waitFailed = PlayAndWait(f, log);
    e.RunFrames(30);
    k.Kill();
    // Taken right after Kill(), about a quarter of the way through the move, so any later write by
    // the move would show up as a difference.
    const Vector3 stopped = killed.mover.Position();
    EXPECT_FALSE(waitKilled.IsCompleted());  // resumed in the Tweens phase
    e.RunFrames(200);
    EXPECT_TRUE(waitKilled.IsCanceled());
    EXPECT_EQ(killed.mover.Position(), stopped);  // its tweens stopped with it
    EXPECT_TRUE(waitFailed.IsFaulted());
    EXPECT_FALSE(f.IsActive());
    // This is the waiters' own vector. The failing TwoStep still records its arrival in its
    // separate log, which is not checked here.
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(capture.Contains("grower missing"));  // the awaiting task got it, not the log
}

TEST(SequenceTest, CompleteRunsTheRestInOrderWithOrWithoutCallbacks) {
    for (bool withCallbacks : {true, false}) {
        SCOPED_TRACE(withCallbacks);
        Engine e;
        TwoStep s;
        auto seq = s.Build();
        e.RunFrames(10);
        // Called on frame 10, while the first move is playing and the scale has not started, so
        // Complete has to carry both to their ends in one call.
        seq.Complete(withCallbacks);
        EXPECT_FALSE(seq.IsActive());
        EXPECT_EQ(s.mover.Position(), Vector3(0, 0, 0));
        EXPECT_EQ(s.grower.LocalScale(), Vector3(50, 50, 50));
        // The two entries are the arrival and the end. Without callbacks the grower is not set to
        // 2 on arrival either, but it still reaches 50 because the end value does not depend on
        // the start.
        EXPECT_EQ(s.log.size(), withCallbacks ? 2u : 0u);
    }
}

// A sequence that loses a target of a tween it has yet to finish, or its owner, is killed: no more
// writes, no callbacks, and its awaiters end as cancelled, however it was driven on.
enum class Lost { PlayingTweensTarget, LaterTweensTarget, Owner };
enum class Drive { Frames, Complete };

struct LostCase {
    const char* name;
    Lost lost;
    Drive drive;
};

class SequenceLosingAPart : public ::testing::TestWithParam<LostCase> {};

TEST_P(SequenceLosingAPart, EndsKilledNotCompleted) {
    const LostCase c = GetParam();
    Engine e;
    TwoStep s;
    GameObject& owner = GameObject::Create("Owner");
    bool called = false;
    auto seq = Tweens::CreateSequence(owner);
    s.mover.SetPosition({-300, 200, 0});
    seq.Append(Tweens::Move(s.mover, {0, 0, 0}, 2.0f))
        .AppendCallback([&] { called = true; })
        .Append(Tweens::Scale(s.grower, 50.0f, 1.0f))
        .OnComplete([&] { s.log.push_back("done"); });
    // A coroutine lambda keeps its captures in the lambda object and not in the coroutine frame,
    // so the lambda has to be a named local that outlives the task; calling a temporary would
    // leave seq dangling after the first suspension.
    auto wait = [&]() -> Task<> { co_await seq.AwaitCompletion(); };
    auto task = wait();
    e.RunFrames(30);
    ASSERT_TRUE(seq.IsPlaying());
    switch (c.lost) {
        case Lost::PlayingTweensTarget: engine::Object::Destroy(s.mover.GetGameObject()); break;
        case Lost::LaterTweensTarget: engine::Object::Destroy(s.grower.GetGameObject()); break;
        case Lost::Owner: engine::Object::Destroy(owner); break;
    }
    e.RunFrames(1);  // destroyed at the end of this frame
    // Read after the frame in which the destruction happens, since the mover is still tweened
    // during that frame. When the mover itself was destroyed its Transform must not be touched, so
    // an unused zero vector stands in.
    const Vector3 moverAt = c.lost == Lost::PlayingTweensTarget ? Vector3{} : s.mover.Position();
    // Complete() now meets a sequence that has already lost a part and must end it as killed,
    // instead of jumping to the end values and running the callbacks.
    if (c.drive == Drive::Complete) seq.Complete();
    e.RunFrames(1);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_TRUE(task.IsCanceled());
    // Long enough to pass the whole 3 s, so a sequence that was still running would have reached
    // its callbacks by now.
    e.RunFrames(200);
    EXPECT_FALSE(called);
    EXPECT_TRUE(s.log.empty());
    if (c.lost != Lost::PlayingTweensTarget) {
        EXPECT_EQ(s.mover.Position(), moverAt);
    }
    if (c.lost != Lost::LaterTweensTarget) {
        EXPECT_EQ(s.grower.LocalScale(), Vector3(1, 1, 1));
    }
}

INSTANTIATE_TEST_SUITE_P(
    SequenceTest, SequenceLosingAPart,
    ::testing::Values(LostCase{"playing_tweens_target", Lost::PlayingTweensTarget, Drive::Frames},
                      LostCase{"later_tweens_target", Lost::LaterTweensTarget, Drive::Frames},
                      LostCase{"owner", Lost::Owner, Drive::Frames},
                      LostCase{"playing_tweens_target_then_complete", Lost::PlayingTweensTarget, Drive::Complete},
                      LostCase{"owner_then_complete", Lost::Owner, Drive::Complete}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SequenceTest, TasksAwaitSingleTweensAndAnEndedOneGoesOnAtOnce) {
    Engine e;
    GameObject& target = GameObject::Create("Target");
    float v = 0;
    Tween t = Tweens::To(
        target, [&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f);
    long long resumed = -1;
    auto wait = [&]() -> Task<> {
        co_await t.AwaitCompletion();
        resumed = Time::FrameCount();
        co_await t.AwaitCompletion();  // ended: no wait
        co_await Tween{}.AwaitCompletion();
    };
    auto task = wait();
    e.RunFrames(40);
    EXPECT_TRUE(task.IsCompleted());
    // 0.5 s is 30 frames. The frame is recorded before the other two awaits, so it belongs to the
    // first one alone.
    EXPECT_EQ(resumed, 30);
    // A tween whose target is destroyed ends as cancelled for its waiters.
    Tween doomed = Tweens::To(
        target, [&] { return v; }, [&](float x) { v = x; }, 0.0f, 1.0f);
    auto waitDoomed = [&]() -> Task<> { co_await doomed.AwaitCompletion(); };
    auto task2 = waitDoomed();
    // Destruction waits for the end of the next frame, so it takes the second of the two frames
    // below for the waiting task to be seen as cancelled.
    engine::Object::Destroy(target);
    e.RunFrames(2);
    EXPECT_TRUE(task2.IsCanceled());
}

class Waiter : public engine::Behaviour {
public:
    long long resumedAt = -1;
    // The handle is passed by value and copied again into the condition, so the routine refers to
    // nothing of the caller's across its suspensions.
    engine::Routine WaitFor(Tween t) {
        co_await engine::WaitUntil([t] { return !t.IsActive(); });
        resumedAt = Time::FrameCount();
    }
};

TEST(SequenceTest, RoutinesWaitForATweenWithACondition) {
    Engine e;
    auto& w = GameObject::Create("Waiter").AddComponent<Waiter>();
    float v = 0;
    Tween t = Tweens::To(
        w, [&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f);
    w.StartRoutine(w.WaitFor(t));
    e.RunFrames(31);
    // Routines run before tweens: the condition sees the end in the frame after it.
    EXPECT_EQ(w.resumedAt, 31);
}

}  // namespace
