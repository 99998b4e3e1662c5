#pragma once
// The body of the player's figure: a hit only knocks it back and pauses joystick walking for
// 0.15 seconds of game time; it never loses health and never dies. A kiss on it changes nothing.
#include "game/characters/CharacterHuman.h"

class CharacterHuman_Player : public CharacterHuman {
public:
    bool ispunched = false;

    void TakeHit(int _damage, engine::Transform* _enemy) override;
    void TakeKiss(engine::Transform* _kisser) override;

private:
    friend void game::RegisterCharacterTypes(engine::TypeRegistry& registry);
    void TakePunch(engine::Transform* enemy);
    engine::Routine ResetPunch();

    float punchForce = 6;
};
