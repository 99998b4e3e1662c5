// Breakable props: the damage picture by health, the break (collider off, picture 0), the car's
// sound and count, the laboratory's hidden item.
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "game/characters/props/BrokenableObject.h"
#include "game/characters/props/Car.h"
#include "game/characters/props/CollectObject.h"
#include "game/characters/props/Labs.h"
#include "tests/game/characters/props/PropTestSupport.h"

namespace {

using props_test::Marker;
using props_test::Prop;

// One row of the table: the inputs of StateIndex and the picture number it must return, where -1
// stands for no picture at all.
struct IndexCase {
    int health;
    int maxHealth;
    int count;
    int index;
};

// The rows agree with the whole-number quotient health * count / maxHealth, held between 0 and
// count - 1. For 7 of 10 with four pictures, 28 / 10 gives 2; for 10 of 10, 40 / 10 gives 4 and is
// held at 3; for -5 the result is held at 0. A count of 0 and a maximum of 0 need answers of their
// own, since neither leaves a usable range or divisor.
TEST(BreakableStateIndex, FollowsHealthAndGuardsEmptyListsAndZeroMaximum) {
    const IndexCase cases[] = {
        // Ten hit points, four pictures: 8-10 intact, 5-7, 3-4, 2 and below the most broken.
        {10, 10, 4, 3}, {8, 10, 4, 3}, {7, 10, 4, 2}, {5, 10, 4, 2}, {4, 10, 4, 1}, {3, 10, 4, 1},
        {2, 10, 4, 0}, {0, 10, 4, 0}, {-5, 10, 4, 0},
        // More health than authored stays on the last picture.
        {25, 10, 4, 3},
        // Fractions that a float product would put one picture low.
        {7, 10, 10, 7}, {3, 10, 10, 3},
        {5, 10, 1, 0},
        // No pictures: nothing to show; a maximum of 0 shows the first.
        {10, 10, 0, -1}, {0, 0, 4, 0}, {-1, 0, 4, 0}};
    for (const IndexCase& c : cases)
        EXPECT_EQ(BrokenableObject::StateIndex(c.health, c.maxHealth, c.count), c.index)
            << c.health << "/" << c.maxHealth << " of " << c.count;
}

// Shared by the hand-dealt hits here and the bullet table further down. The helpers find their
// objects by the names "Prop" and "Attacker", so a test that opens its own scene must keep those
// names for the helpers it uses.
class BreakablePropTest : public chars_test::CharacterTest {
protected:
    // Puts the prop at the origin, which Reachable depends on, and runs one frame before the test
    // touches it.
    void OpenOne(const std::string& prefab, const nlohmann::json& overrides = nlohmann::json::array()) {
        Open({Prop(prefab, "Prop", 0, 0, overrides), Marker("Attacker", -1, 0.5f)});
        Frames(1);
    }
    // Looks the component up by its base type, so one helper serves crates, cars and laboratories.
    void Hit(int damage) { Get<BrokenableObject>("Prop").TakeHit(damage, &Find("Attacker").GetTransform()); }
    // The shown picture's place among the damage pictures; -1 for another one.
    int Picture() {
        // The search compares sprite handles, not pixels: it finds the picture because the
        // renderer is given the same sprite that the list holds.
        const auto& shown = Get<engine::SpriteRenderer>("Prop").GetSprite();
        const auto& states = Get<BrokenableObject>("Prop").States();
        for (size_t i = 0; i < states.size(); ++i)
            if (states[i] == shown) return static_cast<int>(i);
        return -1;
    }
    // Asks the physics, not the prop, whether its collider still answers. The circle spans y 0.5
    // to 1.1 around x 0, so the answer means something only for a prop at the origin; the shifted
    // bit limits the query to the "Prop" layer.
    bool Reachable() {
        return !engine::Physics2D::OverlapCircleAll({0, 0.8f}, 0.3f, 1 << engine::LayerMask::NameToLayer("Prop")).empty();
    }
    // Adds 1 for each matching name, so other sounds made during a hit do not disturb the count.
    int CarPunches() {
        int n = 0;
        for (const auto& s : Sounds()) n += s == "CAR_PUNCH";
        return n;
    }
};

// The hits of 1, 3, 3 and 3 add up to exactly ten, so the last one lands on zero without
// overshooting. With four pictures the steps are 36 / 10 = 3, 24 / 10 = 2, 12 / 10 = 1 and then 0.
TEST_F(BreakablePropTest, ShowsMoreDamageAsItLosesHealthAndBreaksAtExactlyZero) {
    OpenOne("Crate");
    EXPECT_EQ(Picture(), 3);
    Hit(1);
    EXPECT_EQ(Picture(), 3);  // 9 of 10
    Hit(3);
    EXPECT_EQ(Picture(), 2);  // 6 of 10
    Hit(3);
    EXPECT_EQ(Picture(), 1);  // 3 of 10
    // Checked just before the breaking hit, so that the failed query after it proves the break and
    // not a misplaced circle.
    EXPECT_TRUE(Reachable());
    Hit(3);
    auto& crate = Get<BrokenableObject>("Prop");
    EXPECT_EQ(crate.Health(), 0);
    EXPECT_TRUE(crate.WasBroken());
    EXPECT_FALSE(Reachable());
    EXPECT_EQ(Picture(), 0);
    // Broken props take no more damage and stay, most broken.
    Hit(4);
    EXPECT_EQ(crate.Health(), 0);
    EXPECT_EQ(Picture(), 0);
    EXPECT_TRUE(Find("Prop").ActiveSelf());
}

// An empty picture list makes the index -1, which must leave the renderer alone while health and
// breaking go on as usual: 4 and 6 use up the ten points.
TEST_F(BreakablePropTest, APropWithoutPicturesKeepsItsOwnAndStillBreaks) {
    OpenOne("Crate", {{{"component", "BrokenableObject"}, {"fields", {{"states", nlohmann::json::array()}}}}});
    const auto authored = Get<engine::SpriteRenderer>("Prop").GetSprite();
    // Without a picture to begin with, the comparisons below would pass on two nulls and prove
    // nothing.
    ASSERT_NE(authored, nullptr);
    Hit(4);
    EXPECT_EQ(Get<engine::SpriteRenderer>("Prop").GetSprite(), authored);
    Hit(6);
    EXPECT_TRUE(Get<BrokenableObject>("Prop").WasBroken());
    EXPECT_EQ(Get<engine::SpriteRenderer>("Prop").GetSprite(), authored);
}

// Covers in a live prop the zero maximum that the table above checks for the index alone.
TEST_F(BreakablePropTest, AuthoredWithNoHealthItBreaksAtTheFirstHitShowingTheMostBroken) {
    OpenOne("Crate", {{{"component", "BrokenableObject"}, {"fields", {{"health", 0}}}}});
    Hit(1);
    EXPECT_TRUE(Get<BrokenableObject>("Prop").WasBroken());
    EXPECT_EQ(Picture(), 0);
}

// The three hits separate the two effects: damage short of breaking, a blow far beyond the
// remaining health, and a blow on the wreck. The sound follows the hit and the count follows the
// break, so the last blow raises the punches to 3 and leaves the count at 1.
TEST_F(BreakablePropTest, ACarBrokenInOneHitCountsOnceAndSoundsAtEveryHit) {
    OpenOne("Car");
    ClearSounds();
    Hit(4);
    EXPECT_EQ(Tracked(TrackingValueKey::CarDestroyed), 0);
    EXPECT_EQ(CarPunches(), 1);
    Hit(100);
    EXPECT_EQ(Tracked(TrackingValueKey::CarDestroyed), 1);
    EXPECT_EQ(CarPunches(), 2);
    EXPECT_FALSE(Reachable());
    Hit(100);
    EXPECT_EQ(Tracked(TrackingValueKey::CarDestroyed), 1);
    EXPECT_EQ(CarPunches(), 3);
}

TEST_F(BreakablePropTest, BothCarColoursShowTheirOwnPictures) {
    OpenOne("CarBlue");
    Hit(10);
    EXPECT_EQ(Picture(), 0);
    // Picture() compares against the prop's own list, so it would not notice a blue car that
    // carried the red car's pictures; this comparison does.
    EXPECT_NE(Get<BrokenableObject>("Prop").States()[0], engine::Sprites::Load("sprites/props/car-red-0.json"));
    EXPECT_EQ(Tracked(TrackingValueKey::CarDestroyed), 1);
}

TEST_F(BreakablePropTest, TheLaboratoryReleasesItsRadarOnceWhereItStood) {
    OpenOne("Labs");
    // Kept as a reference because the release detaches the item, after which the path "Prop/Radar"
    // no longer leads to it.
    engine::GameObject& radar = Find("Prop/Radar");
    EXPECT_FALSE(radar.ActiveSelf());
    // World position, taken while the item is still a child; detaching must not move it.
    engine::Vector3 hiddenAt = radar.GetTransform().Position();
    // Nine of ten points: damage alone must not release the item.
    Hit(9);
    EXPECT_FALSE(radar.ActiveSelf());
    Hit(1);
    EXPECT_TRUE(radar.ActiveSelf());
    EXPECT_EQ(radar.GetTransform().Parent(), nullptr);
    EXPECT_NEAR(radar.GetTransform().Position().x, hiddenAt.x, 1e-5f);
    EXPECT_NEAR(radar.GetTransform().Position().y, hiddenAt.y, 1e-5f);
    // Released, it arms itself like any pick-up.
    Seconds(0.25);
    EXPECT_TRUE(radar.GetComponent<CollectObject>()->CanCollect());
    // A hit on the ruin must neither hide the item again nor take it back.
    Hit(10);
    EXPECT_EQ(radar.GetTransform().Parent(), nullptr);
    EXPECT_TRUE(radar.ActiveSelf());
}

TEST_F(BreakablePropTest, ALaboratoryWithoutAnItemJustBreaks) {
    // Clears the reference to the item but leaves the child object in the prefab, so the test can
    // check that it stays hidden and attached.
    OpenOne("Labs", {{{"component", "Labs"}, {"fields", {{"dropItem", {{"dropItem", nullptr}}}}}}});
    Hit(10);
    EXPECT_TRUE(Get<BrokenableObject>("Prop").WasBroken());
    EXPECT_FALSE(Find("Prop/Radar").ActiveSelf());
    EXPECT_EQ(&Find("Prop/Radar").GetTransform().Parent()->GetGameObject(), &Find("Prop"));
}

TEST_F(BreakablePropTest, ThePlayersBlowsReachACrateUntilItBreaks) {
    Open({chars_test::PlayerAt(-1.2f), Prop("Crate", "Prop", 0, 0)});
    Frames(1);
    auto& attack = Get<CharacterAttack>("Player");
    auto& crate = Get<BrokenableObject>("Prop");
    // No frame runs between the calls, so the blows have to land inside NormalAttack itself. Ten
    // calls suffice for ten points as long as each blow takes at least one.
    for (int i = 0; i < 10; ++i) attack.NormalAttack();
    EXPECT_TRUE(crate.WasBroken());
    attack.NormalAttack();
    EXPECT_EQ(crate.Health(), 0);
}

}  // namespace

