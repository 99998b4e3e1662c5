#pragma once
// A person who stands still: a hit holds them hurt and a kiss shy, each for one second, after
// which they stand idle again.
#include "engine/routine/Routine.h"
#include "game/characters/CharacterHuman.h"
#include "game/characters/kinds/EverydayKindTypes.h"
#include "game/characters/states/CharacterHurtState.h"
#include "game/characters/states/CharacterIdleState.h"
#include "game/characters/states/CharacterNauseaState.h"

class CharacterHuman_Normal : public CharacterHuman {
public:
    CharacterNauseaState nauseaState;
    CharacterIdleState idleState;
    CharacterHurtState hurtState;

    void TakeHit(int _damage, engine::Transform* _enemy) override;
    void TakeKiss(engine::Transform* _kisser) override;

protected:
    void Start() override;
    void Update() override;
    // A waiting hurt or shy time is dropped first, so the corpse keeps its death pose.
    void Death(engine::Transform* _enemy) override;

private:
    friend void game::RegisterEverydayKindTypes(engine::TypeRegistry& registry);
    engine::Routine HurtTime();
    engine::Routine NauseaTime();

    engine::RoutineHandle routine;
    float hurtTime = 1;  // seconds a hit holds the hurt state
    float nauseaTime = 1;  // seconds a kiss holds the shy state
};
