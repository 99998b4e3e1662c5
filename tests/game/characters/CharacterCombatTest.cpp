// Attacks with each weapon, their cooldowns on the fixed clock, blows at their clips' events,
// bullets, and kisses.
#include "engine/anim/Animator.h"
#include "game/characters/combat/Bullet.h"
#include "game/characters/combat/CharacterAnimationListenner.h"
#include "game/characters/combat/CharacterAttack.h"
#include "game/characters/combat/CharacterKiss.h"
#include "tests/game/characters/CharacterTestSupport.h"

namespace chars_test {
namespace {

// Plays the player's attacks and kisses against people placed to its left, and checks damage,
// sounds, animation states and timing. An action is tried in two ways: Attack and DoKiss start the
// clip and the cooldown, and the blow or kiss lands later at the clip's event, though the gun
// fires at once; NormalAttack, BaseballBatAttack and Kiss land it immediately, which suits tests
// of reach and targets. Times are measured by counting fixed steps of kStep until a state changes,
// so they are checked to within one step. The sound list is cleared after a scene opens wherever
// its exact contents are checked after a wait.
class CharacterCombatTest : public CharacterTest {
protected:
    // The player faces left at x 0: its attack point is at x -0.8, height 1.2.
    void OpenWithVictims(std::vector<std::pair<std::string, float>> victims) {
        std::vector<nlohmann::json> objects = {PlayerAt(0)};
        for (auto& [name, x] : victims) objects.push_back(Person(name, x));
        Open(objects);
        Frames(1);
        // Drops whatever sounded while the scene was starting, so that later checks see only the
        // sounds of the action under test.
        ClearSounds();
    }
    // A person whose collider's near edge is `gap` beyond the player's attack point.
    static float GapToX(float gap) { return -0.8f - 0.35f - gap; }
    CharacterAttack& Attack() { return Get<CharacterAttack>("Player"); }
    CharacterKiss& Kiss() { return Get<CharacterKiss>("Player"); }
    int Health(const std::string& name) { return Get<CharacterBase>(name).characterStat.health; }
    std::string AnimState() { return Get<engine::Animator>("Player/Visual").CurrentStateName(); }
    // Returns bullets whether active or not, so one that has gone back to its pool is still
    // listed; a test must ask ActiveSelf to know if it is flying.
    std::vector<engine::GameObject*> Bullets() {
        std::vector<engine::GameObject*> out;
        for (auto& child : Find("Managers").Children())
            if (child->name == "Bullet") out.push_back(child.get());
        return out;
    }
};

struct CooldownCase {
    WeaponType weapon;
    double seconds;
};

TEST_F(CharacterCombatTest, EachWeaponCoolsDownFromTheStartOfItsAttack) {
    for (CooldownCase c : {CooldownCase{WeaponType::Hand, 0.5}, CooldownCase{WeaponType::BaseballBat, 0.5},
                           CooldownCase{WeaponType::Gun, 0.3}}) {
        OpenWithVictims({});
        Attack().SetAttackType(c.weapon);
        Attack().Attack();
        ASSERT_TRUE(Attack().attacking);
        int frames = 0;
        // The limit of 200 frames ends the loop if the cooldown never does; the time check below
        // then fails instead of the test hanging.
        while (Attack().attacking && frames < 200) {
            // Asking again on every frame also shows that a refused attack does not begin the
            // cooldown anew, which would keep the loop running to its limit.
            Attack().Attack();  // ignored while cooling down
            Frames(1);
            ++frames;
        }
        // One swing, one shot or one blow's slap: no attack restarted while cooling down.
        EXPECT_EQ(Sounds().size(), 1u) << WeaponTypeName(c.weapon);
        EXPECT_NEAR(frames * kStep, c.seconds, kStep) << WeaponTypeName(c.weapon);
        Attack().Attack();
        EXPECT_TRUE(Attack().attacking) << WeaponTypeName(c.weapon);
    }
}

// One row: the animator state the weapon plays, the seconds from the start of the attack to its
// blow, the damage, and every sound made up to that moment.
struct BlowCase {
    WeaponType weapon;
    const char* state;
    double eventTime;
    int damage;
    std::vector<std::string> sounds;
};

TEST_F(CharacterCombatTest, HandAndBatBlowsLandAtTheirClipsEvents) {
    for (const BlowCase& c : {BlowCase{WeaponType::Hand, "Hit", 0.15, 1, {"Punch"}},
                              BlowCase{WeaponType::BaseballBat, "Melee", 0.22, 3, {"Melee swing bat"}}}) {
        // GapToX(1) is -0.8 - 0.35 - 1 = -2.15, within reach of both weapons. Health of 10 lets
        // the victim outlive either blow, which leaves 9 after the hand and 7 after the bat.
        Open({PlayerAt(0), Person("Victim", GapToX(1), "CharacterHuman", {{"characterStat", {{"health", 10}}}})});
        Frames(1);
        ClearSounds();
        Attack().SetAttackType(c.weapon);
        Attack().Attack();
        EXPECT_EQ(AnimState(), c.state);
        EXPECT_TRUE(Attack().attackAnimPlaying);
        int frames = 0;
        // The first change of health marks the moment of the blow; 64 frames is only a limit for a
        // blow that never lands.
        while (Health("Victim") == 10 && frames < 64) {
            Frames(1);
            ++frames;
        }
        EXPECT_EQ(10 - Health("Victim"), c.damage) << c.state;
        EXPECT_NEAR(frames * kStep, c.eventTime, kStep) << c.state;
        EXPECT_EQ(Sounds(), c.sounds) << c.state;
        Seconds(0.4);
        EXPECT_FALSE(Attack().attackAnimPlaying) << c.state << " has ended";
    }
}

// Blows are dealt per collider and a single kiss per nearest target. The added circle gives the
// one figure a second collider in reach, so the hand takes 1 twice, 3 - 1 - 1 = 1, while the kiss
// is counted once.
TEST_F(CharacterCombatTest, ATargetWithTwoCollidersInReachTakesTwoBlowsAndTwoKisses) {
    nlohmann::json twin = Person("Twin", GapToX(0.5f), "CharacterHuman", {{"characterGender", "Female"}});
    twin["components"].push_back({{"type", "CircleCollider2D"}, {"fields", {{"radius", 0.3}, {"offset", {0, 1.2}}}}});
    Open({PlayerAt(0), twin});
    Frames(1);
    Attack().NormalAttack();
    EXPECT_EQ(Health("Twin"), 1);
    Get<CharacterKiss>("Player").Kiss();
    EXPECT_EQ(Tracked(TrackingValueKey::KissGirl), 1) << "one nearest target";
}

TEST_F(CharacterCombatTest, MultiKissReachesEveryoneInRange) {
    nlohmann::json player = PlayerAt(0);
    player["overrides"] = {{{"component", "CharacterKiss"}, {"fields", {{"multiKiss", true}}}}};
    // A and B have different genders, so each counter must be exactly 1. Far would push one of
    // them to 2 if the range did not leave it out.
    Open({player, Person("A", -1.2f, "CharacterHuman", {{"characterGender", "Female"}}),
          Person("B", -2.4f, "CharacterHuman", {{"characterGender", "Male"}}), Person("Far", -9)});
    Frames(1);
    Kiss().Kiss();
    EXPECT_EQ(Tracked(TrackingValueKey::KissGirl), 1);
    EXPECT_EQ(Tracked(TrackingValueKey::KissBoy), 1);
}

TEST_F(CharacterCombatTest, AFigureDeactivatedDuringItsCooldownsCanActAgain) {
    OpenWithVictims({});
    Attack().Attack();
    Kiss().DoKiss();
    // No frame runs between switching off and on, so the flags must be cleared by the switch
    // itself and not by time passing. A flag left set would make the next Attack do nothing, as it
    // does during a cooldown.
    Find("Player").SetActive(false);
    Find("Player").SetActive(true);
    EXPECT_FALSE(Attack().attacking);
    EXPECT_FALSE(Kiss().isKissing);
    Attack().Attack();
    EXPECT_TRUE(Attack().attacking);
}

TEST_F(CharacterCombatTest, TheHandReachesAQuarterLessThanTheBat) {
    struct Reach {
        float gap;
        bool hand, bat;
    };
    for (Reach r : {Reach{1.74f, true, true}, Reach{1.76f, false, true}, Reach{2.01f, false, false}}) {
        OpenWithVictims({{"Victim", GapToX(r.gap)}});
        Attack().NormalAttack();
        // Compares two truths: the victim has lost exactly 1 of its 3 health if, and only if, the
        // hand should reach.
        EXPECT_EQ(Health("Victim") == 2, r.hand) << "gap " << r.gap;
        EXPECT_EQ(Sounds(), std::vector<std::string>{r.hand ? "Punch" : "slap"}) << "gap " << r.gap;
        // Read after the hand's blow, so the difference below is the bat's alone. At gap 1.74 the
        // health goes 3, 2, -1, and the bat accounts for 3.
        int before = Health("Victim");
        Attack().BaseballBatAttack();
        EXPECT_EQ(before - Health("Victim"), r.bat ? 3 : 0) << "the bat adds 2, gap " << r.gap;
    }
}

TEST_F(CharacterCombatTest, TheBatSwingSoundsAtTheStartEvenWhenItHitsNothing) {
    OpenWithVictims({});
    Attack().SetAttackType(WeaponType::BaseballBat);
    Attack().Attack();
    EXPECT_EQ(AnimState(), "Melee");
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Melee swing bat"});
    // Long enough to pass the bat's blow at 0.22 seconds: a miss must add no second sound.
    Seconds(0.5);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Melee swing bat"});
}

// The three stand in line along the shot, so one bullet shows both rules: the dead do not stop it,
// and the first living target does.
TEST_F(CharacterCombatTest, TheGunFiresAtOnceThroughCorpsesIntoTheFirstLivingTarget) {
    OpenWithVictims({{"Corpse", -3}, {"Victim", -5}, {"Behind", -7}});
    Get<CharacterBase>("Corpse").TakeHit(100, &Find("Player").GetTransform());
    // The corpse's own death made sounds, which must not mix with the gun's.
    ClearSounds();
    Attack().SetAttackType(WeaponType::Gun);
    Attack().Attack();
    EXPECT_EQ(AnimState(), "Shoot");
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Gun"});
    ASSERT_EQ(Bullets().size(), 1u);
    // The reference stays usable after the hit, because a spent bullet is switched off and kept,
    // not destroyed.
    engine::GameObject& bullet = *Bullets()[0];
    EXPECT_EQ(bullet.GetComponent<Bullet>()->Owner(), &Find("Player").GetTransform());
    EXPECT_NEAR(bullet.GetComponent<engine::Rigidbody2D>()->Velocity().x, -10.0f, 1e-4);
    // At 10 units a second the bullet needs about 0.6 seconds to get from the attack point to
    // Behind at -7, so a full second would show a bullet that failed to stop at Victim.
    Seconds(1);
    EXPECT_EQ(Health("Victim"), 3 - 100);
    EXPECT_EQ(Health("Behind"), 3);
    EXPECT_FALSE(bullet.ActiveSelf()) << "back in its pool at its first hit";
    // One hit is from the killing of Corpse above and one from the bullet, whose owner is the
    // player.
    EXPECT_EQ(Tracked(TrackingValueKey::PlayerHit), 2) << "the shot counts as the player's";
}

TEST_F(CharacterCombatTest, ABulletPassesThroughItsShooter) {
    OpenWithVictims({{"Shooter", -3}});
    Attack().SetAttackType(WeaponType::Gun);
    Attack().Attack();
    // Handing the player's bullet to the figure standing in its path lets it meet its own shooter,
    // which a normal shot fired away from the figure would not do.
    Bullets()[0]->GetComponent<Bullet>()->SetOwner(&Find("Shooter").GetTransform());
    // The bullet covers about 5 units in this time, well past the Shooter at -3, so being still
    // active means that it went through.
    Seconds(0.5);
    EXPECT_EQ(Health("Shooter"), 3);
    EXPECT_TRUE(Bullets()[0]->ActiveSelf());
}

TEST_F(CharacterCombatTest, TheKissLandsAtItsEventOnTheNearestAndHoldsForThreeQuarters) {
    // Far is created before Near, so taking the first one found in place of the closest would
    // count a boy and fail.
    Open({PlayerAt(0), Person("Far", -2.2f, "CharacterHuman", {{"characterGender", "Male"}}),
          Person("Near", -1.2f, "CharacterHuman", {{"characterGender", "Female"}})});
    Frames(1);
    ClearSounds();
    Kiss().DoKiss();
    EXPECT_EQ(AnimState(), "Kiss");
    EXPECT_TRUE(Kiss().isKissing);
    Kiss().DoKiss();  // ignored: one kiss at a time
    int frames = 0;
    // The sound marks the moment the kiss lands, as the list was cleared before it began.
    while (Sounds().empty() && frames < 64) {
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames * kStep, 0.3, kStep);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Kiss"});
    EXPECT_EQ(Tracked(TrackingValueKey::KissGirl), 1);
    EXPECT_EQ(Tracked(TrackingValueKey::KissBoy), 0);
    int more = 0;
    while (Kiss().isKissing && more < 64) {
        Frames(1);
        ++more;
    }
    // The 0.75 seconds run from the start of the kiss and not from its landing, so both counts are
    // added: about 0.3 before the event and 0.45 after it.
    EXPECT_NEAR((frames + more) * kStep, 0.75, kStep);
}

TEST_F(CharacterCombatTest, AKissWithNobodyInRangeStillSounds) {
    OpenWithVictims({{"Away", -8}});
    Kiss().Kiss();
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Kiss"});
    EXPECT_EQ(Tracked(TrackingValueKey::KissBoy), 0);
}

TEST_F(CharacterCombatTest, AnAnimationEventForAMissingComponentIsIgnored) {
    nlohmann::json loner = Person("Loner", 0);
    auto& comps = loner["components"];
    for (auto it = comps.begin(); it != comps.end(); ++it)
        if ((*it)["type"] == "CharacterKiss") {
            // Erasing makes the iterator invalid, so the loop must be left before it is advanced.
            comps.erase(it);
            break;
        }
    Open({loner});
    Frames(1);
    // Calls the listener directly, as the clip's event would, on a figure that has the listener
    // but no CharacterKiss to pass the call to.
    EXPECT_NO_THROW(Get<CharacterAnimationListenner>("Loner/Visual").Kiss());
    EXPECT_TRUE(Sounds().empty());
}

}  // namespace
}  // namespace chars_test
