// The player's controller: the joystick, the three actions and pick-ups, gated by the game state;
// the action buttons, their keys and their press feedback.
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/Keyboard.h"
#include "game/characters/combat/CharacterAttack.h"
#include "game/characters/combat/CharacterKiss.h"
#include "game/characters/kinds/CharacterHuman_Player.h"
#include "game/characters/movement/CharacterVisual.h"
#include "game/flow/PlayerController.h"
#include "game/flow/controls/ActionButton_NuclearBomb.h"
#include "game/flow/controls/PressDetector.h"
#include "game/foundation/EventManager.h"
#include "tests/game/characters/CharacterTestSupport.h"

namespace chars_test {
namespace {

class PlayerControllerTest : public CharacterTest {
protected:
    // Places the player at 0 and another figure two units to its left, then lets the scene run
    // half a second. Sounds made in that time are cleared, so the lists compared later hold only
    // what a test caused.
    void SetUp() override {
        nlohmann::json player = PlayerAt(0);
        player["overrides"] = {{{"component", "PlayerController"},
                                {"fields", {{"joystick", {{"ref", "controls"}, {"path", "Joystick"}, {"component", "Joystick"}}}}}}};
        Open({player, {{"prefab", "prefabs/controls/Controls.json"}, {"id", "controls"}, {"name", "Controls"}},
              Person("Npc", -2)});
        Seconds(0.5);
        ClearSounds();
    }
    // Several tests press a key and leave it down to the end; releasing here keeps it from driving
    // the next test's figure.
    void TearDown() override {
        for (engine::Key k : {engine::Key::RightArrow, engine::Key::J, engine::Key::K}) engine::Keyboard::Current().Release(k);
    }
    PlayerController& Controller() { return *PlayerController::Instance; }
    float VelocityX() { return Get<engine::Rigidbody2D>("Player").Velocity().x; }
    bool FacingRight() { return Get<CharacterVisual>("Player").IsFacingRight(); }
    // Holds the right arrow, which drives the on-screen joystick while no finger is down.
    void HoldRight(double seconds) {
        engine::Keyboard::Current().Press(engine::Key::RightArrow);
        Seconds(seconds);
        engine::Keyboard::Current().Release(engine::Key::RightArrow);
    }
};

TEST_F(PlayerControllerTest, OutsidePlayNothingActsAndTheFigureKeepsItsVelocity) {
    for (GamePlayState state : {GamePlayState::FirstCutScene, GamePlayState::EndGame}) {
        SetPlayState(state);
        float x = Position("Player").x;
        HoldRight(0.5);
        EXPECT_NEAR(Position("Player").x, x, 0.01f);
        // Sets a velocity from outside and runs one frame. A controller that wrote the joystick's
        // zero each frame would wipe it out, so what remains shows that it leaves the body alone.
        Get<engine::Rigidbody2D>("Player").SetVelocity({3, 0});
        Frames(1);
        EXPECT_GT(VelocityX(), 2.5f) << "not stopped by the controller";
        Controller().Hit();
        Controller().Kiss();
        Controller().Radar();
        EXPECT_FALSE(Get<CharacterAttack>("Player").attacking);
        EXPECT_FALSE(Get<CharacterKiss>("Player").isKissing);
        // Still true means that Radar did nothing, since a used bomb turns this flag off.
        EXPECT_TRUE(Controller().isActive);
        EXPECT_EQ(Tracked(TrackingValueKey::UseNuclearBomb), 0);
        // Lets the velocity given above die down, so the second state's position check starts from
        // a figure at rest.
        Seconds(2);
    }
}

TEST_F(PlayerControllerTest, InPlayTheJoystickWalksAtFourUnitsASecondAndTurns) {
    SetPlayState(GamePlayState::InGamePlay);
    float x = Position("Player").x;
    HoldRight(1);
    // One second of walking should cover 4 units; the 0.2 allows for starting and stopping.
    EXPECT_NEAR(Position("Player").x - x, 4.0f, 0.2f);
    EXPECT_TRUE(FacingRight());
}

TEST_F(PlayerControllerTest, DuringABlowOrAKissTheFigureStandsStill) {
    SetPlayState(GamePlayState::InGamePlay);
    // The key stays down for the whole test, so each stop comes from the action and each restart
    // needs no new input.
    engine::Keyboard::Current().Press(engine::Key::RightArrow);
    Seconds(0.2);
    ASSERT_GT(VelocityX(), 3.0f);
    Controller().Hit();
    Frames(2);
    EXPECT_EQ(VelocityX(), 0.0f);
    Seconds(0.5);
    EXPECT_GT(VelocityX(), 3.0f) << "walks on once the clip has ended";
    Controller().Kiss();
    // The kiss holds the figure longer than the blow: it still stands at 0.7 s and walks again by
    // 0.8 s, so its end has to fall between the two.
    Seconds(0.7);
    EXPECT_EQ(VelocityX(), 0.0f);
    Seconds(0.1);
    EXPECT_GT(VelocityX(), 3.0f);
}

TEST_F(PlayerControllerTest, TheKnockBackIsNotOverwrittenUntilThePauseEnds) {
    SetPlayState(GamePlayState::InGamePlay);
    engine::Keyboard::Current().Press(engine::Key::RightArrow);
    Frames(2);
    engine::GameObject& attacker = engine::GameObject::Create("Attacker");
    // The attacker stands two units to the right, so the push goes left, against the walk. The
    // sign of the velocity then tells which of the two won.
    attacker.GetTransform().SetPosition(Position("Player") + engine::Vector3{2, 0, 0});
    Get<CharacterHuman_Player>("Player").TakeHit(1, &attacker.GetTransform());
    Frames(3);
    EXPECT_LT(VelocityX(), -1.0f) << "the push back (6) outweighs the walk (4)";
    // By now the pause is over, and the key still held brings the walk back.
    Seconds(0.2);
    EXPECT_GT(VelocityX(), 3.0f);
}

TEST_F(PlayerControllerTest, TheBombCountsOnceStopsTheFigureAndEndsEveryAction) {
    SetPlayState(GamePlayState::InGamePlay);
    // The test switches the button on itself instead of relying on the state in the prefab.
    Find("Controls/BombButton").SetActive(true);
    auto& bomb = Get<ActionButton_NuclearBomb>("Controls/BombButton");
    bomb.OnButtonClick();
    EXPECT_FALSE(Controller().isActive);
    EXPECT_EQ(Tracked(TrackingValueKey::UseNuclearBomb), 1);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Tap"});
    // A second click still plays the tap, but the controller is already inactive, so the count
    // stays at 1. The sound list keeps growing because nothing clears it between the two checks.
    bomb.OnButtonClick();
    EXPECT_EQ(Tracked(TrackingValueKey::UseNuclearBomb), 1);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"Tap", "Tap"}));
    Controller().Hit();
    EXPECT_FALSE(Get<CharacterAttack>("Player").attacking);
    // The game is still in play, so only the inactive controller can be what holds the figure at
    // zero.
    HoldRight(0.3);
    EXPECT_EQ(VelocityX(), 0.0f);
}

