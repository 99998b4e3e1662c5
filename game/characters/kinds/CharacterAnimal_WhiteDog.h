#pragma once
// The friendly dog: follows whoever kisses it first (which the ending tracker counts as
// WhiteDogFollow), is hurt for a while by a hit, and leaves its follower for its lover or its death.
#include "engine/routine/Routine.h"
#include "game/characters/CharacterAnimal.h"
#include "game/characters/ILover.h"
#include "game/characters/kinds/GuardKindTypes.h"
#include "game/characters/states/CharacterFollowState.h"
#include "game/characters/states/CharacterHurtState.h"
#include "game/characters/states/CharacterIdleState.h"
#include "game/characters/states/CharacterLoveState.h"
#include "game/characters/states/CharacterNauseaState.h"

class CharacterAnimal_WhiteDog : public CharacterAnimal, public ILover {
public:
    CharacterNauseaState nauseaState;
    CharacterFollowState followState;
    CharacterHurtState hurtState;
    CharacterIdleState idleState;

    void TakeHit(int _damage, engine::Transform* _enemy) override;
    void TakeKiss(engine::Transform* _kisser) override;
    CharacterLoveState& LoveState() override { return loveState; }
    void ChangeToLoveState() override;
    bool InLove() const { return currentState == &loveState; }

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Death(engine::Transform* _enemy) override;

private:
    friend void game::RegisterGuardKindTypes(engine::TypeRegistry& registry);
    engine::Routine HurtTime();
    engine::Routine NauseaTime();
    static void ReportFollowing(int amount);

    CharacterLoveState loveState;
    engine::RoutineHandle routine;
    CharacterBaseState* lastState = nullptr;
    float hurtTime = 2;
    float nauseaTime = 2;
};
