#pragma once
// Running at a target and hitting it once within reach; acts only while a game is in play.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/characters/states/CharacterBaseState.h"

class CharacterMovementBase;
class CharacterAttack;

class CharacterChasingState : public CharacterBaseState {
public:
    void SetTarget(engine::Transform* _target) { currentTarget = _target; }
    void OnEnter(CharacterBase& characterBase) override;
    void OnUpdate(CharacterBase& characterBase) override;

    bool IsAttacking() const { return isAtacking; }

private:
    engine::Ref<engine::Transform> currentTarget;
    engine::Ref<CharacterMovementBase> characterMovementBase;
    engine::Ref<CharacterAttack> characterAttack;
    bool isAtacking = false;
};
