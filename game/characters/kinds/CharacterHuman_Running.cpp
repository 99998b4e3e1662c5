/*
 * Patrols until a hit or a kiss switches in the hurt or shy state for a time. The two reactions
 * share one routine handle, so the newer one replaces the older.
 */
#include "game/characters/kinds/CharacterHuman_Running.h"

#include "game/characters/kinds/TimedRoutines.h"
#include "game/characters/movement/CharacterMovementBase.h"

void CharacterHuman_Running::Start() { SwitchState(patrolState); }

void CharacterHuman_Running::Update() {
    if (currentState) currentState->OnUpdate(*this);
}

void CharacterHuman_Running::TakeHit(int _damage, engine::Transform* _enemy) {
    CharacterHuman::TakeHit(_damage, _enemy);
    if (isDeath) return;
    TimedRoutines::Restart(*this, routine, HurtTime());
}

void CharacterHuman_Running::TakeKiss(engine::Transform* _kisser) {
    CharacterHuman::TakeKiss(_kisser);
    if (isDeath) return;
    // With both times at 1, a hit at 0 s followed by a kiss at 0.4 s shows shy until 1.4 s, and
    // the hurt routine never reaches its own switch to patrol.
    TimedRoutines::Restart(*this, routine, NauseaTime());
}

void CharacterHuman_Running::Death(engine::Transform* _enemy) {
    if (routine) StopRoutine(routine);
    if (auto* movement = GetComponent<CharacterMovementBase>()) movement->StopMovementAndAnim();
    CharacterHuman::Death(_enemy);
}

engine::Routine CharacterHuman_Running::HurtTime() {
    return TimedRoutines::HoldThenRest(*this, hurtState, hurtTime, patrolState);
}

engine::Routine CharacterHuman_Running::NauseaTime() {
    return TimedRoutines::HoldThenRest(*this, nauseaState, nauseaTime, patrolState);
}
