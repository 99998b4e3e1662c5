/*
 * Describes the characters, their combat, the player's controller and the action buttons to the
 * registry under the names data uses. One function does it all in a single pass: enumerations
 * first, then the records and components, with a record such as KeyShortcut placed before the
 * component that holds it. Derived characters name their parent through Base and list only what
 * they add. The results live in the registry passed in, except for AttackAnim, which goes to
 * StateBehaviourRegistry through a static call.
 */
#include "game/characters/CharacterTypes.h"

#include "engine/anim/StateBehaviourRegistry.h"
#include "engine/input/Joystick.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/data/TypeRegistry.h"
#include "game/characters/CharacterAnimal.h"
#include "game/characters/CharacterHuman.h"
#include "game/characters/ObjectToolType.h"
#include "game/characters/combat/AttackAnim.h"
#include "game/characters/combat/Bullet.h"
#include "game/characters/combat/CharacterAnimationListenner.h"
#include "game/characters/combat/CharacterAttack.h"
#include "game/characters/combat/CharacterKiss.h"
#include "game/characters/combat/HurtBox.h"
#include "game/characters/kinds/CharacterHuman_Player.h"
#include "game/characters/movement/CharacterAnimation.h"
#include "game/characters/movement/CharacterMovementBase.h"
#include "game/characters/movement/GroundShadow.h"
#include "game/characters/movement/CharacterVisual.h"
#include "game/characters/states/CharacterLoveState.h"
#include "game/characters/states/CharacterPatrolState.h"
#include "game/flow/MapController.h"
#include "game/flow/PlayerController.h"
#include "game/flow/controls/ActionButtonShortcut.h"
#include "game/flow/controls/KeyShortcuts.h"
#include "game/flow/controls/SpaceControls.h"
#include "game/flow/controls/ActionButton_Attack.h"
#include "game/flow/controls/ActionButton_Kiss.h"
#include "game/flow/controls/ActionButton_NuclearBomb.h"
#include "game/flow/controls/PressDetector.h"