namespace {

// The car statistics expected after one shot; they differ from zero for the car alone.
struct ShotCase {
    const char* prefab;
    int carsDestroyed;
    int carPunches;
};

class ShotPropTable : public BreakablePropTest, public ::testing::WithParamInterface<ShotCase> {};

// The player's figure faces left at x 0 and shoots at the height of a chest: the shot breaks a
// crate or a car standing in its way.
TEST_P(ShotPropTable, ABulletBreaksThePropInItsWay) {
    const ShotCase& c = GetParam();
    // The prop stands five units to the left, away from the origin, so Reachable() cannot be used
    // here.
    Open({chars_test::PlayerAt(0), Prop(c.prefab, "Prop", -5, 0)});
    Frames(1);
    ClearSounds();
    auto& attack = Get<CharacterAttack>("Player");
    attack.SetAttackType(WeaponType::Gun);
    attack.Attack();
    // Time for the bullet to cross the gap. One attack was made, so the car's single punch means
    // that one bullet broke it.
    Seconds(1);
    EXPECT_TRUE(Get<BrokenableObject>("Prop").WasBroken());
    EXPECT_EQ(Tracked(TrackingValueKey::CarDestroyed), c.carsDestroyed);
    EXPECT_EQ(CarPunches(), c.carPunches);
}

// The prefab name becomes the test's suffix, so it must be unique in the list and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Props, ShotPropTable,
                         ::testing::Values(ShotCase{"Crate", 0, 0}, ShotCase{"Car", 1, 1}, ShotCase{"Labs", 0, 0}),
                         [](const auto& info) { return std::string(info.param.prefab); });

}  // namespace
