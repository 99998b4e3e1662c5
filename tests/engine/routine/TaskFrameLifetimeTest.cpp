// Suspended coroutine frames that go away before their wait ends must never be resumed.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Delay.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Task.h"

using engine::Delay;
using engine::Engine;
using engine::GameObject;
using engine::Routine;
using engine::Task;

namespace {

struct Host : engine::Behaviour {};

// The object's token fires during the engine's own shutdown, after the waiting frame is gone, so
// the token must no longer lead to that frame.
TEST(TaskFrameLifetime, ObjectTokenFiringAfterTheEngineStopsResumesNothing) {
    // Shared with the coroutine frame by copy, so the count can be read after the engine and the
    // frame are gone.
    auto resumed = std::make_shared<int>(0);
    {
        Engine e;
        auto& g = GameObject::Create("Owner");
        // Captures nothing and takes all it needs as parameters: those are copied into the frame,
        // while captures would live in the lambda object, which goes before the engine does.
        auto waiter = [](engine::CancellationToken token, std::shared_ptr<int> flag) -> Task<> {
            try {
                co_await Delay::GameSeconds(100, token);
            } catch (const engine::OperationCanceled&) {
            }
            // Stands after the catch, so a resumption counts whether the delay ended normally or
            // by cancellation.
            ++*flag;
        };
        waiter(engine::CancellationTokenOnDestroy(g), resumed).Forget();
        e.RunFrames(2);
        // The engine destroys the task frame, then the object, whose token fires.
    }
    EXPECT_EQ(*resumed, 0);
}

TEST(TaskFrameLifetime, SourceCancelledAfterTheEngineStopsResumesNothing) {
    // Declared outside the engine's scope so that it outlives the engine and can still be
    // cancelled afterwards.
    engine::CancellationTokenSource source;
    auto resumed = std::make_shared<int>(0);
    {
        Engine e;
        auto waiter = [](engine::CancellationToken token, std::shared_ptr<int> flag) -> Task<> {
            try {
                co_await Delay::UnscaledSeconds(100, token);
            } catch (const engine::OperationCanceled&) {
            }
            ++*flag;
        };
        waiter(source.Token(), resumed).Forget();
        e.RunFrames(2);
    }
    source.Cancel();
    EXPECT_EQ(*resumed, 0);
}

Routine DelayInRoutine(int& after) {
    co_await Delay::GameSeconds(0.1);
    ++after;
}

TEST(TaskFrameLifetime, StoppedRoutineWaitingOnADelayIsNotResumed) {
    Engine e;
    auto& host = GameObject::Create("Host").AddComponent<Host>();
    int after = 0;
    // The routine runs up to the delay inside this call, so the stop below finds it already
    // suspended; the delay would have ended after 6 of the 30 frames.
    host.StartRoutine(DelayInRoutine(after));
    host.StopAllRoutines();
    e.RunFrames(30);
    EXPECT_EQ(after, 0);
}

Task<int> LaterValue() {
    co_await Delay::GameSeconds(0.1);
    co_return 5;
}

// Holds its own task handle in the frame; the result is written only if the routine is resumed.
Routine AwaitTaskInRoutine(Task<int> task, int& got) {
    got = co_await task;
}

// Stopping the routine must not stop the task it awaits: the task still completes after 0.1 s, but
// has no one left to resume, so got stays 0.
TEST(TaskFrameLifetime, StoppedRoutineAwaitingATaskIsNotResumedWhenTheTaskEnds) {
    Engine e;
    auto& host = GameObject::Create("Host").AddComponent<Host>();
    int got = 0;
    auto task = LaterValue();
    host.StartRoutine(AwaitTaskInRoutine(task, got));
    host.StopAllRoutines();
    e.RunFrames(30);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(got, 0);
}

}  // namespace

namespace {

// On a worker this suspends, and the rest runs on the main thread during a later frame, so the
// count rises only there.
Task<> HopToMain(std::atomic<int>& arrived) {
    co_await engine::SwitchToMainThread{};
    ++arrived;
}

Task<> DoneAtOnce() { co_return; }

// Tasks begun on a worker register their frames while the main thread begins and ends its own.
TEST(TaskFrameLifetime, TasksBegunOnAWorkerWhileTheMainThreadRunsTasks) {
    Engine e;
    constexpr int kCount = 20000;
    std::atomic<int> arrived{0};
    std::atomic<bool> finished{false};
    std::thread worker([&] {
        for (int i = 0; i < kCount; ++i) HopToMain(arrived).Forget();
        finished = true;
    });
    // Keeps creating and ending frames here while the worker creates its own, and RunFrame resumes
    // the hops that have arrived so far.
    while (!finished) {
        for (int i = 0; i < 100; ++i) DoneAtOnce().Forget();
        e.RunFrame();
    }
    worker.join();
    // Hops queued after the loop's last frame are still waiting; with the worker joined no more
    // can come, so one frame brings in the rest.
    e.RunFrame();
    EXPECT_EQ(arrived.load(), kCount);
}

}  // namespace

namespace {

// As a throwing wait condition ends a routine, it ends the task waiting on it, as faulted.
TEST(TaskFrameLifetime, ThrowingUntilConditionFaultsItsTask) {
    Engine e;
    auto waiter = []() -> Task<> {
        co_await Delay::Until([]() -> bool { throw std::runtime_error("sensor gone"); });
    };
    auto t = waiter();
    e.RunFrames(3);
    // A faulted task counts as completed too, so this alone would not tell failure from success.
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_TRUE(t.IsFaulted());
}

}  // namespace