namespace game {

// CharacterBase and CharacterAnimal declare this function a friend, which is what allows it to
// take the addresses of protected members such as characterGender and deathPunch. Friendship does
// not pass on to functions called from here, so moving those lines into a helper would stop them
// compiling.
void RegisterCharacterTypes(engine::TypeRegistry& r) {
    r.RegisterEnum<CharacterGender>("CharacterGender", {{"Male", CharacterGender::Male}, {"Female", CharacterGender::Female}});
    // The bat is "BaseballBat" as a weapon but "Baseball" as a pick-up in ObjectToolType below, so
    // the two strings cannot be swapped in data.
    r.RegisterEnum<WeaponType>("WeaponType",
                               {{"Hand", WeaponType::Hand}, {"BaseballBat", WeaponType::BaseballBat}, {"Gun", WeaponType::Gun}});
    r.RegisterEnum<ObjectToolType>(
        "ObjectToolType", {{"Baseball", ObjectToolType::Baseball}, {"Gun", ObjectToolType::Gun}, {"Rada", ObjectToolType::Rada}});

    // A plain struct that CharacterBase holds by value, hence a record and not a component. Its
    // health starts at 0, and with that value a hit of 1 damage gives -1 and kills at once.
    r.RegisterRecord<CharacterStat>("CharacterStat")
        .Field("health", &CharacterStat::health)
        .Field("damage", &CharacterStat::damage)
        .Field("movementSpeed", &CharacterStat::movementSpeed);
    // The two behaviour states are records as well: they have authored fields but are not
    // registered as components.
    r.RegisterRecord<CharacterPatrolState>("CharacterPatrolState").Field("patrolPoints", &CharacterPatrolState::patrolPoints);
    r.RegisterRecord<CharacterLoveState>("CharacterLoveState")
        .Field("lover", &CharacterLoveState::lover)
        .Field("heartEmoji", &CharacterLoveState::heartEmoji);

    // Abstract, since TakeHit, TakeKiss and Death are pure virtual; it is registered so that the
    // kinds below can take its fields through Base. The dead flag and the current state are left
    // out because they change only while the game runs.
    r.RegisterComponent<CharacterBase>("CharacterBase")
        .Field("characterStat", &CharacterBase::characterStat)
        .Field("characterGender", &CharacterBase::characterGender);
    // Adds no field: a person's deathPunch is const, so it could not be filled from data.
    r.RegisterComponent<CharacterHuman>("CharacterHuman").Base<CharacterBase>();
    // An animal's punch is authored, with (2, 1) as the default. Friendship is not inherited, so
    // CharacterAnimal needs its own friend line for this member.
    r.RegisterComponent<CharacterAnimal>("CharacterAnimal").Base<CharacterBase>().Field("deathPunch", &CharacterAnimal::deathPunch);
    // Reaches characterStat and characterGender through two steps, CharacterHuman and then
    // CharacterBase.
    r.RegisterComponent<CharacterHuman_Player>("CharacterHuman_Player")
        .Base<CharacterHuman>()
        .Field("punchForce", &CharacterHuman_Player::punchForce);

    // No fields, but the entry is still needed for data to name the component.
    r.RegisterComponent<CharacterMovementBase>("CharacterMovementBase");
    r.RegisterComponent<GroundShadow>("GroundShadow")
        .Field("lift", &GroundShadow::lift)
        .Field("bodyMiddle", &GroundShadow::bodyMiddle)
        .Field("lyingStretch", &GroundShadow::lyingStretch);
    r.RegisterComponent<CharacterVisual>("CharacterVisual").Field("visual", &CharacterVisual::visual);
    r.RegisterComponent<CharacterAnimation>("CharacterAnimation").Field("animator", &CharacterAnimation::animator);

    // The attackAnimPlaying flag is not listed: AttackAnim writes it while the animator runs, so
    // it is not an authored value.
    r.RegisterComponent<CharacterAttack>("CharacterAttack")
        .Field("attackPoint", &CharacterAttack::attackPoint)
        .Field("attackRange", &CharacterAttack::attackRange)
        .Field("attackType", &CharacterAttack::attackType)
        .Field("enemyMask", &CharacterAttack::enemyMask)
        .Field("bullet", &CharacterAttack::bullet)
        .Field("fireRootPoint", &CharacterAttack::fireRootPoint)
        .Field("firePoint", &CharacterAttack::firePoint)
        .Field("bulletSpeed", &CharacterAttack::bulletSpeed)
        .Field("fireVfx", &CharacterAttack::fireVfx);
    r.RegisterComponent<CharacterKiss>("CharacterKiss")
        .Field("kissPoint", &CharacterKiss::kissPoint)
        .Field("kissRange", &CharacterKiss::kissRange)
        .Field("enemyMask", &CharacterKiss::enemyMask)
        .Field("multiKiss", &CharacterKiss::multiKiss);
    // Methods only, callable by name. These strings must match the data letter for letter, the
    // class name's spelling included.
    r.RegisterComponent<CharacterAnimationListenner>("CharacterAnimationListenner")
        .Method("NormalAttack", &CharacterAnimationListenner::NormalAttack)
        .Method("BaseballBatAttack", &CharacterAnimationListenner::BaseballBatAttack)
        .Method("Kiss", &CharacterAnimationListenner::Kiss);
    // Nothing is authored on the bullet itself: its damage of 100 is fixed in Bullet.cpp, while
    // bulletSpeed belongs to CharacterAttack.
    r.RegisterComponent<Bullet>("Bullet");
    r.RegisterComponent<HurtBox>("HurtBox");
    // A StateBehaviour attached to an animator state, not a component on an object, so it has a
    // registry of its own.
    engine::StateBehaviourRegistry::Register<AttackAnim>("AttackAnim");

    // This component also marks the player: ApplyHitRule counts a hit as the player's when the
    // attacker's object carries it.
    r.RegisterComponent<PlayerController>("PlayerController")
        .Field("isKeptAcrossScenes", &PlayerController::isKeptAcrossScenes)
        .Field("characterMovementBase", &PlayerController::characterMovementBase)
        .Field("characterAttack", &PlayerController::characterAttack)
        .Field("characterKiss", &PlayerController::characterKiss)
        .Field("characterVisual", &PlayerController::characterVisual)
        .Field("characterHuman_Player", &PlayerController::characterHuman_Player)
        .Field("joystick", &PlayerController::joystick)
        .Field("currentMap", &PlayerController::currentMap)
        .Field("nuclearBomb", &PlayerController::nuclearBomb)
        .Field("isActive", &PlayerController::isActive)
        .Method("Hit", &PlayerController::Hit)
        .Method("Kiss", &PlayerController::Kiss)
        .Method("Radar", &PlayerController::Radar)
        .Method("SetCharacterActive", &PlayerController::SetCharacterActive)
        .Method("ChangeMapTo", &PlayerController::ChangeMapTo);
    // The three action buttons expose their handler under the same string, OnButtonClick, so it is
    // the component's name that tells them apart.
    r.RegisterComponent<ActionButton_Attack>("ActionButton_Attack")
        .Field("iconPunch", &ActionButton_Attack::iconPunch)
        .Field("iconBat", &ActionButton_Attack::iconBat)
        .Field("iconGun", &ActionButton_Attack::iconGun)
        .Method("OnButtonClick", &ActionButton_Attack::OnButtonClick);
    r.RegisterComponent<ActionButton_Kiss>("ActionButton_Kiss").Method("OnButtonClick", &ActionButton_Kiss::OnButtonClick);
    r.RegisterComponent<ActionButton_NuclearBomb>("ActionButton_NuclearBomb")
        .Method("OnButtonClick", &ActionButton_NuclearBomb::OnButtonClick);
    r.RegisterComponent<PressDetector>("PressDetector")
        .Field("scale", &PressDetector::scale)
        .Field("timeScale", &PressDetector::timeScale);
    r.RegisterComponent<ActionButtonShortcut>("ActionButtonShortcut").Field("key", &ActionButtonShortcut::key);
    // One shortcut pairs keys with targets; KeyShortcuts below holds these records in its own
    // field.
    r.RegisterRecord<KeyShortcut>("KeyShortcut").Field("keys", &KeyShortcut::keys).Field("targets", &KeyShortcut::targets);
    r.RegisterComponent<KeyShortcuts>("KeyShortcuts").Field("shortcuts", &KeyShortcuts::shortcuts);
    r.RegisterComponent<SpaceControls>("SpaceControls")
        .Field("hiddenInSpace", &SpaceControls::hiddenInSpace)
        .Field("steerHint", &SpaceControls::steerHint);
}

}  // namespace game
