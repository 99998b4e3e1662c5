#pragma once
// The body of the player's figure: a hit only knocks it back and pauses joystick walking for
// 0.15 seconds of game time; it never loses health and never dies. A kiss on it changes nothing.
// It shoves one body at a time and never into another (ShoveRule).
#include "game/characters/CharacterHuman.h"
#include "game/characters/movement/ShoveRule.h"

class CharacterHuman_Player : public CharacterHuman {
public:
    bool ispunched = false;

    void TakeHit(int _damage, engine::Transform* _enemy) override;
    void TakeKiss(engine::Transform* _kisser) override;

protected:
    void Start() override;
    void Update() override;

private:
    friend void game::RegisterCharacterTypes(engine::TypeRegistry& registry);
    void TakePunch(engine::Transform* enemy);
    engine::Routine ResetPunch();

    float punchForce = 6;
    ShoveRule shove_;
};
