/*
 * Each hit or kiss the person survives restarts one shared timer, so the latest event decides the
 * state. The timed states end in idle, so no earlier state has to be remembered.
 */
#include "game/characters/kinds/CharacterHuman_Normal.h"

#include "game/characters/kinds/TimedRoutines.h"

void CharacterHuman_Normal::Start() { SwitchState(idleState); }

void CharacterHuman_Normal::Update() {
    if (currentState) currentState->OnUpdate(*this);
}

void CharacterHuman_Normal::TakeHit(int _damage, engine::Transform* _enemy) {
    CharacterHuman::TakeHit(_damage, _enemy);
    if (isDeath) return;
    TimedRoutines::Restart(*this, routine, HurtTime());
}

void CharacterHuman_Normal::TakeKiss(engine::Transform* _kisser) {
    CharacterHuman::TakeKiss(_kisser);
    if (isDeath) return;
    // Shares `routine` with the hurt time: a kiss half a second after a hit replaces the hurt, and
    // idle returns one second after the kiss.
    TimedRoutines::Restart(*this, routine, NauseaTime());
}

void CharacterHuman_Normal::Death(engine::Transform* _enemy) {
    if (routine) StopRoutine(routine);
    CharacterHuman::Death(_enemy);
}

engine::Routine CharacterHuman_Normal::HurtTime() {
    return TimedRoutines::HoldThenRest(*this, hurtState, hurtTime, idleState);
}

engine::Routine CharacterHuman_Normal::NauseaTime() {
    return TimedRoutines::HoldThenRest(*this, nauseaState, nauseaTime, idleState);
}
