/*
 * Idles, answers a hit he survives with a hurt time and a counter, and gives up his obstacle on
 * love or death. Love also stops the waiting hurt time, because its end would switch him out of
 * loveState.
 */
#include "game/characters/kinds/CharacterHuman_Soldier.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/characters/kinds/TimedRoutines.h"

void CharacterHuman_Soldier::Start() { SwitchState(idleState); }

void CharacterHuman_Soldier::Update() {
    if (currentState) currentState->OnUpdate(*this);
}

void CharacterHuman_Soldier::TakeHit(int _damage, engine::Transform* _enemy) {
    // Returns before the base call, so in love a hit neither reaches the base class nor provokes a
    // counter.
    if (InLove()) return;
    CharacterHuman::TakeHit(_damage, _enemy);
    if (isDeath) return;
    TimedRoutines::Restart(*this, routine, HurtTime());
    if (!countering) Counter(_enemy);
}

void CharacterHuman_Soldier::TakeKiss(engine::Transform*) {}

void CharacterHuman_Soldier::Counter(engine::Transform* _enemy) {
    if (isDeath || !_enemy) return;
    ITakeHit* attacker = _enemy->GetGameObject().GetComponent<ITakeHit>();
    if (!attacker) return;
    // When soldier B hits soldier A, A counters, B counters back, and A's flag ends the exchange
    // there. The calls are nested, so the flag is still set when B's second blow arrives.
    countering = true;
    attacker->TakeHit(characterStat.damage, &GetTransform());
    countering = false;
}

void CharacterHuman_Soldier::ChangeToLoveState() {
    if (routine) StopRoutine(routine);
    SwitchState(loveState);
    DropBarier();
}

void CharacterHuman_Soldier::Death(engine::Transform* _enemy) {
    CharacterHuman::Death(_enemy);
    if (routine) StopRoutine(routine);
    DropBarier();
}

void CharacterHuman_Soldier::DropBarier() {
    if (engine::GameObject* obstacle = barier.Get()) obstacle->SetActive(false);
}

void CharacterHuman_Soldier::OnTriggerEnter2D(engine::Collider2D& other) {
    if (loveState.IsLoverTouch(other)) ChangeToLoveState();
}

engine::Routine CharacterHuman_Soldier::HurtTime() {
    return TimedRoutines::HoldThenReturn(*this, hurtState, hurtTime, lastState);
}
