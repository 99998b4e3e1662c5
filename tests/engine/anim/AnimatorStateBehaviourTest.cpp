/*
 * Checks the order of enter and exit calls around state switches, and that animators don't share
 * behaviour instances. StateLogBehaviour writes the calls to the global StateLog, which SetUp
 * clears before each test.
 */
#include <gtest/gtest.h>

#include "tests/engine/anim/AnimTestSupport.h"

using anim_test::StateLog;
using engine::Animator;
using Log = std::vector<std::string>;

namespace {

class AnimStateBehaviours : public anim_test::AnimTest {};

TEST_F(AnimStateBehaviours, OldStateIsLeftBeforeTheNewIsEntered) {
    Animator& a = MakeFigure("character.controller.json");
    a.CrossFade("Hit", 0);
    E().RunFrames(32);  // the hit clip ends and returns to idle
    EXPECT_EQ(StateLog, (Log{"enter:Idle", "exit:Idle", "enter:Hit", "exit:Hit", "enter:Idle"}));
}

TEST_F(AnimStateBehaviours, SwitchAskedForInsideAnEnterCallWaitsForTheSwitchToComplete) {
    Animator& a = MakeFigure("character.controller.json");
    StateLog.clear();
    // No frame runs in between: the switch back to "Idle", asked for by BackToIdle, is finished
    // before this call returns.
    a.CrossFade("Redirect", 0);
    // Each state is left once, after it was entered.
    EXPECT_EQ(StateLog, (Log{"exit:Idle", "enter:Redirect", "exit:Redirect", "enter:Idle"}));
    EXPECT_EQ(a.CurrentStateName(), "Idle");
}

TEST_F(AnimStateBehaviours, EachAnimatorHasItsOwnInstances) {
    static int created = 0;
    // The counter is static so that the lambda needs no capture, and is reset in case the test is
    // repeated in one process.
    created = 0;
    // Replaces the factory that SetUp registered under this name; the next SetUp registers the
    // plain one again.
    engine::StateBehaviourRegistry::Register("AnimTestStateLog", [] {
        ++created;
        return std::make_unique<anim_test::StateLogBehaviour>();
    });
    MakeFigure("character.controller.json");
    MakeFigure("character.controller.json");
    EXPECT_EQ(created, 2 * 5);  // five states carry it, per animator
}

}  // namespace
