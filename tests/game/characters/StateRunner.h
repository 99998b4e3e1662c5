#pragma once
// A test kind that holds one object of every behaviour state and runs the current one each frame,
// as the real kinds do; tests switch it by hand.
#include "engine/data/TypeRegistry.h"
#include "game/characters/CharacterHuman.h"
#include "game/characters/states/CharacterChasingState.h"
#include "game/characters/states/CharacterFollowState.h"
#include "game/characters/states/CharacterHurtState.h"
#include "game/characters/states/CharacterIdleState.h"
#include "game/characters/states/CharacterLoveState.h"
#include "game/characters/states/CharacterNauseaState.h"
#include "game/characters/states/CharacterPatrolState.h"

namespace chars_test {

class StateRunner : public CharacterHuman {
public:
    CharacterIdleState idleState;
    CharacterHurtState hurtState;
    CharacterNauseaState nauseaState;
    CharacterPatrolState patrolState;
    CharacterChasingState chasingState;
    CharacterFollowState followState;
    CharacterLoveState loveState;
    bool startIdle = true;

    static void Register() {
        engine::TypeRegistry::Instance()
            .RegisterComponent<StateRunner>("StateRunner")
            .Base<CharacterHuman>()
            .Field("patrolState", &StateRunner::patrolState)
            .Field("loveState", &StateRunner::loveState)
            .Field("startIdle", &StateRunner::startIdle);
    }

protected:
    void Start() override {
        if (startIdle) SwitchState(idleState);
    }
    void Update() override {
        if (currentState) currentState->OnUpdate(*this);
    }
};

}  // namespace chars_test
