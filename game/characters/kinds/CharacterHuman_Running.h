#pragma once
// A person who keeps walking between authored patrol points: a hit holds them hurt and a kiss shy,
// each for one second, then they patrol again; killed, they stop dead.
#include "engine/routine/Routine.h"
#include "game/characters/CharacterHuman.h"
#include "game/characters/kinds/EverydayKindTypes.h"
#include "game/characters/states/CharacterHurtState.h"
#include "game/characters/states/CharacterNauseaState.h"
#include "game/characters/states/CharacterPatrolState.h"

class CharacterHuman_Running : public CharacterHuman {
public:
    CharacterNauseaState nauseaState;
    CharacterPatrolState patrolState;
    CharacterHurtState hurtState;

    void TakeHit(int _damage, engine::Transform* _enemy) override;
    void TakeKiss(engine::Transform* _kisser) override;

protected:
    void Start() override;
    void Update() override;
    // Drops a waiting hurt or shy time and stops the body before the death pose.
    void Death(engine::Transform* _enemy) override;

private:
    friend void game::RegisterEverydayKindTypes(engine::TypeRegistry& registry);
    engine::Routine HurtTime();
    engine::Routine NauseaTime();

    engine::RoutineHandle routine;
    float hurtTime = 1;  // seconds a hit holds the hurt state
    float nauseaTime = 1;  // seconds a kiss holds the shy state
};
