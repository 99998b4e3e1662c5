/*
 * Checks tasks against the engine's frame clock: which clock a delay follows, how cancellation and
 * failure end a task, and how work from other threads reaches the main one. Unlike a routine, a
 * task starts running when its coroutine is called and goes on until its first real suspension,
 * with no behaviour to own it. Later steps come from RunFrame, at 1/60 s per frame, or straight
 * from a cancelled token. The queue tests rely on posted work staying untouched until a frame
 * begins.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routine/Delay.h"
#include "engine/routine/MainThreadQueue.h"
#include "engine/routine/Task.h"

using engine::Delay;
using engine::Engine;
using engine::Task;

namespace {

enum class Clock { Game, Unscaled, RealMs };

// Returns the frame in which the delay ended, so the task's result is itself the measurement. The
// default token is one that nothing here cancels.
Task<long long> DelayThenFrame(Clock clock, double amount, engine::CancellationToken token = {}) {
    switch (clock) {
        case Clock::Game: co_await Delay::GameSeconds(amount, token); break;
        case Clock::Unscaled: co_await Delay::UnscaledSeconds(amount, token); break;
        case Clock::RealMs: co_await Delay::RealMilliseconds(amount, token); break;
    }
    co_return engine::Time::FrameCount();
}

struct DelayCase {
    const char* name;
    Clock clock;
    double amount;
    float timeScale;
    long long expectedFrame;  // -1: still waiting after 300 frames
};

class TaskDelays : public ::testing::TestWithParam<DelayCase> {};

TEST_P(TaskDelays, ResumeOnTheirOwnClock) {
    const DelayCase& c = GetParam();
    Engine e;
    engine::Time::SetTimeScale(c.timeScale);
    auto task = DelayThenFrame(c.clock, c.amount);
    EXPECT_FALSE(task.IsCompleted());
    // Five seconds at 1/60 s per frame, while the longest finite case needs 60 frames.
    e.RunFrames(300);
    if (c.expectedFrame < 0) {
        EXPECT_FALSE(task.IsCompleted());
    } else {
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.Result(), c.expectedFrame);
    }
}

// Only the game clock follows the time scale: 0.5 unscaled seconds at double speed is still 30
// frames, not 15, and 250 real milliseconds are 15 frames.
INSTANTIATE_TEST_SUITE_P(Kinds, TaskDelays,
                         ::testing::Values(DelayCase{"game_one_second", Clock::Game, 1.0, 1.0f, 60},
                                           DelayCase{"game_frozen", Clock::Game, 1.0, 0.0f, -1},
                                           DelayCase{"unscaled_ignores_scale", Clock::Unscaled, 1.0, 0.0f, 60},
                                           DelayCase{"unscaled_at_double_speed", Clock::Unscaled, 0.5, 2.0f, 30},
                                           DelayCase{"real_ms", Clock::RealMs, 250, 1.0f, 15},
                                           DelayCase{"real_ms_ignores_scale", Clock::RealMs, 500, 0.0f, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TaskTest, AwaitingATaskResumesInTheFrameItCompletes) {
    Engine e;
    long long resumedAt = -1;
    // The captures live in the lambda object and not in the coroutine frame, so the lambda is kept
    // in a named variable that lasts through the run.
    auto outer = [&]() -> Task<> {
        long long innerFrame = co_await DelayThenFrame(Clock::Game, 0.5);
        resumedAt = engine::Time::FrameCount();
        // Equal frames show that the awaiting task goes on in the frame where the inner one ends,
        // without losing a frame per level of nesting.
        EXPECT_EQ(innerFrame, resumedAt);
    };
    auto t = outer();
    e.RunFrames(40);
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(resumedAt, 30);
}

TEST(TaskTest, CancelledDelayEndsTheTaskAsCancelled) {
    Engine e;
    engine::CancellationTokenSource source;
    auto t = DelayThenFrame(Clock::Game, 10.0, source.Token());
    e.RunFrames(5);
    source.Cancel();
    // No frame runs between the cancel and this check: cancelling ends the waiting task at once.
    EXPECT_TRUE(t.IsCanceled());
    EXPECT_FALSE(t.IsFaulted());
    // Asking a cancelled task for its result throws the cancellation to the caller instead of
    // returning a value.
    EXPECT_THROW(t.Result(), engine::OperationCanceled);
    // Already cancelled before the await: ends at once.
    auto t2 = DelayThenFrame(Clock::RealMs, 10, source.Token());
    EXPECT_TRUE(t2.IsCanceled());
}

TEST(TaskTest, TokenOfAnObjectFiresWhenTheObjectIsDestroyed) {
    Engine e;
    auto& g = engine::GameObject::Create("Owner");
    auto t = DelayThenFrame(Clock::Unscaled, 100.0, engine::CancellationTokenOnDestroy(g));
    e.RunFrames(3);
    EXPECT_FALSE(t.IsCompleted());
    engine::Object::Destroy(g);
    EXPECT_FALSE(t.IsCompleted());  // destruction is at the end of the frame
    e.RunFrame();
    EXPECT_TRUE(t.IsCanceled());
}

TEST(TaskTest, ForgottenFailureIsLoggedAndCancellationIsNot) {
    Engine e;
    engine::LogCapture log;
    auto failing = []() -> Task<> {
        co_await Delay::NextFrame();
        throw std::runtime_error("service refused");
    };
    // With the handle given up, nobody can ask this task for its error, so the log is the only
    // place where it shows.
    failing().Forget();
    engine::CancellationTokenSource source;
    DelayThenFrame(Clock::Game, 5, source.Token()).Forget();
    source.Cancel();
    e.RunFrames(2);
    EXPECT_EQ(log.Count("service refused"), 1);
    // Would be 2 if the cancelled task were reported as a failure as well.
    EXPECT_EQ(log.Count("Task failed"), 1);
}

TEST(TaskTest, MainThreadQueueRunsPostsFromAnotherThreadInArrivalOrder) {
    Engine e;
    std::vector<int> seen;
    std::thread worker([&] {
        // The index is captured by value because the loop has moved on, or ended, by the time the
        // post runs.
        for (int i = 0; i < 100; ++i) e.Queue().Post([&seen, i] { seen.push_back(i); });
    });
    worker.join();
    EXPECT_TRUE(seen.empty());  // nothing runs until the frame starts
    e.RunFrame();
    ASSERT_EQ(seen.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[static_cast<size_t>(i)], i);
}

// Each run posts itself again. Draining until the queue is empty would never finish, so a drain
// takes only what was there when it began: one run per frame, 3 in 3 frames.
TEST(TaskTest, WorkPostedWhileDrainingWaitsForTheNextFrame) {
    Engine e;
    int runs = 0;
    std::function<void()> again = [&] {
        ++runs;
        e.Queue().Post(again);
    };
    e.Queue().Post(again);
    e.RunFrames(3);
    EXPECT_EQ(runs, 3);
}

TEST(TaskTest, SwitchToMainThreadContinuesAtOnceOnMainAndNextFrameFromElsewhere) {
    Engine e;
    bool onMain = false;
    auto direct = [&]() -> Task<> {
        co_await engine::SwitchToMainThread{};
        onMain = e.Queue().IsMainThread();
    };
    auto t = direct();
    // No frame has run yet: on the main thread the switch doesn't suspend, so the task finishes
    // inside the call.
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_TRUE(onMain);

    std::atomic<bool> resumedOnMain{false};
    std::atomic<bool> done{false};
    auto fromWorker = [&]() -> Task<> {
        co_await engine::SwitchToMainThread{};
        resumedOnMain = e.Queue().IsMainThread();
        done = true;
    };
    // Start the task on a worker thread: its continuation must be queued for the main thread.
    Task<> started;
    std::thread worker([&] { started = fromWorker(); });
    worker.join();
    // The worker has ended, yet the rest of the task has not run: it waits in the queue for the
    // next frame.
    EXPECT_FALSE(done);
    e.RunFrame();
    EXPECT_TRUE(done);
    EXPECT_TRUE(resumedOnMain);
}

TEST(TaskTest, PendingTasksAreReleasedWhenTheEngineStops) {
    std::weak_ptr<int> probe;
    {
        Engine e;
        auto holder = [](std::shared_ptr<int> keep) -> Task<> {
            co_await Delay::GameSeconds(1000);
            (void)keep;
        };
        auto p = std::make_shared<int>(7);
        probe = p;
        // Moving the pointer in leaves the coroutine frame as the sole owner of the value, so the
        // weak pointer expires exactly when that frame is destroyed.
        holder(std::move(p)).Forget();
        e.RunFrames(2);
        // A forgotten task stays alive while it waits, even though no handle refers to it.
        EXPECT_FALSE(probe.expired());
    }
    EXPECT_TRUE(probe.expired());
}

}  // namespace
