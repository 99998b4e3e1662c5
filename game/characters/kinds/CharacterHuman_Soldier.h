#pragma once
// The soldier: kisses leave him cold; a hit hurts him for a while and he strikes back at once at
// whoever hit him, however far. He keeps his obstacle (`barier`) in place until he dies or his
// lover touches him.
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/characters/CharacterHuman.h"
#include "game/characters/ILover.h"
#include "game/characters/kinds/GuardKindTypes.h"
#include "game/characters/states/CharacterHurtState.h"
#include "game/characters/states/CharacterIdleState.h"
#include "game/characters/states/CharacterLoveState.h"

namespace engine {
class GameObject;
}

class CharacterHuman_Soldier : public CharacterHuman, public ILover {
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
    float hurtTime = 1;
    // Set while his own counter lands: a counter answered by a counter would never end.
    bool countering = false;
};
