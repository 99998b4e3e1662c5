/*
 * Follows a target by choosing on each update between standing near it, waiting out a short delay
 * and walking. The near flag remembers that the target was reached, and the first update beyond 1
 * unit turns it into a deadline that the later updates count toward. Death, or a missing target or
 * movement component, skips the update altogether.
 */
#include "game/characters/states/CharacterFollowState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "game/characters/states/StateSteps.h"
#include "game/foundation/ObjectPoolerManager.h"

void CharacterFollowState::OnEnter(CharacterBase& characterBase) {
    if (characterMovementBase == nullptr) characterMovementBase = characterBase.GetComponent<CharacterMovementBase>();
    ShowHeartExplosion(characterBase);
}

// The burst is decoration: without a pool, a prefab or a free object it is skipped and the
// following goes on.
void CharacterFollowState::ShowHeartExplosion(CharacterBase& characterBase) {
    ObjectPoolerManager* pool = ObjectPoolerManager::Instance.Get();
    if (!pool || !pool->heartExplosion) return;
    engine::GameObject* hearts = pool->GetObjectWithSupporter(*pool->heartExplosion);
    if (!hearts) return;
    hearts->GetTransform().SetPosition(characterBase.GetTransform().Position() + engine::Vector3{0, 1, 0});
    for (engine::ParticleSystem* particles : hearts->GetComponentsInChildren<engine::ParticleSystem>())
        particles->Play(false);
}

void CharacterFollowState::OnUpdate(CharacterBase& characterBase) {
    engine::Transform* target = currentTarget.Get();
    CharacterMovementBase* movement = characterMovementBase.Get();
    if (characterBase.IsDeath() || !target || !movement) return;
    if (StateSteps::DistanceTo(characterBase, *target) < 1.0f) {
        isNearTarget = true;
        movement->StopMovementAndAnim();
        return;
    }
    // Runs once per departure: leaving at game time 10.0 sets the deadline to 10.2. Coming near
    // again during the wait raises the flag anew, so the next departure starts a full delay.
    if (isNearTarget) {
        isNearTarget = false;
        currentTime = engine::Time::GameTime();
        delayFollowTime = currentTime + 0.2f;
    }
    // Both times start at 0, so a character that has not yet been near its target walks without
    // waiting.
    if (currentTime < delayFollowTime) {
        currentTime += engine::Time::DeltaTime();
        movement->StopMovementAndAnim();
        return;
    }
    StateSteps::WalkToward(*movement, characterBase, *target);
}
