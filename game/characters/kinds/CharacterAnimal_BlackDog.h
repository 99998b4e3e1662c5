#pragma once
// The guard dog: kisses leave it cold; a hit makes it bite back (an attack of its weapon, unless its
// cooldown runs) without ever showing hurt. It keeps its obstacle (`barier`) in place until it dies
// or its lover touches it.
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/characters/CharacterAnimal.h"
#include "game/characters/ILover.h"
#include "game/characters/kinds/GuardKindTypes.h"
#include "game/characters/states/CharacterHurtState.h"
#include "game/characters/states/CharacterIdleState.h"
#include "game/characters/states/CharacterLoveState.h"

namespace engine {
class GameObject;
}

class CharacterAnimal_BlackDog : public CharacterAnimal, public ILover {
public:
    CharacterIdleState idleState;
    CharacterHurtState hurtState;

    void TakeHit(int _damage, engine::Transform* _enemy) override;
    void TakeKiss(engine::Transform* _kisser) override;
    CharacterLoveState& LoveState() override { return loveState; }
    void ChangeToLoveState() override;
    bool InLove() const { return currentState == &loveState; }

protected:
    engine::Ref<engine::GameObject> barier;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Death(engine::Transform* _enemy) override;
    void Counter(engine::Transform* _enemy);

private:
    friend void game::RegisterGuardKindTypes(engine::TypeRegistry& registry);
    engine::Routine HurtTime();
    void DropBarier();

    CharacterLoveState loveState;
    engine::RoutineHandle routine;
    CharacterBaseState* lastState = nullptr;
    float hurtTime = 2;
};
