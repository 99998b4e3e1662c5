/*
 * Moves the girl between idle, hurt, chasing and love. Love shuts out hits and kisses before the
 * base class sees them. A timed hurt goes back to the state kept in lastState, so a hit during a
 * chase interrupts it and the chase then resumes.
 */
#include "game/characters/kinds/CharacterHuman_BeautifulGirl.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/characters/kinds/TimedRoutines.h"

void CharacterHuman_BeautifulGirl::Start() { SwitchState(idleState); }

void CharacterHuman_BeautifulGirl::Update() {
    if (currentState) currentState->OnUpdate(*this);
}

void CharacterHuman_BeautifulGirl::TakeHit(int _damage, engine::Transform* _enemy) {
    if (InLove()) return;
    CharacterHuman::TakeHit(_damage, _enemy);
    if (isDeath) return;
    TimedRoutines::Restart(*this, routine, HurtTime());
}

void CharacterHuman_BeautifulGirl::TakeKiss(engine::Transform* _kisser) {
    if (InLove()) return;
    CharacterHuman::TakeKiss(_kisser);
    if (isDeath) return;
    // A kiss during the chase changes neither target nor state. One during the hurt time gets past
    // this check, ends the hurt and makes that kisser the target.
    if (currentState == &chasingState) return;
    if (routine) StopRoutine(routine);
    chasingState.SetTarget(_kisser);
    SwitchState(chasingState);
}

// A waiting hurt time would otherwise end the love or send a corpse chasing again.
void CharacterHuman_BeautifulGirl::ChangeToLoveState() {
    if (routine) StopRoutine(routine);
    SwitchState(loveState);
}

void CharacterHuman_BeautifulGirl::Death(engine::Transform* _enemy) {
    CharacterHuman::Death(_enemy);
    // Stopped on death as well, since the hurt time would switch the state of a girl who has died
    // in the meantime.
    if (routine) StopRoutine(routine);
}

void CharacterHuman_BeautifulGirl::OnTriggerEnter2D(engine::Collider2D& other) {
    if (loveState.IsLoverTouch(other)) ChangeToLoveState();
}

engine::Routine CharacterHuman_BeautifulGirl::HurtTime() {
    return TimedRoutines::HoldThenReturn(*this, hurtState, hurtTime, lastState);
}

engine::Routine CharacterHuman_BeautifulGirl::NauseaTime() {
    return TimedRoutines::HoldThenReturn(*this, nauseaState, nauseaTime, lastState);
}
