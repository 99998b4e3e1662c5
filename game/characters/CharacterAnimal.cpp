/*
 * Binds an animal to the shared rules of CharacterBase: its death counts under KillAnimal, and a
 * kiss on a dead one is ignored.
 */
#include "game/characters/CharacterAnimal.h"

#include "game/characters/CharacterReports.h"

void CharacterAnimal::TakeHit(int _damage, engine::Transform* _enemy) { ApplyHitRule(_damage, _enemy); }

void CharacterAnimal::TakeKiss(engine::Transform* _kisser) {
    if (isDeath) return;
    OnCharacterBeKissed.Invoke(_kisser);
}

void CharacterAnimal::Death(engine::Transform* _enemy) {
    ApplyDeathRule(_enemy, TrackingValueKey::KillAnimal, deathPunch);
}
