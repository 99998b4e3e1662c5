/*
 * Checks how routines are started, resumed and ended by running an engine for a set number of
 * frames and looking at what each routine recorded. Calling a coroutine only creates it;
 * StartRoutine runs its body up to the first wait, and later steps run inside RunFrame. Time
 * starts at frame 0 and moves 1/60 s per frame, so a wait has an exact frame at which it must end.
 * Recorders are passed or captured by reference and therefore have to stay alive for as long as
 * the routine can still run.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/Waits.h"

using engine::Engine;
using engine::GameObject;
using engine::Routine;

namespace {

// Adds no behaviour of its own: a routine needs a behaviour to own it, and this is the smallest
// one.
struct Host : engine::Behaviour {};

Host& MakeHost(const char* name = "Host") { return GameObject::Create(name).AddComponent<Host>(); }

// Records the frame at which a routine passes each of its marks.
struct Marks {
    std::vector<long long> frames;
    // Takes the frame number at the moment of the call, so the gap between two marks is the length
    // of a wait in frames.
    void Mark() { frames.push_back(engine::Time::FrameCount()); }
};

// The wait is taken by value, so each routine awaits its own copy even when callers pass the same
// object.
Routine WaitThenMark(Marks& m, engine::WaitSeconds wait) {
    m.Mark();
    co_await wait;
    m.Mark();
}

Routine RealWaitThenMark(Marks& m, float seconds) {
    m.Mark();
    co_await engine::WaitRealSeconds(seconds);
    m.Mark();
}

struct TimingCase {
    const char* name;
    float seconds;
    float timeScale;
    bool realTime;
    // A negative value stands for a routine that must still be waiting when the run is over.
    long long expectedResumeFrame;  // started at frame 0, before the first frame
};

class RoutineTiming : public ::testing::TestWithParam<TimingCase> {};

// The first mark falls inside StartRoutine and the second after the wait, so the number of marks
// tells whether the routine resumed, and the second mark tells when.
TEST_P(RoutineTiming, ResumesAtTheFirstFrameItsClockHasPassed) {
    const TimingCase& c = GetParam();
    Engine e;
    engine::Time::SetTimeScale(c.timeScale);
    Marks m;
    Host& h = MakeHost();
    h.StartRoutine(c.realTime ? RealWaitThenMark(m, c.seconds) : WaitThenMark(m, engine::WaitSeconds(c.seconds)));
    ASSERT_EQ(m.frames.size(), 1u);  // first step ran inside the start call
    // Far beyond the longest finite case, 120 frames, so a single mark means the wait really is
    // stuck and not just slow.
    e.RunFrames(400);
    if (c.expectedResumeFrame < 0) {
        EXPECT_EQ(m.frames.size(), 1u);
    } else {
        ASSERT_EQ(m.frames.size(), 2u);
        EXPECT_EQ(m.frames[1], c.expectedResumeFrame);
    }
}

// At time scale 0.5 a frame adds only 1/120 s of game time, so 0.5 s takes 60 frames; at scale 0
// game time stands still while real time still gets there in 30. A wait of zero still costs one
// frame.
INSTANTIATE_TEST_SUITE_P(
    Waits, RoutineTiming,
    ::testing::Values(TimingCase{"game_half_second", 0.5f, 1.0f, false, 30},
                      TimingCase{"game_zero_is_next_frame", 0.0f, 1.0f, false, 1},
                      TimingCase{"game_one_frame", 1.0f / 60.0f, 1.0f, false, 1},
                      TimingCase{"game_two_seconds", 2.0f, 1.0f, false, 120},
                      TimingCase{"game_at_half_speed", 0.5f, 0.5f, false, 60},
                      TimingCase{"game_frozen_at_scale_zero", 0.5f, 0.0f, false, -1},
                      TimingCase{"real_half_second", 0.5f, 1.0f, true, 30},
                      TimingCase{"real_runs_at_scale_zero", 0.5f, 0.0f, true, 30}),
    [](const auto& info) { return std::string(info.param.name); });

// Counts its first step within the start call, so after n full frames the count is n + 1.
Routine Counter(int& steps) {
    while (true) {
        ++steps;
        co_await engine::WaitNextFrame{};
    }
}

// The wait object must hold only a duration, not a start time: 0.25 s is 15 frames, giving frame
// 15 for the first routine and 6 + 15 = 21 for the second.
TEST(RoutineTest, SharedWaitObjectServesManyRoutines) {
    Engine e;
    const engine::WaitSeconds shared(0.25f);
    Marks a, b;
    Host& h = MakeHost();
    h.StartRoutine(WaitThenMark(a, shared));
    e.RunFrames(6);
    h.StartRoutine(WaitThenMark(b, shared));  // starts at frame 6: resumes 15 frames later
    e.RunFrames(60);
    EXPECT_EQ(a.frames[1], 15);
    EXPECT_EQ(b.frames[1], 21);
}

// If rounding made each 3-frame wait end one frame late, the loop would need 4800 frames and leave
// no mark within the 4000 run here.
TEST(RoutineTest, SixtyTenthsOfASecondAddUpWithoutDrift) {
    Engine e;
    Marks m;
    auto loop = [](Marks& marks) -> Routine {
        const engine::WaitSeconds tick(0.05f);
        for (int i = 0; i < 1200; ++i) co_await tick;
        marks.Mark();
    };
    MakeHost().StartRoutine(loop(m));
    e.RunFrames(4000);
    ASSERT_EQ(m.frames.size(), 1u);
    EXPECT_EQ(m.frames[0], 3600);  // 1200 x 0.05 s = 60 s = 3600 frames of 1/60 s
}

Routine Inner(std::vector<std::string>& log) {
    log.push_back("inner start");
    co_await engine::WaitSeconds(0.1f);
    log.push_back("inner end");
}

Routine Outer(std::vector<std::string>& log) {
    log.push_back("outer start");
    // The inner routine's first step runs at once, in the same call; the outer one goes on in the
    // frame where the inner ends, 0.1 s or 6 frames later.
    co_await Inner(log);
    log.push_back("outer after inner @" + std::to_string(engine::Time::FrameCount()));
}

TEST(RoutineTest, NestedRoutineRunsInsideItsCallerAndResumesIt) {
    Engine e;
    std::vector<std::string> log;
    MakeHost().StartRoutine(Outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    e.RunFrames(10);
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer after inner @6"}));
}

TEST(RoutineTest, StoppingStopsNestedRoutinesToo) {
    Engine e;
    std::vector<std::string> log;
    Host& h = MakeHost();
    auto handle = h.StartRoutine(Outer(log));
    e.RunFrames(2);
    h.StopRoutine(handle);
    // Well past frame 6, where the inner routine would have written its third line had it
    // survived.
    e.RunFrames(20);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_FALSE(e.Routines().IsRunning(handle));
    h.StopRoutine(handle);  // stopping an ended routine does nothing
}

TEST(RoutineTest, DeactivationStopsRoutinesButDisablingDoesNot) {
    Engine e;
    int a = 0, b = 0;
    Host& ha = MakeHost("A");
    Host& hb = MakeHost("B");
    ha.StartRoutine(Counter(a));
    hb.StartRoutine(Counter(b));
    e.RunFrames(3);
    ha.GetGameObject().SetActive(false);
    hb.SetEnabled(false);
    e.RunFrames(3);
    // One step at the start plus three frames for a; b also ran through the three frames after it
    // was disabled, giving 1 + 6 = 7.
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 7);
    ha.GetGameObject().SetActive(true);  // a stopped routine does not come back
    e.RunFrames(2);
    EXPECT_EQ(a, 4);
}

TEST(RoutineTest, StartOnInactiveObjectFailsWithAnError) {
    Engine e;
    engine::LogCapture log;
    Host& h = MakeHost();
    h.GetGameObject().SetActive(false);
    int steps = 0;
    auto handle = h.StartRoutine(Counter(steps));
    EXPECT_FALSE(handle);
    // The refused routine did not even take its first step, which otherwise runs inside the start
    // call.
    EXPECT_EQ(steps, 0);
    EXPECT_TRUE(log.Contains("inactive", engine::LogLevel::Error));
}

TEST(RoutineTest, StopAllAndDestructionEndEveryRoutineOfTheBehaviour) {
    Engine e;
    int a = 0, b = 0;
    Host& h = MakeHost();
    h.StartRoutine(Counter(a));
    h.StartRoutine(Counter(b));
    h.StopAllRoutines();
    e.RunFrames(2);
    // Both routines took only the step made by StartRoutine; the two frames after the stop added
    // nothing.
    EXPECT_EQ(a + b, 2);
    h.StartRoutine(Counter(a));
    engine::Object::Destroy(h.GetGameObject());
    e.RunFrames(3);
    EXPECT_EQ(e.Routines().RunningCount(), 0u);
}

TEST(RoutineTest, ARoutineMayStopItselfAndEndsAtItsNextWait) {
    Engine e;
    Host& h = MakeHost();
    int after = 0;
    engine::RoutineHandle self;
    auto body = [&]() -> Routine {
        // Needed before the stop: the first step runs before StartRoutine has returned, when self
        // is still an empty handle.
        co_await engine::WaitNextFrame{};
        h.StopRoutine(self);
        ++after;  // runs: stopping takes effect at the next wait
        co_await engine::WaitNextFrame{};
        ++after;
    };
    self = h.StartRoutine(body());
    e.RunFrames(5);
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(e.Routines().IsRunning(self));
}

TEST(RoutineTest, ConditionIsTestedOncePerFrameFromTheNextFrame) {
    Engine e;
    int tests = 0;
    bool flag = true;
    Marks m;
    auto body = [&]() -> Routine {
        m.Mark();
        co_await engine::WaitUntil([&] {
            ++tests;
            return flag;
        });
        m.Mark();
    };
    MakeHost().StartRoutine(body());
    // Although the condition already holds, it isn't tested at the start, so the routine can't
    // pass the wait before frame 1.
    EXPECT_EQ(tests, 0);
    e.RunFrame();
    EXPECT_EQ(tests, 1);
    EXPECT_EQ(m.frames, (std::vector<long long>{0, 1}));
}

TEST(RoutineTest, EndOfFrameResumesInTheSameFrameAfterLateCalls) {
    Engine e;
    std::vector<std::string> log;
    struct Late : engine::Behaviour {
        std::vector<std::string>* log;
        void LateUpdate() override { log->push_back("late"); }
    };
    auto& host = GameObject::Create("H").AddComponent<Late>();
    host.log = &log;
    auto body = [&]() -> Routine {
        co_await engine::WaitNextFrame{};
        log.push_back("routine");
        co_await engine::WaitEndOfFrame{};
        log.push_back("end of frame " + std::to_string(engine::Time::FrameCount()));
    };
    host.StartRoutine(body());
    e.RunFrame();
    // The routine resumes before LateUpdate, and its end-of-frame wait is over after it, still
    // within frame 1.
    EXPECT_EQ(log, (std::vector<std::string>{"routine", "late", "end of frame 1"}));
}

TEST(RoutineTest, ExceptionInARoutineIsLoggedAndEndsIt) {
    Engine e;
    engine::LogCapture log;
    auto body = []() -> Routine {
        co_await engine::WaitNextFrame{};
        throw std::runtime_error("broken step");
    };
    MakeHost().StartRoutine(body());
    e.RunFrames(2);
    EXPECT_TRUE(log.Contains("broken step", engine::LogLevel::Error));
    EXPECT_EQ(e.Routines().RunningCount(), 0u);
}

}  // namespace
