// A task that is a member of a behaviour never goes on into it once the behaviour is destroyed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/routine/Delay.h"
#include "engine/routine/Task.h"
#include "engine/tween/Tweens.h"

using engine::Delay;
using engine::Engine;
using engine::GameObject;
using engine::Task;

namespace {

// Counts its frames going away, so a frame that is destroyed (not leaked, not destroyed twice) shows.
struct FrameProbe {
    std::shared_ptr<int> released;
    ~FrameProbe() { ++*released; }
};

enum class Wait { GameDelay, RealDelay, OwnTokenDelay, Tween, Sequence, Forever };

class Host : public engine::Behaviour {
public:
    std::vector<std::string> log;
    std::shared_ptr<int> released = std::make_shared<int>(0);
    engine::CancellationTokenSource never;

    Task<> WaitThenTouch(Wait wait, engine::Transform& moved) {
        FrameProbe probe{released};
        switch (wait) {
            case Wait::GameDelay: co_await Delay::GameSeconds(1); break;
            case Wait::RealDelay: co_await Delay::RealMilliseconds(1000); break;
            case Wait::OwnTokenDelay: co_await Delay::GameSeconds(100, engine::CancellationTokenOnDestroy(*this)); break;
            case Wait::Tween: co_await engine::Tweens::Move(moved, {5, 0, 0}, 1.0f).AwaitCompletion(); break;
            case Wait::Sequence:
                co_await engine::Tweens::CreateSequence().Append(engine::Tweens::Move(moved, {5, 0, 0}, 1.0f)).AppendInterval(1).AwaitCompletion();
                break;
            case Wait::Forever: co_await Delay::Until([] { return false; }, never.Token()); break;
        }
        log.push_back("resumed");  // into a destroyed host this would be a use after free
    }

    Task<> Outer(Wait wait, engine::Transform& moved) {
        co_await WaitThenTouch(wait, moved);
        log.push_back("outer resumed");
    }

