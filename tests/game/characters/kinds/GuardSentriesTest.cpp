// The soldier's counter and obstacle, the black dog's bite back, the white dog's following as the
// ending tracker sees it.
#include "game/characters/combat/CharacterAttack.h"
#include "game/characters/kinds/CharacterHuman_Player.h"
#include "tests/game/characters/kinds/GuardTestSupport.h"

namespace guards_test {
namespace {

// Checks how the soldier and the black dog answer a hit, when they give up their obstacle, and
// what the white dog reports to the ending tracker. A counter or bite begins inside TakeHit, so
// several checks come straight after the call, with no frame between. Frames are run where
// something has to travel or be noticed: a bullet, a knockback, the end of a cooldown, or a lover
// moved next to a guard. Tracker values are read through Follow and Tracked.
class GuardSentriesTest : public GuardTest {
protected:
    CharacterHuman_Player& PlayerBody() { return Get<CharacterHuman_Player>("Player"); }
    int Follow() { return Tracked(TrackingValueKey::WhiteDogFollow); }
};

TEST_F(GuardSentriesTest, TheSoldierHitByTheHandStrikesBackAtOnceAtAnyDistance) {
    Open({chars_test::PlayerAt(-12), Place(Kind::Soldier, "Soldier", 0, {{"characterStat", {{"health", 5}}}})});
    Frames(1);
    Character("Soldier").TakeHit(1, &T("Player"));
    EXPECT_EQ(Tracked(TrackingValueKey::PlayerHit), 1);
    // No frame has run since the hit, so the counter cannot depend on a swing reaching the player.
    EXPECT_TRUE(PlayerBody().ispunched) << "the counter lands at once, twelve units away";
    EXPECT_EQ(StateOf("Soldier"), "hurt");
    Frames(2);
    EXPECT_LT(Position("Player").x, -12.0f) << "knocked back away from the soldier";
    // Two frames of the one-second hurt time have already run, so they are taken off the expected
    // remainder.
    EXPECT_NEAR(SecondsIn("Soldier", "hurt"), 1.0 - 2 * kStep, kStep);
    EXPECT_EQ(StateOf("Soldier"), "idle");
}

TEST_F(GuardSentriesTest, AKillingHitOnTheSoldierBringsNoCounterAndDropsHisObstacle) {
    Open({chars_test::PlayerAt(-3), Place(Kind::Soldier, "Soldier", 0, {{"characterStat", {{"health", 2}}}, {"barier", {{"ref", "Gate"}}}}),
          Post("Gate", 2)});
    Frames(1);
    // The damage equals his whole health. With one point more he would survive and strike back, as
    // in the test before.
    Character("Soldier").TakeHit(2, &T("Player"));
    EXPECT_TRUE(Character("Soldier").IsDeath());
    EXPECT_FALSE(PlayerBody().ispunched);
    EXPECT_FALSE(Find("Gate").ActiveSelf());
}

TEST_F(GuardSentriesTest, ABulletsShooterTakesTheSoldiersCounterFromAfar) {
    nlohmann::json shooter = Someone("Shooter", 10, {{"characterStat", {{"health", 5}}}});
    Open({shooter, Place(Kind::Soldier, "Soldier", 0, {{"characterStat", {{"health", 300}, {"damage", 2}}}})});
    Frames(1);
    auto& gun = Get<CharacterAttack>("Shooter");
    // The weapon is chosen before the attack, as the attack must fire a bullet and not swing a
    // hand.
    gun.SetAttackType(WeaponType::Gun);
    gun.Attack();  // faces left, toward the soldier
    int frames = 0;
    // Ends on the frame in which the bullet lands, or after 200 frames if it never does.
    while (Health("Soldier") == 300 && frames < 200) {
        Frames(1);
        ++frames;
    }
    // The shot takes 100 from 300, which is why he is given so much health: he has to survive it
    // to strike back.
    EXPECT_EQ(Health("Soldier"), 200);
    // Five less his damage of 2, already taken on the frame the bullet landed.
    EXPECT_EQ(Health("Shooter"), 3) << "the soldier's own damage, to the shooter";
}

TEST_F(GuardSentriesTest, TwoSoldiersCounteringEachOtherStopAfterOneExchange) {
    Open({Place(Kind::Soldier, "A", 0, {{"characterStat", {{"health", 50}, {"damage", 0}}}}),
          Place(Kind::Soldier, "B", 3, {{"characterStat", {{"health", 50}, {"damage", 0}}}})});
    Frames(1);
    // B takes A's counter while this call is still running and is a soldier too. If a hurt soldier
    // countered again, the two would call each other without end. Zero damage keeps both alive, so
    // death cannot be what stops them.
    Character("A").TakeHit(0, &T("B"));
    EXPECT_EQ(StateOf("A"), "hurt");
    EXPECT_EQ(StateOf("B"), "hurt");
}

TEST_F(GuardSentriesTest, TheSoldierAndTheBlackDogDropTheirObstacleForLoveOrDeath) {
    for (Kind kind : {Kind::Soldier, Kind::BlackDog}) {
        for (bool love : {true, false}) {
            // The lover starts eight units off, so the first check sees the obstacle still
            // standing. Foe is there to be named as the killer.
            Open({Place(kind, "Guard", 0, {{"barier", {{"ref", "Gate"}}}, {"lover", "Lover"}}), Post("Gate", -2), Someone("Lover", 8),
                  Someone("Foe", 5)});
            Frames(1);
            EXPECT_TRUE(Find("Gate").ActiveSelf());
            if (love)
                T("Lover").SetPosition({0.5f, 0, 0});
            else
                Kill("Guard", "Foe");
            // Gives the moved lover time to be noticed by the guard's trigger collider.
            Frames(3);
            EXPECT_FALSE(Find("Gate").ActiveSelf()) << KindName(kind) << (love ? " in love" : " dead");
        }
    }
}

TEST_F(GuardSentriesTest, TheBlackDogBitesBackUnlessItsCooldownRunsAndNeverShowsHurt) {
    Open({Place(Kind::BlackDog, "Dog", 0, {{"characterStat", {{"health", 10}, {"damage", 1}}}}),
          Someone("Victim", -1.3f, {{"characterStat", {{"health", 10}}}}), Someone("Far", 9)});
    Frames(1);
    Character("Dog").TakeHit(1, &T("Far"));
    EXPECT_EQ(Anim("Dog"), "Hit");
    EXPECT_TRUE(Get<CharacterAttack>("Dog").attacking);
    // Long enough for the bite to land, yet still inside the half-second cooldown for the next
    // hit.
    Seconds(0.25);
    EXPECT_EQ(Health("Victim"), 9) << "the bite lands on whatever is in reach, not on the far attacker";
    // Far has no health override, so 3 is a plain person's untouched health.
    EXPECT_EQ(Health("Far"), 3);
    // How far the bite clip has played. Starting the clip again would send this back toward zero.
    float biteTime = Get<engine::Animator>("Dog/Visual").NormalizedTime();
    Character("Dog").TakeHit(1, &T("Far"));  // within the half-second cooldown
    EXPECT_GE(Get<engine::Animator>("Dog/Visual").NormalizedTime(), biteTime) << "no second bite";
    Seconds(0.5);
    EXPECT_EQ(Health("Victim"), 9);
    // Both hits cost a point, ten down to 8, though only the first was answered with a bite.
    EXPECT_EQ(Health("Dog"), 8);
    EXPECT_EQ(StateOf("Dog"), "idle");
    Character("Dog").TakeHit(1, &T("Far"));
    EXPECT_EQ(Anim("Dog"), "Hit") << "cooled down: it bites again";
    Seconds(0.3);
    EXPECT_EQ(Health("Victim"), 8);
}

TEST_F(GuardSentriesTest, TheWhiteDogReportsWhetherItFollows) {
    struct FollowCase {
        const char* label;
        bool kiss;
        const char* then;  // "kiss", "kill", "love"
        int before, after;
    };
    for (FollowCase c : {FollowCase{"kissed again while following", true, "kiss", 1, 1},
                         FollowCase{"killed while following", true, "kill", 1, 0},
                         FollowCase{"killed without following", false, "kill", 7, 0},
                         FollowCase{"meets its lover while following", true, "love", 1, 0}}) {
        Open({Place(Kind::WhiteDog, "Dog", 0, {{"lover", "Lover"}}), Someone("Kisser", -3), Someone("Other", 3), Someone("Lover", 9)});
        Frames(1);
        // Without a kiss the tracker is set to 7 by hand, so the 0 expected after the death must
        // have been written by the dog and cannot be a leftover.
        if (c.kiss)
            Character("Dog").TakeKiss(&T("Kisser"));
        else
            GameEndingManager::Instance->SendMessageToSystem(TrackingValueKey::WhiteDogFollow, 7, QuestValueUpdateType::SetToMessageValue);
        ASSERT_EQ(Follow(), c.before) << c.label;
        int kissed = 0;
        // Added after the first kiss, so it counts the second one alone.
        Character("Dog").OnCharacterBeKissed.Add([&kissed](engine::Transform*) { ++kissed; });
        // Held as a std::string so that == below compares the text and not the pointers.
        std::string then = c.then;
        if (then == "kiss") Character("Dog").TakeKiss(&T("Other"));
        if (then == "kill") Kill("Dog", "Other");
        if (then == "love") T("Lover").SetPosition({0.5f, 0, 0});
        Frames(3);
        EXPECT_EQ(Follow(), c.after) << c.label;
        if (then == "kiss") {
            EXPECT_EQ(kissed, 1) << c.label;
            EXPECT_EQ(StateOf("Dog"), "following");
        }
        if (then == "love") {
            EXPECT_EQ(StateOf("Dog"), "love") << c.label;
        }
    }
}

TEST_F(GuardSentriesTest, TheWhiteDogFollowsItsFirstKisser) {
    Open({Place(Kind::WhiteDog, "Dog", 0), Someone("Kisser", -6), Someone("Other", 6)});
    Frames(1);
    Character("Dog").TakeKiss(&T("Kisser"));
    // Comes from the opposite side, so following this kisser would take the dog to positive x.
    Character("Dog").TakeKiss(&T("Other"));
    Seconds(1);
    EXPECT_LT(Position("Dog").x, -1.5f);
    EXPECT_EQ(Tracked(TrackingValueKey::KissGirl) + Tracked(TrackingValueKey::KissBoy), 0) << "an animal's kiss is not counted";
}

}  // namespace
}  // namespace guards_test
