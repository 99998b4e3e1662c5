// The girl's chase of her first kisser and the hurt times of the girl, the soldier and the white
// dog, counted on the fixed clock.
#include "tests/game/characters/kinds/GuardTestSupport.h"

namespace guards_test {
namespace {

// Measures how long the hurt state lasts and what a character goes back to afterwards. SecondsIn
// does the measuring by running frames until the state changes, so it also moves the scene on to
// the moment the hurt time ends. Kissers stand on opposite sides, which lets the direction of
// movement show who is being chased or followed. Health is set to 10 where a character must
// survive its hits, and to 1 where the first hit must kill.
class GuardRoutinesTest : public GuardTest {
protected:
    // The girl in the middle, one kisser on each side, the game in play so that chasing moves.
    void OpenGirl() {
        Open({Place(Kind::Girl, "Girl", 0, {{"characterStat", {{"health", 10}}}}), Someone("Left", -8), Someone("Right", 8)});
        SetPlayState(GamePlayState::InGamePlay);
        Frames(1);
    }
    float X(const std::string& name) { return Position(name).x; }
};

TEST_F(GuardRoutinesTest, TheGirlChasesHerFirstKisserAndCountsEveryKiss) {
    OpenGirl();
    Character("Girl").TakeKiss(&T("Left"));
    // This kiss raises the count to two but must not change her target, so she still ends up on
    // the left.
    Character("Girl").TakeKiss(&T("Right"));
    EXPECT_EQ(Tracked(TrackingValueKey::KissGirl), 2);
    Seconds(1);
    EXPECT_EQ(StateOf("Girl"), "chasing");
    EXPECT_LT(X("Girl"), -1.0f) << "she runs at the first kisser";
}

TEST_F(GuardRoutinesTest, AChasingGirlHitOnceIsHurtTwoSecondsThenChasesTheSameTarget) {
    OpenGirl();
    Character("Girl").TakeKiss(&T("Right"));
    Seconds(0.5);
    // The hit comes from the left while she chases to the right. If the hitter became her target,
    // the last check would see her turn round.
    Character("Girl").TakeHit(1, &T("Left"));
    EXPECT_EQ(Anim("Girl"), "HitDmg");
    EXPECT_NEAR(SecondsIn("Girl", "hurt"), 2.0, kStep);
    EXPECT_EQ(StateOf("Girl"), "chasing");
    float before = X("Girl");
    Seconds(0.5);
    EXPECT_GT(X("Girl"), before) << "still after the right-hand kisser";
}

TEST_F(GuardRoutinesTest, AKissDuringTheHurtTimeEndsItAndSetsTheGirlOnTheNewKisser) {
    OpenGirl();
    Character("Girl").TakeKiss(&T("Right"));
    Seconds(0.25);
    Character("Girl").TakeHit(1, &T("Right"));
    Seconds(0.5);
    // She was hit at 0.25 s and is kissed at 0.75 s. The stopped hurt time would have ended at
    // 2.25 s, and the checks after the wait fall at 2.75 s.
    Character("Girl").TakeKiss(&T("Left"));
    EXPECT_EQ(StateOf("Girl"), "chasing");
    float before = X("Girl");
    Seconds(2);  // past the end the stopped hurt time would have had
    EXPECT_EQ(StateOf("Girl"), "chasing");
    EXPECT_LT(X("Girl"), before - 1.0f) << "now after the left-hand kisser";
}

TEST_F(GuardRoutinesTest, TheWhiteDogKissedDuringItsHurtTimeFollowsTheNewKisserAtOnce) {
    Open({Place(Kind::WhiteDog, "Dog", 0, {{"characterStat", {{"health", 10}}}}), Someone("Left", -8), Someone("Right", 8)});
    Frames(1);
    Character("Dog").TakeKiss(&T("Right"));
    // The first kiss has already reported 1. Clearing it by hand means the 1 read below must come
    // from the second kiss.
    GameEndingManager::Instance->SendMessageToSystem(TrackingValueKey::WhiteDogFollow, 0, QuestValueUpdateType::SetToMessageValue);
    Character("Dog").TakeHit(1, &T("Right"));
    Seconds(0.5);
    Character("Dog").TakeKiss(&T("Left"));
    EXPECT_EQ(StateOf("Dog"), "following");
    EXPECT_EQ(Tracked(TrackingValueKey::WhiteDogFollow), 1);
    float before = X("Dog");
    // Half of the two-second hurt time was used up before the kiss, so this wait goes past its old
    // end by a full second.
    Seconds(2.5);
    EXPECT_EQ(StateOf("Dog"), "following");
    EXPECT_LT(X("Dog"), before - 1.0f);
}

// Hit twice within the hurt time: hurt until the full time after the second hit, then back in the
// state from before the first.
TEST_F(GuardRoutinesTest, ASecondHitRestartsTheHurtTimeAndKeepsTheStateToReturnTo) {
    // `before` is the state shown ahead of the first hit and expected again after the hurt time.
    // `kissFirst` is what brings it about in the rows that do not start from idle.
    struct RestartCase {
        Kind kind;
        double hurtSeconds;
        bool kissFirst;
        const char* before;
    };
    for (RestartCase c : {RestartCase{Kind::Girl, 2, true, "chasing"}, RestartCase{Kind::Girl, 2, false, "idle"},
                          RestartCase{Kind::Soldier, 1, false, "idle"}, RestartCase{Kind::WhiteDog, 2, true, "following"}}) {
        Open({Place(c.kind, "Kind", 0, {{"characterStat", {{"health", 10}}}}), Someone("Other", -8)});
        SetPlayState(GamePlayState::InGamePlay);
        Frames(1);
        if (c.kissFirst) Character("Kind").TakeKiss(&T("Other"));
        ASSERT_EQ(StateOf("Kind"), c.before) << KindName(c.kind);
        Character("Kind").TakeHit(1, &T("Other"));
        Seconds(c.hurtSeconds / 2);
        // The second hit comes halfway. For the girl one second is gone and two must follow;
        // without a restart just one would remain.
        Character("Kind").TakeHit(1, &T("Other"));
        EXPECT_NEAR(SecondsIn("Kind", "hurt"), c.hurtSeconds, kStep) << KindName(c.kind);
        // The character was already hurt at the second hit. Saving the state again at that point
        // would have it return to hurt.
        EXPECT_EQ(StateOf("Kind"), c.before) << KindName(c.kind);
    }
}

TEST_F(GuardRoutinesTest, AKillingHitStartsNoHurtTime) {
    for (Kind kind : {Kind::Girl, Kind::Soldier, Kind::WhiteDog, Kind::Protecter}) {
        Open({chars_test::PlayerAt(-8), Place(kind, "Kind", 0, {{"characterStat", {{"health", 1}}}})});
        Frames(1);
        Character("Kind").TakeHit(1, &T("Player"));
        EXPECT_TRUE(Character("Kind").IsDeath()) << KindName(kind);
        // The state stays the idle it had before the hit. Death shows through IsDeath and, some
        // frames later, the Die animation.
        EXPECT_EQ(StateOf("Kind"), "idle") << KindName(kind);
        Frames(2);
        EXPECT_EQ(Anim("Kind"), "Die") << KindName(kind);
    }
}

}  // namespace
}  // namespace guards_test
