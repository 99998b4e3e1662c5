// Pick-ups: armed 0.2 s of real time after their first frame or by a first touch, then taken by
// the next touch of a collector; anything that collects nothing leaves them be.
#include "engine/core/Time.h"
#include "game/characters/combat/CharacterAttack.h"
#include "game/characters/props/CollectObject.h"
#include "game/foundation/EventManager.h"
#include "tests/game/characters/props/PropTestSupport.h"

namespace {

using props_test::Prop;

// Arming depends on time and on touches, so the helpers keep the two apart: the player starts out
// of reach and is put on the item only when a test asks for it.
class PickupTest : public chars_test::CharacterTest {
protected:
    // The time scale is global and one test sets it to zero; resetting it here also covers a test
    // that stops early on a failed assertion.
    ~PickupTest() override { engine::Time::SetTimeScale(1.0f); }

    void OpenWithPickup(const std::string& prefab) {
        Open({chars_test::PlayerAt(-4), Prop(prefab, "Pickup", 0, 0.45f)});
    }
    // Puts the player's figure on the pick-up or well away from it, and lets the physics see it.
    void PlayerOnPickup(bool on) {
        // The figure jumps without passing through the space between, so each call makes at most
        // one touch begin.
        Find("Player").GetTransform().SetPosition({on ? 0.0f : -4.0f, 0, 0});
        Frames(2);
    }
    // Destruction can still be pending when a test looks, so an item that is found but marked for
    // destruction counts as gone.
    bool PickupThere() {
        engine::GameObject* pickup = engine_->Scenes().ActiveScene().FindRoot("Pickup");
        return pickup && !pickup->IsDestroyPending();
    }
    WeaponType PlayerWeapon() { return Get<CharacterAttack>("Player").AttackType(); }
};

// A global, because the event takes a plain function; Add and Remove are given the same address.
// The count survives from row to row, so the test resets it.
int radars = 0;
void CountRadar() { ++radars; }

struct KindCase {
    const char* prefab;
    ObjectToolType kind;
    WeaponType weapon;  // what the player holds after taking it
};

// Runs the same take for each kind, with the weapon and the radar event as the visible results.
class PickupKindTable : public PickupTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(PickupKindTable, HandsItsKindToThePlayerAndVanishes) {
    const KindCase& c = GetParam();
    OpenWithPickup(c.prefab);
    radars = 0;
    EventManager::OnCollectRadar->Add(&CountRadar);
    Frames(1);
    EXPECT_EQ(Get<CollectObject>("Pickup").ObjectToolType(), c.kind);
    Seconds(0.25);
    // An unarmed item would spend the coming touch on arming itself, and the checks below would
    // then fail for a misleading reason.
    ASSERT_TRUE(Get<CollectObject>("Pickup").CanCollect());
    PlayerOnPickup(true);
    EXPECT_FALSE(PickupThere());
    EXPECT_EQ(PlayerWeapon(), c.weapon);
    // The radar raises its event once and leaves the hand empty; the two weapons must not raise
    // it.
    EXPECT_EQ(radars, c.kind == ObjectToolType::Rada ? 1 : 0);
    EventManager::OnCollectRadar->Remove(&CountRadar);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PickupKindTable,
                         ::testing::Values(KindCase{"BatPickup", ObjectToolType::Baseball, WeaponType::BaseballBat},
                                           KindCase{"GunPickup", ObjectToolType::Gun, WeaponType::Gun},
                                           KindCase{"RadarPickup", ObjectToolType::Rada, WeaponType::Hand}),
                         [](const auto& info) { return std::string(info.param.prefab); });

TEST_F(PickupTest, ArmsItselfAfterTwoHundredMillisecondsOfRealTime) {
    OpenWithPickup("BatPickup");
    Frames(1);
    // With game time stopped, only a timer that runs on real time can still arm the item.
    engine::Time::SetTimeScale(0.0f);
    // Stops two steps short of the limit; the three frames that follow carry the clock about one
    // step past it.
    Seconds(0.2 - 2 * chars_test::kStep);
    EXPECT_FALSE(Get<CollectObject>("Pickup").CanCollect());
    Frames(3);
    EXPECT_TRUE(Get<CollectObject>("Pickup").CanCollect());
}

TEST_F(PickupTest, AnEarlyTouchOnlyArmsItAndTheNextTouchTakesIt) {
    OpenWithPickup("GunPickup");
    Frames(1);
    // Two frames after the first one, far below 0.2 s, so it is the touch that arms the item and
    // not the timer.
    PlayerOnPickup(true);
    EXPECT_TRUE(Get<CollectObject>("Pickup").CanCollect());
    EXPECT_TRUE(PickupThere());
    EXPECT_EQ(PlayerWeapon(), WeaponType::Hand);
    // Standing on it takes nothing: only a touch that begins does.
    Seconds(0.5);
    EXPECT_TRUE(PickupThere());
    // Stepping away ends the contact, so that the return counts as a new touch.
    PlayerOnPickup(false);
    PlayerOnPickup(true);
    EXPECT_FALSE(PickupThere());
    EXPECT_EQ(PlayerWeapon(), WeaponType::Gun);
}

TEST_F(PickupTest, ATouchByWhatCollectsNothingChangesNothing) {
    // No gravity, so the box stays at the height it is given and touches the item just when the
    // test moves it there.
    Open({Prop("BatPickup", "Pickup", 0, 0.45f),
          {{"name", "Box"}, {"transform", {{"position", {-3, 0.5, 0}}}},
           {"components", {{{"type", "Rigidbody2D"}, {"fields", {{"gravityScale", 0}}}}, {{"type", "BoxCollider2D"}}}}}});
    Frames(1);
    Find("Box").GetTransform().SetPosition({0, 0.45f, 0});
    Frames(2);
    EXPECT_FALSE(Get<CollectObject>("Pickup").CanCollect());
    // Long enough for the item to arm itself, so the second visit tests the taking, where the
    // first tested the arming.
    Seconds(0.3);
    Find("Box").GetTransform().SetPosition({-3, 0.45f, 0});
    Frames(2);
    Find("Box").GetTransform().SetPosition({0, 0.45f, 0});
    Frames(2);
    EXPECT_TRUE(PickupThere());
}

}  // namespace
