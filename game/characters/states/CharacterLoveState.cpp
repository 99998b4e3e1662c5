#include "game/characters/states/CharacterLoveState.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/characters/CharacterReports.h"
#include "game/characters/movement/CharacterAnimation.h"
#include "game/characters/states/StateSteps.h"
#include "game/flow/GameConfig.h"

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

bool CharacterLoveState::IsLoverTouch(engine::Collider2D& other) const {
    // A meeting begins several contacts, each reported to both sides: this character's sense
    // with the lover's body and with the lover's own sense, and this body with the lover's sense.
    // Only the lover's body counts, so a meeting is felt once.
    if (other.IsTrigger()) return false;
    CharacterBase* toucher = other.GetGameObject().GetComponentInParent<CharacterBase>();
    if (!toucher || toucher != lover.Get()) return false;
    CharacterReports::PlaySound(GameConfig::DATE, 0.7f);
    return true;
}
