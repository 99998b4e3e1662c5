#include "game/characters/states/CharacterLoveState.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/characters/movement/CharacterAnimation.h"
#include "game/characters/states/StateSteps.h"

void CharacterLoveState::OnEnter(CharacterBase& characterBase) {
    if (characterMovementBase == nullptr) characterMovementBase = characterBase.GetComponent<CharacterMovementBase>();
}

void CharacterLoveState::OnUpdate(CharacterBase& characterBase) {
    CharacterBase* partner = lover.Get();
    CharacterMovementBase* movement = characterMovementBase.Get();
    if (characterBase.IsDeath() || !partner || !movement) return;
    if (StateSteps::DistanceTo(characterBase, partner->GetTransform()) >= 2.0f) {
        StateSteps::WalkToward(*movement, characterBase, partner->GetTransform());
        return;
    }
    movement->StopMovementAndAnim();
    if (nearLover) return;
    nearLover = true;
    if (auto* animation = characterBase.GetComponent<CharacterAnimation>()) animation->InLoveAnim();
    ShowHeartEmoji();
}

void CharacterLoveState::ShowHeartEmoji() {
    engine::ParticleSystem* particles = heartEmoji.Get();
    if (!particles) return;
    particles->GetGameObject().SetActive(true);
    particles->Play(true);
}
