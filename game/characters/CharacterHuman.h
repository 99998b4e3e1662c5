#pragma once
// A person: hits, death and kisses by the shared rules; the death punch is always (2, 1).
#include "game/characters/CharacterBase.h"

class CharacterHuman : public CharacterBase {
public:
    void TakeHit(int _damage, engine::Transform* _enemy) override;
    void TakeKiss(engine::Transform* _kisser) override;

protected:
    const engine::Vector2 deathPunch{2, 1};

    void Death(engine::Transform* _enemy) override;
    void DeathPunch(engine::Transform* _enemy) { ApplyDeathPunch(_enemy, deathPunch); }
    void SubtractHeal(int _damage, engine::Transform* _enemy) { ApplySubtractHeal(_damage, _enemy); }
};
