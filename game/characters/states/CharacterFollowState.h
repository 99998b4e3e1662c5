#pragma once
// Trotting after a target: stops beside it and, once it has stepped away, waits 0.2 seconds of
// game time before walking again. Every entry shows a heart burst.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/characters/states/CharacterBaseState.h"

class CharacterMovementBase;

class CharacterFollowState : public CharacterBaseState {
public:
    void SetTarget(engine::Transform* _target) { currentTarget = _target; }
    void OnEnter(CharacterBase& characterBase) override;
    void OnUpdate(CharacterBase& characterBase) override;

private:
    void ShowHeartExplosion(CharacterBase& characterBase);

    engine::Ref<engine::Transform> currentTarget;
    engine::Ref<CharacterMovementBase> characterMovementBase;
    bool isNearTarget = false;
    float currentTime = 0;
    float delayFollowTime = 0;
};
