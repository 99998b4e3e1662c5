/*
 * Patrols through the current state's update and, after a hit the officer survives, restarts one
 * timed hurt routine that ends back in patrol.
 */
#include "game/characters/kinds/CharacterHuman_Police.h"

#include "game/characters/kinds/TimedRoutines.h"
#include "game/characters/movement/CharacterMovementBase.h"

void CharacterHuman_Police::Start() { SwitchState(patrolState); }

void CharacterHuman_Police::Update() {
    if (currentState) currentState->OnUpdate(*this);
}

void CharacterHuman_Police::TakeHit(int _damage, engine::Transform* _enemy) {
    CharacterHuman::TakeHit(_damage, _enemy);
    // Without this check a dead officer would start the hurt routine, whose end switches to
    // patrol.
    if (isDeath) return;
    TimedRoutines::Restart(*this, routine, HurtTime());
}

void CharacterHuman_Police::Death(engine::Transform* _enemy) {
    if (routine) StopRoutine(routine);
    if (auto* movement = GetComponent<CharacterMovementBase>()) movement->StopMovementAndAnim();
    CharacterHuman::Death(_enemy);
    dropItem.DropItemActive();
}

engine::Routine CharacterHuman_Police::HurtTime() {
    return TimedRoutines::HoldThenRest(*this, hurtState, hurtTime, patrolState);
}
