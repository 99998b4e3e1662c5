#pragma once
#include "game/characters/movement/CharacterAnimation.h"
#include "game/characters/states/CharacterBaseState.h"
#include "game/characters/states/StateSteps.h"

// Reeling from a hit; the kind's timer leaves the state.
class CharacterHurtState final : public CharacterBaseState {
public:
    void OnEnter(CharacterBase& characterBase) override {
        StateSteps::Halt(characterBase);
        if (auto* animation = characterBase.GetComponent<CharacterAnimation>()) animation->HitDmgAnim();
    }
    void OnUpdate(CharacterBase&) override {}
};
