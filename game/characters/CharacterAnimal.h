#pragma once
// An animal: the shared hit and death rules with its own authored death punch; a kiss is never
// counted, only announced.
#include "game/characters/CharacterBase.h"

class CharacterAnimal : public CharacterBase {
public:
    void TakeHit(int _damage, engine::Transform* _enemy) override;
    void TakeKiss(engine::Transform* _kisser) override;

protected:
    engine::Vector2 deathPunch{2, 1};

    void Death(engine::Transform* _enemy) override;
    void DeathPunch(engine::Transform* _enemy) { ApplyDeathPunch(_enemy, deathPunch); }
    void SubtractHeal(int _damage, engine::Transform* _enemy) { ApplySubtractHeal(_damage, _enemy); }

private:
    friend void game::RegisterCharacterTypes(engine::TypeRegistry& registry);
};
