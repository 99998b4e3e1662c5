/*
 * Passes clip events on to components that are looked up once and then kept. Each event binds
 * first, so one that fires before Start still finds its component.
 */
#include "game/characters/combat/CharacterAnimationListenner.h"

#include "engine/core/GameObject.h"
#include "game/characters/combat/CharacterAttack.h"
#include "game/characters/combat/CharacterKiss.h"

void CharacterAnimationListenner::Bind() {
    if (bound_) return;
    // Set before the lookups, so a component missing at that moment is not searched for again.
    bound_ = true;
    characterAttack = GetComponentInParent<CharacterAttack>();
    characterKiss = GetComponentInParent<CharacterKiss>();
}

void CharacterAnimationListenner::NormalAttack() {
    Bind();
    if (CharacterAttack* attack = characterAttack.Get()) attack->NormalAttack();
}

void CharacterAnimationListenner::BaseballBatAttack() {
    Bind();
    if (CharacterAttack* attack = characterAttack.Get()) attack->BaseballBatAttack();
}

void CharacterAnimationListenner::Kiss() {
    Bind();
    if (CharacterKiss* kiss = characterKiss.Get()) kiss->Kiss();
}
