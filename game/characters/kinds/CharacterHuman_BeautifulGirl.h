#pragma once
// The girl: idle until someone kisses her, then she chases and attacks that first kisser; a hit
// hurts her for a while; once her lover touches her she is in love and hits and kisses pass her by.
#include "engine/routine/Routine.h"
#include "game/characters/CharacterHuman.h"
#include "game/characters/ILover.h"
#include "game/characters/kinds/GuardKindTypes.h"
#include "game/characters/states/CharacterChasingState.h"
#include "game/characters/states/CharacterHurtState.h"
#include "game/characters/states/CharacterIdleState.h"
#include "game/characters/states/CharacterLoveState.h"
#include "game/characters/states/CharacterNauseaState.h"

class CharacterHuman_BeautifulGirl : public CharacterHuman, public ILover {
public:
    CharacterNauseaState nauseaState;
    CharacterChasingState chasingState;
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

    CharacterLoveState loveState;
    engine::RoutineHandle routine;
    CharacterBaseState* lastState = nullptr;
    float hurtTime = 2;
    float nauseaTime = 2;
};
