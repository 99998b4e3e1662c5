#pragma once
#include "engine/core/Debug.h"
#include "game/characters/movement/CharacterAnimation.h"
#include "game/characters/states/CharacterBaseState.h"
#include "game/characters/states/StateSteps.h"

// Standing shy after a kiss; the kind's timer, if any, leaves the state.
class CharacterNauseaState final : public CharacterBaseState {
public:
    void OnEnter(CharacterBase& characterBase) override {
        engine::Debug::Log("Nausea");
        StateSteps::Halt(characterBase);
        if (auto* animation = characterBase.GetComponent<CharacterAnimation>()) animation->ShyAnim();
    }
    void OnUpdate(CharacterBase&) override {}
};
