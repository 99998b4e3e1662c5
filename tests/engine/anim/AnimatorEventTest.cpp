/*
 * Checks which animation events reach the behaviours on the animator's object, in what order and
 * how often. The events clip is played at several frame steps, and the test dispatcher records
 * each method name in the EventSink that MakeFigure adds. Figures are made with playOnAwake off,
 * so only the state started by Play fires events. Long steps matter most here, because one frame
 * can then cover several events, a loop's end or a state change.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "tests/engine/anim/AnimTestSupport.h"

using engine::Animator;
using Log = std::vector<std::string>;

namespace {

class AnimEvents : public anim_test::AnimTest {};

// The events clip: Start at 0, A at 0.05, B and C at 0.1 (in that file order), End at 0.3 = its length.
const Log kOnePass = {"Start", "A", "B", "C", "End"};

// At 1/3 s the first frame covers the whole clip, so all five events fall into it and must still
// come in order. "Start" lies at 0, where the state begins, and must not be missed.
TEST_F(AnimEvents, FireOnceInTimeOrderWhateverTheFrameStep) {
    for (double step : {anim_test::kStep, 0.125, 0.25, 1.0 / 3.0}) {
        SCOPED_TRACE(step);
        // A new engine and figure for each step, so each sink starts empty.
        StartEngine(step);
        Animator& a = MakeFigure("events.controller.json", false);
        a.Play("Once");
        E().RunFrames(24);  // at least 0.375 s: well past the end
        EXPECT_EQ(Sink().received, kOnePass);
    }
}

TEST_F(AnimEvents, LoopingStateFiresEveryPassInOrderWithinOneFrame) {
    StartEngine(0.25);
    Animator& a = MakeFigure("events.controller.json", false);
    a.Play("Loop");
    // 0.75 = 0.3 + 0.3 + 0.15, and 0.15 s into the third pass everything but "End" is due. The
    // second and third frames each cross a loop end, so "End" must come before the next "Start"
    // within a frame.
    E().RunFrames(3);  // 0.75 s: two whole passes and the start of a third
    Log expected = kOnePass;
    expected.insert(expected.end(), kOnePass.begin(), kOnePass.end());
    expected.insert(expected.end(), {"Start", "A", "B", "C"});
    EXPECT_EQ(Sink().received, expected);
}

TEST_F(AnimEvents, StepThatCrossesAnExitTimeEndsThere) {
    StartEngine(0.25);
    Animator& a = MakeFigure("events.controller.json", false);
    a.Play("LoopThenOther");
    E().RunFrames(2);  // the second frame covers 0.25 to 0.5; the state is left at 0.3
    // Without the cut at 0.3, the rest of the second frame would run 0.2 s into another pass and
    // add Start, A, B and C.
    EXPECT_EQ(Sink().received, kOnePass);
    EXPECT_EQ(a.CurrentStateName(), "Other");
}

TEST_F(AnimEvents, CarryTheirArguments) {
    Animator& a = MakeFigure("events.controller.json", false);
    a.Play("Once");
    // 0.0625 s: past A at 0.05, but short of B and C at 0.1.
    E().RunFrames(4);
    // Fatal, since the index below would otherwise read past the end.
    ASSERT_GE(Sink().arguments.size(), 2u);
    const auto& arg = Sink().arguments[1];  // "A"
    EXPECT_FLOAT_EQ(arg.floatValue, 1.5f);
    EXPECT_EQ(arg.intValue, 7);
    EXPECT_EQ(arg.stringValue, "x");
}

TEST_F(AnimEvents, MethodThatSwitchesStateEndsTheEventsOfTheOldState) {
    StartEngine(0.25);
    Animator& a = MakeFigure("events.controller.json", false);
    Sink().onEvent = [&](const std::string& method) {
        // Runs inside the dispatch of "A". The frame covers 0 to 0.25, so B and C at 0.1 are
        // already due and must be dropped once the state changes. The sink records a method before
        // it calls onEvent, so "A" itself is in the list.
        if (method == "A") a.Play("Other");
    };
    a.Play("Once");
    E().RunFrames(3);
    EXPECT_EQ(Sink().received, (Log{"Start", "A"}));
    EXPECT_EQ(a.CurrentStateName(), "Other");
}

TEST_F(AnimEvents, GoOnlyToEnabledBehavioursOfTheAnimatorsObject) {
    Animator& a = MakeFigure("events.controller.json", false);
    auto& second = figure_->AddComponent<anim_test::EventSink>();
    auto& child = Part("Body").GetGameObject().AddComponent<anim_test::EventSink>();
    // A disabled receiver is passed over without stopping the event for the second one on the same
    // object; the child object is not searched.
    Sink().SetEnabled(false);
    a.Play("Once");
    E().RunFrames(24);
    EXPECT_EQ(Sink().received, Log{});
    EXPECT_EQ(second.received, kOnePass);
    EXPECT_EQ(child.received, Log{});
}

TEST_F(AnimEvents, EventWithoutReceiverIsWarnedAboutOnce) {
    Animator& a = MakeFigure("events.controller.json", false);
    Sink().SetEnabled(false);
    engine::LogCapture log;
    a.Play("Loop");
    // 1 s of a 0.3 s loop passes "Start" four times, at 0, 0.3, 0.6 and 0.9, yet gives one
    // warning.
    E().RunFrames(64);
    EXPECT_EQ(
        log.Count("animation event Start of clip \"clips/events.clip.json\" has no receiver on 'Figure'"), 1);
}

}  // namespace