    // The log is a parameter: the frame's copy outlives the host.
    Task<> SwitchSceneThenWait(std::shared_ptr<std::vector<std::string>> out) {
        engine::SceneManager::Current().SwitchTo(std::make_unique<engine::Scene>("Next"));
        out->push_back("ran on");  // the running step ends as it would have
        co_await Delay::NextFrame();
        out->push_back("resumed");
    }
};

bool HasErrors(const engine::LogCapture& log) {
    for (const auto& line : log.Lines())
        if (line.level == engine::LogLevel::Error) return true;
    return false;
}

struct WaitCase {
    const char* name;
    Wait wait;
};

class HostedTask : public ::testing::TestWithParam<WaitCase> {};

// The host goes while its task waits: the frame is destroyed, never resumed, and the task ends as
// cancelled; a flow of another object awaiting it goes on in the next frame with the cancellation.
TEST_P(HostedTask, HostDestroyedMidWaitDestroysTheFrame) {
    Engine e;
    engine::LogCapture errors;
    auto& moved = GameObject::Create("Moved").GetTransform();
    auto& host = GameObject::Create("Host").AddComponent<Host>();
    std::shared_ptr<int> released = host.released;
    std::vector<std::string> awaiterLog;
    auto awaitIt = [&awaiterLog](Task<> inner) -> Task<> {
        try {
            co_await inner;
            awaiterLog.push_back("completed");
        } catch (const engine::OperationCanceled&) {
            awaiterLog.push_back("cancelled");
        }
    };
    Task<> task = host.WaitThenTouch(GetParam().wait, moved);
    Task<> awaiter = awaitIt(task);
    e.RunFrames(10);
    ASSERT_FALSE(task.IsCompleted());
    engine::Object::Destroy(host.GetGameObject());
    e.RunFrames(1);  // the host goes at the end of this frame
    EXPECT_EQ(*released, 1);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_TRUE(awaiterLog.empty());  // not from inside the destruction
    e.RunFrames(1);
    EXPECT_EQ(awaiterLog, std::vector<std::string>{"cancelled"});
    e.RunFrames(120);  // the waits the frame had would all have ended by now
    EXPECT_EQ(*released, 1);
    EXPECT_FALSE(HasErrors(errors));
}

// Awaiting a hosted task of the same host: both frames go, neither resumes, each once.
TEST_P(HostedTask, NestedTasksOfOneHostGoTogether) {
    Engine e;
    auto& moved = GameObject::Create("Moved").GetTransform();
    auto& host = GameObject::Create("Host").AddComponent<Host>();
    std::shared_ptr<int> released = host.released;
    Task<> outer = host.Outer(GetParam().wait, moved);
    e.RunFrames(10);
    engine::Object::Destroy(host.GetGameObject());
    e.RunFrames(130);
    EXPECT_TRUE(outer.IsCanceled());
    EXPECT_EQ(*released, 1);
}

INSTANTIATE_TEST_SUITE_P(Routine, HostedTask,
                         ::testing::Values(WaitCase{"game_delay", Wait::GameDelay}, WaitCase{"real_delay", Wait::RealDelay},
                                           WaitCase{"delay_on_the_hosts_own_token", Wait::OwnTokenDelay},
                                           WaitCase{"tween", Wait::Tween}, WaitCase{"sequence", Wait::Sequence},
                                           WaitCase{"wait_that_never_ends", Wait::Forever}),
                         [](const auto& info) { return std::string(info.param.name); });

// The awaiting flow's own host goes in the same frame: its scheduled resumption is taken back.
TEST(HostedTaskOrder, AwaiterHostedElsewhereAndDestroyedTooIsNotResumed) {
    Engine e;
    auto& moved = GameObject::Create("Moved").GetTransform();
    auto& inner = GameObject::Create("Inner").AddComponent<Host>();
    auto& outer = GameObject::Create("Outer").AddComponent<Host>();
    std::shared_ptr<int> innerReleased = inner.released;
    struct Awaiting : engine::Behaviour {
        bool resumed = false;
        Task<> Await(Task<> t) {
            co_await t;
            resumed = true;
        }
    };
    auto& awaiting = outer.GetGameObject().AddComponent<Awaiting>();
    Task<> innerTask = inner.WaitThenTouch(Wait::GameDelay, moved);
    Task<> outerTask = awaiting.Await(innerTask);
    e.RunFrames(5);
    engine::Object::Destroy(inner.GetGameObject());  // made first, so it goes first
    engine::Object::Destroy(outer.GetGameObject());
    e.RunFrames(90);
    EXPECT_TRUE(innerTask.IsCanceled());
    EXPECT_TRUE(outerTask.IsCanceled());
    EXPECT_EQ(*innerReleased, 1);
}

// A task whose host is destroyed while it runs ends at its next co_await.
TEST(HostedTaskOrder, HostDestroyedWhileRunningStopsAtTheNextAwait) {
    Engine e;
    auto& host = GameObject::Create("Host").AddComponent<Host>();
    auto log = std::make_shared<std::vector<std::string>>();
    Task<> task = host.SwitchSceneThenWait(log);
    EXPECT_TRUE(task.IsCanceled());
    e.RunFrames(3);
    EXPECT_EQ(*log, std::vector<std::string>{"ran on"});
}

// A task that is not a member of a behaviour is not bound to any: it goes on as before.
TEST(HostedTaskOrder, FreeTasksAreNotBound) {
    Engine e;
    auto& g = GameObject::Create("Object");
    bool resumed = false;
    auto free = [&resumed](GameObject&) -> Task<> {
        co_await Delay::GameSeconds(0.5);
        resumed = true;
    };
    Task<> task = free(g);
    engine::Object::Destroy(g);
    e.RunFrames(40);
    EXPECT_TRUE(resumed);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsCanceled());
}

}  // namespace
