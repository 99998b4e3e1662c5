// Hits, deaths and kisses by the shared rules of people and animals.
#include <cmath>

#include "game/characters/CharacterAnimal.h"
#include "game/characters/CharacterHuman.h"
#include "engine/render/ParticleSystem.h"
#include "tests/game/characters/CharacterTestSupport.h"

namespace chars_test {
namespace {

// Opens a small scene, calls TakeHit or TakeKiss on a figure directly, then reads the tracked
// counters, the health, the events, the blood effects under Managers and the figure's position. No
// weapon or attack clip takes part, so the rules for taking a hit or a kiss are tested by
// themselves. Two tables run one body over many rows; the single tests look at event order, the
// blood's direction and the push given to a dying body. Every test runs its scene before the first
// hit, and those that measure movement run it longer, so that they start from a figure at rest.
class CharacterBaseTest : public CharacterTest {
protected:
    // The blood effects that are out of the pool now.
    int BloodShown() {
        // Effects that went back to the pool stay under Managers but are inactive, so the name
        // alone is not enough to count one as shown.
        int n = 0;
        for (auto& child : Find("Managers").Children())
            if (child->name == "BloodVfx" && child->ActiveSelf()) ++n;
        return n;
    }
};

// One row: a victim's starting health, the damage of each of `hits` equal blows, and the totals
// expected after the last. healthAfter is not held between zero and the starting health: it goes
// below zero on a heavy blow and above the start on negative damage.
struct HitCase {
    const char* name;
    bool byPlayer;
    int health;
    int damage;
    int hits;
    bool animal;
    int playerHit, killHuman, killAnimal;
    bool dead;
    int healthAfter;
    int blood;
};

class HitTable : public CharacterBaseTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitTable, CountsDamagesAndBleeds) {
    const HitCase& c = GetParam();
    // Both attackers stand in the scene for every row; byPlayer only chooses whose transform is
    // handed to TakeHit.
    Open({PlayerAt(-3), Person("Npc", -6),
          Person("Victim", 0, c.animal ? "CharacterAnimal" : "CharacterHuman",
                 {{"characterStat", {{"health", c.health}, {"damage", 1}, {"movementSpeed", 2}}}})});
    Frames(1);
    engine::Transform& attacker = Find(c.byPlayer ? "Player" : "Npc").GetTransform();
    auto& victim = Get<CharacterBase>("Victim");
    // No frame runs between the blows, so a killing blow must mark the victim dead at once for the
    // next one to be ignored.
    for (int i = 0; i < c.hits; ++i) victim.TakeHit(c.damage, &attacker);
    EXPECT_EQ(Tracked(TrackingValueKey::PlayerHit), c.playerHit);
    EXPECT_EQ(Tracked(TrackingValueKey::KillHuman), c.killHuman);
    EXPECT_EQ(Tracked(TrackingValueKey::KillAnimal), c.killAnimal);
    EXPECT_EQ(victim.IsDeath(), c.dead);
    EXPECT_EQ(victim.characterStat.health, c.healthAfter);
    EXPECT_EQ(BloodShown(), c.blood);
}

// PlayerHit rises only for the player's blows, while a kill is counted whoever strikes: the
// zero-health row is the Npc's and still expects killHuman 1. Death is judged on the health left
// after a blow, so 0 - 0 = 0 kills. In the two-blow row 1 - 5 = -4, and the second blow changes
// nothing: not the health (it would be -9), the counters or the blood. Negative damage gives 3 -
// (-2) = 5 and still bleeds.
INSTANTIATE_TEST_SUITE_P(
    Hits, HitTable,
    ::testing::Values(HitCase{"PlayerHitsPerson", true, 3, 1, 1, false, 1, 0, 0, false, 2, 1},
                      HitCase{"PlayerKillsPerson", true, 1, 1, 1, false, 1, 1, 0, true, 0, 1},
                      HitCase{"ComputerHitsPerson", false, 3, 1, 1, false, 0, 0, 0, false, 2, 1},
                      HitCase{"ZeroHealthDiesOfZeroDamage", false, 0, 0, 1, false, 0, 1, 0, true, 0, 1},
                      HitCase{"SecondKillingHitFindsTheDead", true, 1, 5, 2, false, 1, 1, 0, true, -4, 1},
                      HitCase{"NegativeDamageHeals", false, 3, -2, 1, false, 0, 0, 0, false, 5, 1},
                      HitCase{"AnimalKilledCountsAnimal", true, 1, 1, 1, true, 1, 0, 1, true, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterBaseTest, TheDiedEventComesBeforeTheBloodAndCarriesTheKiller) {
    Open({PlayerAt(-1), Person("Victim", 0, "CharacterHuman", {{"characterStat", {{"health", 1}}}})});
    Frames(1);
    auto& victim = Get<CharacterBase>("Victim");
    // Starts at -1 so that a handler that never ran cannot pass for one that ran and saw no blood.
    int bloodAtDeath = -1;
    engine::Transform* killer = nullptr;
    victim.OnCharacterDie.Add([&](engine::Transform* t) {
        bloodAtDeath = BloodShown();
        killer = t;
    });
    // The event is raised inside this call: its results are read right after it, with no frame
    // between.
    victim.TakeHit(1, &Find("Player").GetTransform());
    EXPECT_EQ(bloodAtDeath, 0);
    EXPECT_EQ(killer, &Find("Player").GetTransform());
    EXPECT_EQ(BloodShown(), 1);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Die"});
}

// The three sides cover an attacker to the right, to the left and at the same x; the level case
// turns the blood as if the attacker were on the left.
TEST_F(CharacterBaseTest, BloodTurnsAwayFromTheAttackerAndStandsAtTheCharacter) {
    struct Side {
        float attackerX;
        float yAngle;
    };
    for (Side s : {Side{2, -90}, Side{-2, 90}, Side{0, 90}}) {
        Open({Person("Victim", 0)});
        Frames(1);
        engine::GameObject& attacker = engine::GameObject::Create("Attacker");
        // The height of 3 differs from the victim's on purpose of the check below: only the x
        // offset may decide the angle.
        attacker.GetTransform().SetPosition({Position("Victim").x + s.attackerX, 3, 0});
        Get<CharacterBase>("Victim").TakeHit(1, &attacker.GetTransform());
        engine::GameObject* blood = nullptr;
        for (auto& child : Find("Managers").Children())
            if (child->name == "BloodVfx") blood = child.get();
        ASSERT_NE(blood, nullptr);
        float y = blood->GetTransform().LocalEulerAngles().y;
        // Compares the angles as directions, since -90 may read back as 270: 270 + 90 + 720 =
        // 1080, which leaves 0 when divided by 360.
        EXPECT_NEAR(std::fmod(y - s.yAngle + 720.0f, 360.0f), 0.0f, 0.01f) << "attacker at x " << s.attackerX;
        EXPECT_NEAR(blood->GetTransform().Position().x, Position("Victim").x, 1e-4);
    }
}

TEST_F(CharacterBaseTest, BloodSpraysAwayFromTheAttackerInDropsOfManySizes) {
    for (float attackerX : {-2.0f, 2.0f}) {
        SCOPED_TRACE(attackerX);
        Open({Person("Victim", 0)});
        Frames(1);
        engine::GameObject& attacker = engine::GameObject::Create("Attacker");
        attacker.GetTransform().SetPosition({attackerX, 1, 0});
        Get<CharacterBase>("Victim").TakeHit(1, &attacker.GetTransform());
        // Gives the spray time to emit its drops and spread them before they are measured.
        Frames(8);
        engine::ParticleSystem* spray = nullptr;
        for (auto& child : Find("Managers").Children())
            if (child->name == "BloodVfx") spray = child->GetComponentInChildren<engine::ParticleSystem>();
        ASSERT_NE(spray, nullptr);
        ASSERT_GT(spray->ParticleCount(), 10);
        float minX = 1e9f, maxX = -1e9f, minSize = 1e9f, maxSize = 0, sumX = 0;
        for (const auto& p : spray->Particles()) {
            minX = std::min(minX, p.position.x), maxX = std::max(maxX, p.position.x), sumX += p.position.x;
            minSize = std::min(minSize, p.size), maxSize = std::max(maxSize, p.size);
        }
        EXPECT_GT(maxX - minX, 0.3f) << "a spray, not a vertical string";
        // The victim stands near x 0, so the mean x of the drops must have the opposite sign to
        // the attacker's x. With the attacker at -2 and a mean of 0.4 the product is -0.8, which
        // passes.
        EXPECT_LT(sumX / spray->ParticleCount() * attackerX, 0.0f) << "away from the attacker";
        EXPECT_GT(maxSize - minSize, 0.08f) << "drops of many sizes";
    }
}

TEST_F(CharacterBaseTest, APersonsDeathPunchIsTwoSidewaysAndOneUp) {
    Open({Person("Attacker", -3), Person("Victim", 0, "CharacterHuman", {{"characterStat", {{"health", 1}}}})});
    Seconds(0.5);  // settled on the ground
    engine::Vector3 start = Position("Victim");
    Get<CharacterBase>("Victim").TakeHit(1, &Find("Attacker").GetTransform());
    float peak = start.y;
    // The peak has to be sampled on every frame, because the body is on its way down again before
    // the loop ends; the sideways distance is read once, at the end.
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        peak = std::max(peak, Position("Victim").y);
    }
    EXPECT_NEAR(peak - start.y, 1.0f, 0.1f);
    EXPECT_NEAR(Position("Victim").x - start.x, 2.0f, 0.05f);
}

TEST_F(CharacterBaseTest, AnAttackerLevelInXOnlyMakesTheCorpseHop) {
    Open({Person("Victim", 0, "CharacterHuman", {{"characterStat", {{"health", 1}}}})});
    Seconds(0.5);
    engine::Vector3 start = Position("Victim");
    engine::GameObject& above = engine::GameObject::Create("Attacker");
    // Takes the victim's settled x exactly, so there is no left or right to be pushed towards; the
    // 3 units of height must not turn into a sideways push.
    above.GetTransform().SetPosition({start.x, start.y + 3, 0});
    Get<CharacterBase>("Victim").TakeHit(1, &above.GetTransform());
    Seconds(0.6);
    EXPECT_NEAR(Position("Victim").x, start.x, 0.02f);
}

TEST_F(CharacterBaseTest, AnAnimalsDeathPunchIsAuthored) {
    // The authored punch of 4 differs from the 2 units a person is thrown, so an animal that used
    // the person's rule would fail here.
    Open({Person("Attacker", -3),
          Person("Dog", 0, "CharacterAnimal", {{"characterStat", {{"health", 1}}}, {"deathPunch", {4, 0}}})});
    Seconds(0.5);
    engine::Vector3 start = Position("Dog");
    Get<CharacterBase>("Dog").TakeHit(1, &Find("Attacker").GetTransform());
    Seconds(0.6);
    EXPECT_NEAR(Position("Dog").x - start.x, 4.0f, 0.05f);
}

// One row: the target's kind and gender, whether it is killed first, and the expected kiss
// counters and number of kissed events.
struct KissCase {
    const char* name;
    const char* kind;
    const char* gender;
    bool dead;
    int girl, boy;
    int kissedEvents;
};

class KissTable : public CharacterBaseTest, public ::testing::WithParamInterface<KissCase> {};

TEST_P(KissTable, CountsByGenderAndRaisesTheKissedEvent) {
    const KissCase& c = GetParam();
    Open({PlayerAt(-1), Person("Target", 0, c.kind, {{"characterGender", c.gender}})});
    Frames(1);
    auto& target = Get<CharacterBase>("Target");
    // Damage of 100 is far above the health the figure starts with, so the target is dead before
    // it is kissed.
    if (c.dead) target.TakeHit(100, &Find("Player").GetTransform());
    int events = 0;
    engine::Transform* kisser = nullptr;
    target.OnCharacterBeKissed.Add([&](engine::Transform* t) {
        ++events;
        kisser = t;
    });
    target.TakeKiss(&Find("Player").GetTransform());
    EXPECT_EQ(Tracked(TrackingValueKey::KissGirl), c.girl);
    EXPECT_EQ(Tracked(TrackingValueKey::KissBoy), c.boy);
    EXPECT_EQ(events, c.kissedEvents);
    // Rows that expect no event leave kisser null, so it is compared only when the handler ran.
    if (events) {
        EXPECT_EQ(kisser, &Find("Player").GetTransform());
    }
}

// The counters are for people only: the living animal raises the event, yet adds to neither
// counter although its gender is Female. The dead raise no event and count for nothing, whatever
// their kind.
INSTANTIATE_TEST_SUITE_P(Kisses, KissTable,
                         ::testing::Values(KissCase{"Woman", "CharacterHuman", "Female", false, 1, 0, 1},
                                           KissCase{"Man", "CharacterHuman", "Male", false, 0, 1, 1},
                                           KissCase{"DeadWoman", "CharacterHuman", "Female", true, 0, 0, 0},
                                           KissCase{"Animal", "CharacterAnimal", "Female", false, 0, 0, 1},
                                           KissCase{"DeadAnimal", "CharacterAnimal", "Male", true, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace chars_test
