/*
 * Moves the boy between idle, hurt and shy, and releases his bat at most once. HurtTime and
 * TakeHit share lastState: the timed hurt uses it as the state to return to, and a later hit reads
 * it to put him back there before a new hurt begins.
 */
#include "game/characters/kinds/CharacterHuman_BaseballBoy.h"

#include "game/characters/kinds/TimedRoutines.h"

void CharacterHuman_BaseballBoy::Start() { SwitchState(idleState); }

void CharacterHuman_BaseballBoy::Update() {
    if (currentState) currentState->OnUpdate(*this);
}

void CharacterHuman_BaseballBoy::TakeHit(int _damage, engine::Transform* _enemy) {
    CharacterHuman::TakeHit(_damage, _enemy);
    if (isDeath) return;
    // The handle outlives its routine: after an ended hurt time this still returns him to the
    // state that routine remembered, which ends a shyness entered since.
    if (routine) {
        StopRoutine(routine);
        // Hit while idle and again half a second later, he goes back to idle here and then into a
        // new hurt of full length.
        if (lastState) SwitchState(*lastState);
    }
    TimedRoutines::Restart(*this, routine, HurtTime());
}

void CharacterHuman_BaseballBoy::TakeKiss(engine::Transform* _kisser) {
    CharacterHuman::TakeKiss(_kisser);
    if (isDeath) return;
    // A hurt time left running would return him to his earlier state and end the shyness.
    if (routine) StopRoutine(routine);
    SwitchState(nauseaState);
    DropBaseballBat();
}

void CharacterHuman_BaseballBoy::Death(engine::Transform* _enemy) {
    CharacterHuman::Death(_enemy);
    StopAllRoutines();
    DropBaseballBat();
}

engine::Routine CharacterHuman_BaseballBoy::HurtTime() {
    return TimedRoutines::HoldThenReturn(*this, hurtState, hurtTime, lastState);
}

void CharacterHuman_BaseballBoy::NauseaTime() {
    SwitchState(nauseaState);
    DropBaseballBat();
}

void CharacterHuman_BaseballBoy::DropBaseballBat() {
    // A kiss and a later death both come here; the flag lets only the first release a pick-up.
    if (wasSpawnBat) return;
    wasSpawnBat = true;
    if (engine::GameObject* bat = heldBat.Get()) bat->SetActive(false);
    dropItem.DropItemActive();
}
