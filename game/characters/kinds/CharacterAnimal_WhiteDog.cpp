/*
 * Moves the dog between idle, hurt, following and love, and reports the following to the ending
 * tracker as 1 or 0. A timed hurt returns to an earlier state when it ends, so a kiss that starts
 * the following, love and death each stop it through the shared `routine` handle.
 */
#include "game/characters/kinds/CharacterAnimal_WhiteDog.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/characters/kinds/TimedRoutines.h"
#include "game/endings/GameEndingManager.h"

void CharacterAnimal_WhiteDog::Start() { SwitchState(idleState); }

void CharacterAnimal_WhiteDog::Update() {
    if (currentState) currentState->OnUpdate(*this);
}

void CharacterAnimal_WhiteDog::TakeHit(int _damage, engine::Transform* _enemy) {
    if (InLove()) return;
    CharacterAnimal::TakeHit(_damage, _enemy);
    if (isDeath) return;
    TimedRoutines::Restart(*this, routine, HurtTime());
}

void CharacterAnimal_WhiteDog::TakeKiss(engine::Transform* _kisser) {
    if (InLove() || isDeath) return;
    CharacterAnimal::TakeKiss(_kisser);
    if (isDeath) return;
    // A dog already following keeps its target, and nothing is reported again. In other states,
    // hurt included, a kiss gets past this check and makes the new kisser the target.
    if (currentState == &followState) return;
    if (routine) StopRoutine(routine);
    // The target is set before the switch, so the state never starts out with an earlier kisser.
    followState.SetTarget(_kisser);
    SwitchState(followState);
    ReportFollowing(1);
}

// A hurt time still waiting would otherwise send the dog back to following: out of love, or as a
// corpse with WhiteDogFollow already at 0.
void CharacterAnimal_WhiteDog::ChangeToLoveState() {
    if (routine) StopRoutine(routine);
    ReportFollowing(0);
    SwitchState(loveState);
}

void CharacterAnimal_WhiteDog::Death(engine::Transform* _enemy) {
    CharacterAnimal::Death(_enemy);
    if (routine) StopRoutine(routine);
    // Sent even if the dog never followed anyone. The amount replaces the tracked value instead of
    // adding to it, so a repeated 0 changes nothing.
    ReportFollowing(0);
}

void CharacterAnimal_WhiteDog::ReportFollowing(int amount) {
    if (GameEndingManager* tracker = GameEndingManager::Instance.Get())
        tracker->SendMessageToSystem(TrackingValueKey::WhiteDogFollow, amount, QuestValueUpdateType::SetToMessageValue);
}

void CharacterAnimal_WhiteDog::OnTriggerEnter2D(engine::Collider2D& other) {
    if (loveState.IsLoverTouch(other)) ChangeToLoveState();
}

engine::Routine CharacterAnimal_WhiteDog::HurtTime() {
    return TimedRoutines::HoldThenReturn(*this, hurtState, hurtTime, lastState);
}

engine::Routine CharacterAnimal_WhiteDog::NauseaTime() {
    return TimedRoutines::HoldThenReturn(*this, nauseaState, nauseaTime, lastState);
}
