/*
 * Checks when an animator changes state by itself: on creation, when a parameter meets a
 * condition, at the end of a clip, and from any state. Parameters are set by the test or by a
 * FrameProbe, and the switch is then looked for after a frame has run, since setting a value does
 * not switch by itself. Most tests use the character fixture; the condition modes are tested on
 * small controllers written to a temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/core/Debug.h"
#include "tests/engine/anim/AnimTestSupport.h"

using anim_test::StateLog;
using engine::Animator;
using Log = std::vector<std::string>;

namespace {

class AnimTransitions : public anim_test::AnimTest {};

// Runs a callback in the every-frame and late-frame calls, to see where the animator's update falls.
class FrameProbe : public engine::Behaviour {
public:
    // Either may be left empty; the probe then skips that call.
    std::function<void()> onUpdate, onLateUpdate;

protected:
    void Update() override {
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        if (onLateUpdate) onLateUpdate();
    }
};

TEST_F(AnimTransitions, DefaultStateIsEnteredOnCreation) {
    Animator& a = MakeFigure("character.controller.json");
    EXPECT_EQ(a.CurrentStateName(), "Idle");
    EXPECT_EQ(StateLog, (Log{"enter:Idle"}));
    EXPECT_EQ(a.GetInteger("State"), 0);
}

TEST_F(AnimTransitions, WithoutPlayOnAwakeNothingPlaysUntilPlay) {
    // With playOnAwake off the controller is in place but no state is entered, so the name stays
    // empty and no enter call is logged.
    Animator& a = MakeFigure("character.controller.json", false);
    E().RunFrames(3);
    EXPECT_EQ(a.CurrentStateName(), "");
    EXPECT_EQ(StateLog, Log{});
    a.Play("Walk");
    EXPECT_EQ(a.CurrentStateName(), "Walk");
}

TEST_F(AnimTransitions, ParameterSwitchesInTheAnimationPhaseOfTheSameFrame) {
    Animator& a = MakeFigure("character.controller.json");
    auto& probe = figure_->AddComponent<FrameProbe>();
    std::string seenInUpdate, seenInLateUpdate;
    probe.onUpdate = [&] {
        a.SetInteger("State", 1);
        seenInUpdate = a.CurrentStateName();
    };
    probe.onLateUpdate = [&] { seenInLateUpdate = a.CurrentStateName(); };
    // Within one frame the order is Update, the animator, LateUpdate: a value set in Update is
    // acted on before LateUpdate sees the state.
    E().RunFrame();
    EXPECT_EQ(seenInUpdate, "Idle");  // a new value waits for the animator's update
    EXPECT_EQ(seenInLateUpdate, "Walk");
    EXPECT_EQ(a.GetInteger("State"), 1);

    probe.onUpdate = [&] { a.SetInteger("State", 0); };
    E().RunFrame();
    EXPECT_EQ(a.CurrentStateName(), "Idle");
    EXPECT_EQ(StateLog, (Log{"enter:Idle", "exit:Idle", "enter:Walk", "exit:Walk", "enter:Idle"}));
}

TEST_F(AnimTransitions, ActionReturnsAtTheEndOfItsClipByTheParameter) {
    struct Case {
        int state;
        const char* returnsTo;
    } cases[] = {{0, "Idle"}, {1, "Walk"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.returnsTo);
        StartEngine(anim_test::kStep);
        Animator& a = MakeFigure("character.controller.json");
        a.SetInteger("State", c.state);
        // Lets the parameter take effect first, so that "Hit" is started from "Walk" in the second
        // case.
        E().RunFrame();
        a.CrossFade("Hit", 0);
        // The hit clip lasts 0.5 s: 32 frames of 1/64 s.
        E().RunFrames(31);
        EXPECT_EQ(a.CurrentStateName(), "Hit");
        // One frame short of the end. "Hit" is not cut short although the parameter for the return
        // has held all along.
        EXPECT_FLOAT_EQ(a.NormalizedTime(), 31.0f / 32.0f);
        E().RunFrame();
        EXPECT_EQ(a.CurrentStateName(), c.returnsTo);
        // The 32nd frame ends exactly on the exit time, so the next state starts at 0 with no time
        // carried over.
        EXPECT_FLOAT_EQ(a.NormalizedTime(), 0.0f);
    }
}

TEST_F(AnimTransitions, NonLoopingStateWithoutAReadyTransitionHoldsItsEnd) {
    Animator& a = MakeFigure("character.controller.json");
    a.SetInteger("State", 5);  // neither exit transition of "Hit" holds
    a.CrossFade("Hit", 0);
    E().RunFrames(64);
    EXPECT_EQ(a.CurrentStateName(), "Hit");
    // 1 s of a 0.5 s clip: the time goes on counting past 1 while the pose stays on the last key.
    EXPECT_FLOAT_EQ(a.NormalizedTime(), 2.0f);
    EXPECT_NEAR(Part("Body/Arm").LocalEulerAngles().z, 0.0f, 1e-3f);  // the clip's last key
    // Past its exit time, the transition goes as soon as its condition holds.
    a.SetInteger("State", 1);
    E().RunFrame();
    EXPECT_EQ(a.CurrentStateName(), "Walk");
}

TEST_F(AnimTransitions, AnyStateTransitionEntersOnceAndNeverRestartsItsTarget) {
    Animator& a = MakeFigure("character.controller.json");
    a.SetInteger("State", 1);
    E().RunFrame();
    StateLog.clear();
    a.SetInteger("Dead", 1);
    // "Dead" stays 1, so the condition holds in each of these frames; if the target could be
    // re-entered, the log would show more "Die" entries.
    E().RunFrames(10);
    EXPECT_EQ(a.CurrentStateName(), "Die");
    EXPECT_EQ(StateLog, (Log{"exit:Walk", "enter:Die"}));
}

// The controller compares P with 5, and the values lie on 5 or beside it to show that "greater"
// and "less" exclude equality. -7 checks that the comparison is signed.
TEST_F(AnimTransitions, ConditionModes) {
    struct Case {
        const char* mode;
        int value;
        bool switches;
    } cases[] = {
        {"equals", 5, true},    {"equals", 4, false}, {"notEqual", 4, true},
        {"notEqual", 5, false}, {"greater", 6, true}, {"greater", 5, false},
        {"less", 4, true},      {"less", 5, false},   {"less", -7, true},
    };
    // The process id keeps test processes that run at the same time out of each other's files.
    auto dir = std::filesystem::temp_directory_path() / ("anim-modes-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "clips");
    std::filesystem::copy_file(std::string(TEST_FIXTURES) + "/anim/clips/idle.clip.json",
                               dir / "clips/idle.clip.json",
                               std::filesystem::copy_options::overwrite_existing);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.value));
        // The file is rewritten under the same name for each case and closed at the end of this
        // statement. It names no default state, so the animator starts in the first one, "From".
        std::ofstream(dir / "modes.json") << R"({"parameters": {"P": 0}, "states": [
            {"name": "From", "clip": "clips/idle.clip.json"}, {"name": "To", "clip": "clips/idle.clip.json"}],
            "transitions": [{"from": "From", "to": "To",
              "conditions": [{"parameter": "P", "mode": ")"
                                          << c.mode << R"(", "value": 5}]}]})";
        // Needed per case, so that the new content of modes.json is what gets loaded.
        StartEngine(anim_test::kStep, dir.string());
        auto& g = engine::GameObject::Create("G");
        // Inactive until the controller is set, as in MakeFigure, because the animator starts up
        // when its object becomes active.
        g.SetActive(false);
        auto& a = g.AddComponent<Animator>();
        a.controller = "modes.json";
        g.SetActive(true);
        a.SetInteger("P", c.value);
        // The transition has no exit time, so one frame is enough for it to go if its condition
        // holds.
        E().RunFrame();
        EXPECT_EQ(a.CurrentStateName(), c.switches ? "To" : "From");
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
