// The scheduler's list of waiting routines: resumed in the order they began waiting, however many
// wait, leave or are stopped in between, and a routine stopped by another one in the same pass
// never runs again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/Waits.h"

using engine::Engine;
using engine::GameObject;
using engine::Routine;
using engine::RoutineHandle;

namespace {

struct Host : engine::Behaviour {};

// Writes its name each frame, `frames` times.
Routine Ticker(std::vector<std::string>& log, std::string name, int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await engine::WaitNextFrame{};
        log.push_back(name);
    }
}

TEST(RoutineParkingTest, WaitingRoutinesResumeInTheOrderTheyBeganWaiting) {
    Engine e;
    Host& h = GameObject::Create("Host").AddComponent<Host>();
    std::vector<std::string> log;
    // Lives of different lengths, so routines leave the list between others that stay.
    h.StartRoutine(Ticker(log, "a", 3));
    h.StartRoutine(Ticker(log, "b", 1));
    RoutineHandle c = h.StartRoutine(Ticker(log, "c", 5));
    h.StartRoutine(Ticker(log, "d", 2));
    e.RunFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "d"}));
    log.clear();
    h.StopRoutine(c);
    h.StartRoutine(Ticker(log, "e", 2));
    e.RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "d", "e", "a", "e"}));
    log.clear();
    e.RunFrames(2);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(e.Routines().RunningCount(), 0u);
}

TEST(RoutineParkingTest, ARoutineStoppedByAnEarlierOneInTheSamePassDoesNotRun) {
    Engine e;
    Host& h = GameObject::Create("Host").AddComponent<Host>();
    std::vector<std::string> log;
    RoutineHandle victim;
    auto stopper = [&]() -> Routine {
        co_await engine::WaitNextFrame{};
        h.StopRoutine(victim);
        log.push_back("stopper");
    };
    h.StartRoutine(stopper());
    victim = h.StartRoutine(Ticker(log, "victim", 3));
    e.RunFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"stopper"}));
    EXPECT_FALSE(e.Routines().IsRunning(victim));
}

// A wait condition may start routines while the waiting list is being walked: they wait from
// then on in the order they began, and the walk goes on over the list as it was.
TEST(RoutineParkingTest, RoutinesStartedByAWaitConditionQueueBehindTheWaitingOnes) {
    Engine e;
    Host& h = GameObject::Create("Host").AddComponent<Host>();
    std::vector<std::string> log;
    int started = 0;
    auto gate = [&]() -> Routine {
        co_await engine::WaitUntil([&] {
            // Many at once, so the list would have to grow while it is walked.
            for (int i = 0; i < 64; ++i) h.StartRoutine(Ticker(log, "new" + std::to_string(started++), 1));
            return true;
        });
        log.push_back("gate");
    };
    h.StartRoutine(gate());
    h.StartRoutine(Ticker(log, "old", 2));
    e.RunFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"gate", "old"}));
    log.clear();
    e.RunFrame();
    // The new ones began waiting during the walk, "old" only when it was resumed after it.
    ASSERT_EQ(log.size(), 65u);
    EXPECT_EQ(log.front(), "new0");
    EXPECT_EQ(log[63], "new63");
    EXPECT_EQ(log.back(), "old");
    EXPECT_EQ(e.Routines().RunningCount(), 0u);
}

TEST(RoutineParkingTest, ManyRoutinesComingAndGoingKeepTheirOrder) {
    Engine e;
    Host& h = GameObject::Create("Host").AddComponent<Host>();
    std::vector<std::string> log;
    constexpr int kRoutines = 200;
    for (int i = 0; i < kRoutines; ++i) h.StartRoutine(Ticker(log, std::to_string(i), 1 + i % 7));
    for (int frame = 1; frame <= 7; ++frame) {
        log.clear();
        e.RunFrame();
        std::vector<std::string> want;
        for (int i = 0; i < kRoutines; ++i)
            if (1 + i % 7 >= frame) want.push_back(std::to_string(i));
        ASSERT_EQ(log, want) << "frame " << frame;
    }
    EXPECT_EQ(e.Routines().RunningCount(), 0u);
}

}  // namespace
