/*
 * Forwards a person's hits, kisses and death to the shared rules of CharacterBase, with KillHuman
 * as the counter for the death.
 */
#include "game/characters/CharacterHuman.h"

#include "game/characters/CharacterReports.h"

void CharacterHuman::TakeHit(int _damage, engine::Transform* _enemy) { ApplyHitRule(_damage, _enemy); }

void CharacterHuman::TakeKiss(engine::Transform* _kisser) { ApplyHumanKissRule(_kisser); }

void CharacterHuman::Death(engine::Transform* _enemy) { ApplyDeathRule(_enemy, TrackingValueKey::KillHuman, deathPunch); }
