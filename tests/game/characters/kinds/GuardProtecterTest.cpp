// The protector: which of its guarded characters' events it answers, the culprit it keeps, and its
// hurt and shy times.
#include "game/characters/movement/CharacterVisual.h"
#include "tests/game/characters/kinds/GuardTestSupport.h"

namespace guards_test {
namespace {

// Puts the protector between two guarded characters, then kisses, hits or kills people by direct
// calls and reads the state he shows. His reaction happens inside those calls, so the state is
// mostly checked without running a frame. Time is run to outlast a hurt or shy routine, or to see
// which way he walks: the culprits stand at -9 and 9, so the sign of his movement tells whom he is
// after. OpenGuarding must come first, and calling it again discards the previous scene.
class GuardProtecterTest : public GuardTest {
protected:
    // The protector at 0 guarding A (at -2) and B (at 2); culprits far left and far right.
    void OpenGuarding(const char* type, nlohmann::json extra = nlohmann::json::object()) {
        nlohmann::json fields = {{"characterStat", {{"health", 10}}},
                                 {"protectedTargets", {{{"ref", "A"}}, {{"ref", "B"}}}},
                                 {"protectedType", type}};
        // The update replaces whole entries by key. A "protectedTargets" list in `extra` therefore
        // takes the place of the default A, B list and is not joined to it, while keys it leaves
        // out keep their defaults.
        fields.update(extra);
        Open({Place(Kind::Protecter, "Guard", 0, fields), Someone("A", -2), Someone("B", 2), Someone("West", -9),
              Someone("East", 9)});
        SetPlayState(GamePlayState::InGamePlay);
        Frames(1);
    }
    float X(const std::string& name) { return Position(name).x; }
};

TEST_F(GuardProtecterTest, ItsTypeChoosesWhetherDeathsKissesOrBothAreAnswered) {
    struct TypeCase {
        const char* type;
        bool answersDeath, answersKiss;
    };
    for (TypeCase c : {TypeCase{"Alive", true, false}, TypeCase{"Kiss", false, true}, TypeCase{"All", true, true}}) {
        OpenGuarding(c.type);
        Character("A").TakeKiss(&T("West"));
        EXPECT_EQ(StateOf("Guard"), c.answersKiss ? "chasing" : "idle") << c.type << " after a kiss";
        // A fresh scene keeps the kiss just given from influencing the check on the death.
        OpenGuarding(c.type);
        Kill("B", "East");
        EXPECT_EQ(StateOf("Guard"), c.answersDeath ? "chasing" : "idle") << c.type << " after a death";
    }
}

TEST_F(GuardProtecterTest, AChasingProtectorKeepsItsFirstCulprit) {
    OpenGuarding("Alive");
    Kill("A", "West");
    // He is already chasing when B dies, so this killer must be ignored. Had he switched, he would
    // be heading for positive x.
    Kill("B", "East");
    Seconds(1);
    EXPECT_EQ(StateOf("Guard"), "chasing");
    EXPECT_LT(X("Guard"), -1.5f) << "after the first killer, to the west";
}

TEST_F(GuardProtecterTest, AHurtOrShyProtectorStartsChasingAtOnce) {
    for (bool hurt : {true, false}) {
        OpenGuarding("Alive");
        if (hurt)
            Character("Guard").TakeHit(1, &T("West"));
        else
            Character("Guard").TakeKiss(&T("West"));
        // Stops the test if the starting state is wrong, since the chase seen afterwards would
        // then prove nothing about leaving it.
        ASSERT_EQ(StateOf("Guard"), hurt ? "hurt" : "shy");
        Kill("A", "West");
        EXPECT_EQ(StateOf("Guard"), "chasing") << (hurt ? "hurt" : "shy");
        // Both the hurt and the shy time last one second, so a routine left running would have
        // changed the state by now.
        Seconds(1.5);
        EXPECT_EQ(StateOf("Guard"), "chasing") << "the stopped routine does not switch back";
    }
}

TEST_F(GuardProtecterTest, ItTakesTheNewCulpritWhenHurtAfterItBeganChasing) {
    OpenGuarding("Alive");
    Kill("A", "West");
    Frames(2);
    Character("Guard").TakeHit(1, &T("West"));
    ASSERT_EQ(StateOf("Guard"), "hurt");
    // He has a culprit already, but he is hurt and not chasing, and in that state a new death
    // replaces the old culprit.
    Kill("B", "East");
    EXPECT_EQ(StateOf("Guard"), "chasing");
    // He spent two frames walking west before the hit, so the distance is measured from here and
    // not from zero.
    float before = X("Guard");
    Seconds(1);
    EXPECT_GT(X("Guard"), before + 1.0f) << "after the second killer, to the east";
}

TEST_F(GuardProtecterTest, KissedWhileHurtItCountsButStaysHurtAndHitWhileShyTheShyTimeRunsOn) {
    OpenGuarding("Alive");
    Character("Guard").TakeHit(1, &T("West"));
    Seconds(0.5);
    Character("Guard").TakeKiss(&T("West"));
    EXPECT_EQ(Tracked(TrackingValueKey::KissBoy), 1);
    // Half a second has passed and half must remain. Had the kiss restarted the hurt time, the sum
    // would be 1.5.
    EXPECT_NEAR(0.5 + SecondsIn("Guard", "hurt"), 1.0, kStep) << "the hurt time is not restarted";
    EXPECT_EQ(StateOf("Guard"), "idle");

    Character("Guard").TakeKiss(&T("West"));
    Seconds(0.5);
    Character("Guard").TakeHit(1, &T("West"));
    // Ten less the two single-point hits: the second one costs health even though he goes on
    // showing shy.
    EXPECT_EQ(Health("Guard"), 8);
    EXPECT_NEAR(0.5 + SecondsIn("Guard", "shy"), 1.0, kStep);
    EXPECT_EQ(StateOf("Guard"), "idle");
}

TEST_F(GuardProtecterTest, AChasingProtectorKissedIsCountedButNotShy) {
    OpenGuarding("Alive");
    Kill("A", "West");
    Character("Guard").TakeKiss(&T("West"));
    EXPECT_EQ(Tracked(TrackingValueKey::KissBoy), 1);
    EXPECT_EQ(StateOf("Guard"), "chasing");
}

TEST_F(GuardProtecterTest, ADeadProtectorAnswersNothing) {
    OpenGuarding("All");
    Kill("Guard", "West");
    Kill("A", "West");
    Character("B").TakeKiss(&T("East"));
    // Rules out chasing without fixing which state a dead protector shows.
    EXPECT_NE(StateOf("Guard"), "chasing");
}

TEST_F(GuardProtecterTest, GuardingASoldierByKissesNeverReacts) {
    Open({Place(Kind::Protecter, "Guard", 0, {{"protectedTargets", {{{"ref", "Soldier"}}}}, {"protectedType", "Kiss"}}),
          Place(Kind::Soldier, "Soldier", 2), Someone("Kisser", 4)});
    Frames(1);
    Character("Soldier").TakeKiss(&T("Kisser"));
    EXPECT_EQ(StateOf("Guard"), "idle");
}

TEST_F(GuardProtecterTest, ItFacesItsFirstGuardedCharacterAndMayBeginSeated) {
    for (bool seated : {false, true}) {
        // B is listed first here, the reverse of the default. Facing east therefore shows that the
        // order of the list decides, as A stands to the west.
        OpenGuarding("Alive", {{"protectedTargets", {{{"ref", "B"}}, {{"ref", "A"}}}}, {"beginSitdown", seated}});
        EXPECT_TRUE(Get<CharacterVisual>("Guard").IsFacingRight()) << "B is to the east";
        EXPECT_EQ(StateOf("Guard"), "idle");
        Frames(1);
        // Seated or not, the state is idle, so the difference shows in the animation alone, read
        // after a further frame.
        EXPECT_EQ(Anim("Guard"), seated ? "Sitdown" : "Idle");
    }
}

TEST_F(GuardProtecterTest, DisabledItLeavesItsGuardedCharactersEventsAndEnabledItListensAgain) {
    OpenGuarding("All");
    auto& guard = Get<CharacterHuman_Protecter>("Guard");
    guard.SetEnabled(false);
    // The type is "All", so a listening protector would answer this kiss as well as the death that
    // follows.
    Character("A").TakeKiss(&T("West"));
    Kill("A", "West");
    EXPECT_EQ(StateOf("Guard"), "idle");
    guard.SetEnabled(true);
    // A is already dead, so the renewed listening is tried on B.
    Kill("B", "East");
    EXPECT_EQ(StateOf("Guard"), "chasing");
}

}  // namespace
}  // namespace guards_test
