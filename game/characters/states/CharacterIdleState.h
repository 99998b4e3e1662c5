#pragma once
#include "game/characters/states/CharacterBaseState.h"
#include "game/characters/states/StateSteps.h"

// Standing: the body stops, the animation is left as it is.
class CharacterIdleState final : public CharacterBaseState {
public:
    void OnEnter(CharacterBase& characterBase) override { StateSteps::Halt(characterBase); }
    void OnUpdate(CharacterBase&) override {}
};
