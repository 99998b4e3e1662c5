#pragma once
// A patrolling police officer: a hit holds them hurt for one second, then they patrol again; a
// kiss is counted but changes nothing; killed, they stop and release the item hidden under them.
#include "engine/routine/Routine.h"
#include "game/characters/CharacterHuman.h"
#include "game/characters/props/DropItem.h"
#include "game/characters/states/CharacterHurtState.h"
#include "game/characters/states/CharacterNauseaState.h"
#include "game/characters/states/CharacterPatrolState.h"

namespace game {
void RegisterEverydayKindTypes(engine::TypeRegistry& registry);
}

class CharacterHuman_Police : public CharacterHuman {
public:
    // Held for the shared state layout; an officer is never shy.
    CharacterNauseaState nauseaState;
    CharacterPatrolState patrolState;
    CharacterHurtState hurtState;

    void TakeHit(int _damage, engine::Transform* _enemy) override;

protected:
    void Start() override;
    void Update() override;
    // Drops a waiting hurt time, stops the body before the death pose, then releases the item.
    void Death(engine::Transform* _enemy) override;

private:
    friend void game::RegisterEverydayKindTypes(engine::TypeRegistry& registry);
    engine::Routine HurtTime();

    DropItem dropItem;
    engine::RoutineHandle routine;
    float hurtTime = 1;  // seconds a hit holds the hurt state
};
