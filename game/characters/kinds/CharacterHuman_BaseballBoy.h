#pragma once
// A boy who stands still with his bat: a hit holds him hurt for one second and then returns him to
// the state he was in; a kiss leaves him shy until the next hit. The first kiss or his death
// releases the bat pick-up hidden under him, once.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/characters/CharacterHuman.h"
#include "game/characters/props/DropItem.h"
#include "game/characters/states/CharacterHurtState.h"
#include "game/characters/states/CharacterIdleState.h"
#include "game/characters/states/CharacterNauseaState.h"

namespace game {
void RegisterEverydayKindTypes(engine::TypeRegistry& registry);
}

class CharacterHuman_BaseballBoy : public CharacterHuman {
public:
    CharacterNauseaState nauseaState;
    CharacterIdleState idleState;
    CharacterHurtState hurtState;

    void TakeHit(int _damage, engine::Transform* _enemy) override;
    void TakeKiss(engine::Transform* _kisser) override;

    bool WasSpawnBat() const { return wasSpawnBat; }

protected:
    DropItem dropItem;

    void Start() override;
    void Update() override;
    void Death(engine::Transform* _enemy) override;

private:
    friend void game::RegisterEverydayKindTypes(engine::TypeRegistry& registry);
    engine::Routine HurtTime();
    // Shy with the bat released; the kiss does the same itself, so nothing calls this.
    void NauseaTime();
    void DropBaseballBat();

    engine::RoutineHandle routine;
    float hurtTime = 1;  // seconds a hit holds the hurt state
    CharacterBaseState* lastState = nullptr;
    bool wasSpawnBat = false;
    // The bat drawn in his hand; hidden when the pick-up is released. Optional.
    engine::Ref<engine::GameObject> heldBat;
};
