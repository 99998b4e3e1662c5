/*
 * Subscribes one handler to the guarded characters' deaths, kisses or both, and that handler puts
 * the protector into the chasing state. Hits and kisses on the protector itself start a timed hurt
 * or shy state that falls back to the state before it. Both share one routine handle, so the chase
 * and death can cancel whichever is waiting.
 */
#include "game/characters/kinds/CharacterHuman_Protecter.h"

#include "game/characters/kinds/TimedRoutines.h"
#include "game/characters/movement/CharacterAnimation.h"
#include "game/characters/movement/CharacterVisual.h"

// Empty entries of the guarded list are skipped: a target destroyed before the protector is
// disabled simply has no events left to leave.
void CharacterHuman_Protecter::OnEnable() {
    for (auto& entry : protectedTargets) {
        CharacterBase* target = entry.Get();
        if (!target) continue;
        if (AnswersDeaths()) target->OnCharacterDie.Add(this, &CharacterHuman_Protecter::ChangeToChasingState);
        if (AnswersKisses()) target->OnCharacterBeKissed.Add(this, &CharacterHuman_Protecter::ChangeToChasingState);
    }
}

void CharacterHuman_Protecter::OnDisable() {
    // The list and protectedType are read again here, so they must not change between enabling and
    // disabling, or a subscription stays behind.
    for (auto& entry : protectedTargets) {
        CharacterBase* target = entry.Get();
        if (!target) continue;
        if (AnswersDeaths()) target->OnCharacterDie.Remove(this, &CharacterHuman_Protecter::ChangeToChasingState);
        if (AnswersKisses()) target->OnCharacterBeKissed.Remove(this, &CharacterHuman_Protecter::ChangeToChasingState);
    }
}

void CharacterHuman_Protecter::Start() {
    if (!protectedTargets.empty() && protectedTargets.front())
        if (auto* visual = GetComponent<CharacterVisual>()) visual->LookAtTarget(&protectedTargets.front()->GetTransform());
    SwitchState(idleState);
    if (beginSitdown)
        if (auto* animation = GetComponent<CharacterAnimation>()) animation->SitdownAnim();
}

void CharacterHuman_Protecter::Update() {
    if (currentState) currentState->OnUpdate(*this);
}

void CharacterHuman_Protecter::ChangeToChasingState(engine::Transform* _target) {
    if (isDeath) return;
    if (currentState == &chasingState) return;
    // A hurt or shy time left waiting would end by switching from the chase back to lastState, for
    // example idle.
    if (routine) StopRoutine(routine);
    // Set first, so entering the state cannot see an earlier target.
    chasingState.SetTarget(_target);
    SwitchState(chasingState);
}

void CharacterHuman_Protecter::TakeHit(int _damage, engine::Transform* _enemy) {
    CharacterHuman::TakeHit(_damage, _enemy);
    // The base class has already had the hit; only the hurt state is skipped, so a hit during a
    // hurt or shy time does not lengthen it.
    if (currentState == &hurtState || currentState == &nauseaState || isDeath) return;
    TimedRoutines::Restart(*this, routine, HurtTime());
}

void CharacterHuman_Protecter::TakeKiss(engine::Transform* _kisser) {
    CharacterHuman::TakeKiss(_kisser);
    // Chasing is listed here but not for hits: a hit interrupts a chase for hurtTime, a kiss
    // leaves it running.
    if (currentState == &hurtState || currentState == &nauseaState || currentState == &chasingState || isDeath) return;
    TimedRoutines::Restart(*this, routine, NauseaTime());
}

// A hurt or shy time still waiting would otherwise put the corpse back into its earlier state.
void CharacterHuman_Protecter::Death(engine::Transform* _enemy) {
    CharacterHuman::Death(_enemy);
    if (routine) StopRoutine(routine);
}

engine::Routine CharacterHuman_Protecter::HurtTime() {
    return TimedRoutines::HoldThenReturn(*this, hurtState, hurtTime, lastState);
}

engine::Routine CharacterHuman_Protecter::NauseaTime() {
    return TimedRoutines::HoldThenReturn(*this, nauseaState, nauseaTime, lastState);
}
