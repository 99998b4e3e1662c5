/*
 * Drives a chase in which entry looks up the components and takes a first step, and each update
 * then either attacks within 1 unit or walks on. SetTarget has to supply a target first, since
 * without one neither entry nor update moves the body. The isAtacking flag links the updates,
 * marking that the body has already been halted for the current attack.
 */
#include "game/characters/states/CharacterChasingState.h"

#include "game/characters/combat/CharacterAttack.h"
#include "game/characters/movement/CharacterAnimation.h"
#include "game/characters/states/StateSteps.h"
#include "game/flow/GamePlayManager.h"

namespace {
// A missing manager counts as not in play.
bool InPlay() {
    GamePlayManager* manager = GamePlayManager::Instance.Get();
    return manager && manager->GamePlayState() == GamePlayState::InGamePlay;
}
}  // namespace

void CharacterChasingState::OnEnter(CharacterBase& characterBase) {
    if (characterMovementBase == nullptr) characterMovementBase = characterBase.GetComponent<CharacterMovementBase>();
    if (characterAttack == nullptr) characterAttack = characterBase.GetComponent<CharacterAttack>();
    if (auto* animation = characterBase.GetComponent<CharacterAnimation>()) animation->CrossFadeIdle();
    CharacterMovementBase* movement = characterMovementBase.Get();
    engine::Transform* target = currentTarget.Get();
    if (!movement || !target) return;
    // One raw step toward the target; the next update takes over with the clamped walk. Outside
    // play no update follows, so the step would leave the body gliding: stop it there.
    engine::Vector3 offset = target->Position() - characterBase.GetTransform().Position();
    // The offset goes in unclamped: a target 5 to the right and 2 up gives Walk({5, 2}).
    movement->Walk({offset.x, offset.y});
    if (characterBase.IsDeath() || !InPlay()) movement->StopMovement();
}

void CharacterChasingState::OnUpdate(CharacterBase& characterBase) {
    engine::Transform* target = currentTarget.Get();
    CharacterMovementBase* movement = characterMovementBase.Get();
    if (!InPlay() || characterBase.IsDeath() || !target || !movement) return;
    if (StateSteps::DistanceTo(characterBase, *target) < 1.0f) {
        // The flag keeps the halt from repeating while the target stays in reach; Attack is still
        // called on every such update.
        if (!isAtacking) {
            movement->StopMovement();
            isAtacking = true;
        }
        if (CharacterAttack* attack = characterAttack.Get()) attack->Attack();
        return;
    }
    // A swing under way finishes before the chase resumes, so a target that slips out to 1.5 units
    // is not followed until attackAnimPlaying drops.
    if (CharacterAttack* attack = characterAttack.Get(); attack && attack->attackAnimPlaying) return;
    isAtacking = false;
    StateSteps::WalkToward(*movement, characterBase, *target);
}