TEST_F(PlayerControllerTest, APickedUpWeaponReplacesTheLastAndShowsItsIcon) {
    int radars = 0;
    EventManager::OnCollectRadar->Add([&] { ++radars; });
    // Bat replaces gun, while the radar picked up last raises its own event and leaves the weapon
    // alone. The bat must therefore still be the weapon and its icon the only one of the three
    // shown.
    Controller().Collect(ObjectToolType::Gun);
    Controller().Collect(ObjectToolType::Baseball);
    Controller().Collect(ObjectToolType::Rada);
    EXPECT_EQ(Get<CharacterAttack>("Player").AttackType(), WeaponType::BaseballBat);
    EXPECT_EQ(radars, 1);
    EXPECT_FALSE(Find("Controls/AttackButton/IconPunch").ActiveSelf());
    EXPECT_TRUE(Find("Controls/AttackButton/IconBat").ActiveSelf());
    EXPECT_FALSE(Find("Controls/AttackButton/IconGun").ActiveSelf());
}

TEST_F(PlayerControllerTest, AHiddenAttackButtonStopsFollowingTheWeapon) {
    Find("Controls/AttackButton").SetActive(false);
    // Picked up while the button is inactive, so the button misses the change and does not catch
    // up when it is shown again.
    Controller().Collect(ObjectToolType::Gun);
    Find("Controls/AttackButton").SetActive(true);
    EXPECT_TRUE(Find("Controls/AttackButton/IconPunch").ActiveSelf()) << "as authored";
    EXPECT_FALSE(Find("Controls/AttackButton/IconGun").ActiveSelf());
    // The same weapon again: the change must be announced even though the weapon does not differ,
    // or the icon would stay on the punch.
    Controller().Collect(ObjectToolType::Gun);
    EXPECT_TRUE(Find("Controls/AttackButton/IconGun").ActiveSelf());
    EXPECT_FALSE(Find("Controls/AttackButton/IconPunch").ActiveSelf());
}

