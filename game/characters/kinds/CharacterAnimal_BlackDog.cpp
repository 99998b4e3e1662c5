/*
 * Each frame goes to the current state, while hits, touches and death arrive as separate calls.
 * Being in love is read from currentState itself, so no second flag has to be kept in step. Love
 * and death both stop the timed routine and take the obstacle away.
 */
#include "game/characters/kinds/CharacterAnimal_BlackDog.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/characters/combat/CharacterAttack.h"
#include "game/characters/kinds/TimedRoutines.h"

void CharacterAnimal_BlackDog::Start() { SwitchState(idleState); }

void CharacterAnimal_BlackDog::Update() {
    if (currentState) currentState->OnUpdate(*this);
}

void CharacterAnimal_BlackDog::TakeHit(int _damage, engine::Transform* _enemy) {
    if (InLove()) return;
    CharacterAnimal::TakeHit(_damage, _enemy);
    // The base class has just handled the hit and may have set isDeath; a corpse must not bite
    // back.
    if (isDeath) return;
    Counter(_enemy);
}

// Overridden as empty, so the base class's handling of a kiss does not run either.
void CharacterAnimal_BlackDog::TakeKiss(engine::Transform*) {}

// The bite lands at its clip's event on whatever is in reach then, not on the attacker as such.
void CharacterAnimal_BlackDog::Counter(engine::Transform*) {
    if (isDeath) return;
    if (auto* attack = GetComponent<CharacterAttack>()) attack->Attack();
}

void CharacterAnimal_BlackDog::ChangeToLoveState() {
    if (routine) StopRoutine(routine);
    SwitchState(loveState);
    DropBarier();
}

void CharacterAnimal_BlackDog::Death(engine::Transform* _enemy) {
    CharacterAnimal::Death(_enemy);
    if (routine) StopRoutine(routine);
    DropBarier();
}

void CharacterAnimal_BlackDog::DropBarier() {
    // A dog with no obstacle assigned simply has nothing to switch off.
    if (engine::GameObject* obstacle = barier.Get()) obstacle->SetActive(false);
}

void CharacterAnimal_BlackDog::OnTriggerEnter2D(engine::Collider2D& other) {
    if (loveState.IsLoverTouch(other)) ChangeToLoveState();
}

engine::Routine CharacterAnimal_BlackDog::HurtTime() {
    return TimedRoutines::HoldThenReturn(*this, hurtState, hurtTime, lastState);
}