TEST_F(PlayerControllerTest, TheKeysWorkTheAttackAndKissButtons) {
    SetPlayState(GamePlayState::InGamePlay);
    engine::Keyboard::Current().Press(engine::Key::J);
    Frames(1);
    engine::Keyboard::Current().Release(engine::Key::J);
    EXPECT_TRUE(Get<CharacterAttack>("Player").attacking);
    // Waits until the blow has ended, so the kiss is not asked for in the middle of it.
    Seconds(0.6);
    engine::Keyboard::Current().Press(engine::Key::K);
    Frames(1);
    EXPECT_TRUE(Get<CharacterKiss>("Player").isKissing);
}

TEST_F(PlayerControllerTest, HidingTheFigureStopsItAndLetsNothingAct) {
    SetPlayState(GamePlayState::InGamePlay);
    // The Visual child is switched off, not the player object, so the controller can still be
    // called. It refuses actions while hidden and accepts them once the figure is shown again.
    Controller().SetCharacterActive(false);
    EXPECT_FALSE(Find("Player/Visual").ActiveSelf());
    Controller().Kiss();
    EXPECT_FALSE(Get<CharacterKiss>("Player").isKissing);
    Controller().SetCharacterActive(true);
    EXPECT_TRUE(Find("Player/Visual").ActiveSelf());
    Controller().Kiss();
    EXPECT_TRUE(Get<CharacterKiss>("Player").isKissing);
}

TEST_F(PlayerControllerTest, AQuickTapSnapsTheShrinkThenGrowsBackOnRealTime) {
    engine::Time::SetTimeScale(0);  // paused: the feedback still runs
    auto& detector = Get<PressDetector>("Controls/AttackButton");
    engine::Transform& t = Find("Controls/AttackButton").GetTransform();
    detector.OnPointerDown({});
    // Two frames leave the shrink partway between 1 and 0.8. Letting go then must jump to exactly
    // 0.8 before growing back, so that even a quick tap shows the full press.
    Frames(2);
    EXPECT_LT(t.LocalScale().x, 1.0f);
    EXPECT_GT(t.LocalScale().x, 0.8f);
    detector.OnPointerUp({});
    EXPECT_FLOAT_EQ(t.LocalScale().x, 0.8f);
    // The growth is under way at 0.1 s and complete by 0.22 s, although game time stands still.
    Seconds(0.1);
    EXPECT_GT(t.LocalScale().x, 0.8f);
    EXPECT_LT(t.LocalScale().x, 1.0f);
    Seconds(0.12);
    EXPECT_FLOAT_EQ(t.LocalScale().x, 1.0f);
    // TearDown releases only keys, so the test puts the time scale back itself.
    engine::Time::SetTimeScale(1);
}

TEST_F(PlayerControllerTest, APressBeforeTheFirstFrameFindsItsElement) {
    // Opens a new scene and presses at once, without the half second SetUp ran for its own. The
    // press must find the button's transform by itself, then shrink it to 0.8 and hold it there
    // while no release comes.
    Open({{{"prefab", "prefabs/controls/Controls.json"}, {"name", "Controls"}}});
    auto& detector = Get<PressDetector>("Controls/KissButton");
    detector.OnPointerDown({});
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Find("Controls/KissButton").GetTransform().LocalScale().x, 0.8f);
}

}  // namespace
}  // namespace chars_test
