/*
 * Turns the figure by writing the scale of its visual transform and hides it by deactivating that
 * transform's object. While enabled it listens for its character's death, then sets the facing,
 * plays the death animation and stops the body.
 */
#include "game/characters/movement/CharacterVisual.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/characters/CharacterBase.h"
#include "game/characters/movement/CharacterAnimation.h"
#include "game/characters/movement/CharacterMovementBase.h"

void CharacterVisual::LookLeft() {
    if (engine::Transform* t = visual.Get()) t->SetLocalScale({1, 1, 1});
}

void CharacterVisual::LookRight() {
    if (engine::Transform* t = visual.Get()) t->SetLocalScale({-1, 1, 1});
}

void CharacterVisual::LookAtTarget(engine::Transform* target) {
    if (!target) return;
    float dx = target->Position().x - GetTransform().Position().x;
    if (dx > 0)
        LookRight();
    else if (dx < 0)
        LookLeft();
}

void CharacterVisual::CharacterVisiable(bool isVisiable) {
    if (engine::Transform* t = visual.Get()) t->GetGameObject().SetActive(isVisiable);
}

bool CharacterVisual::IsFacingRight() const {
    engine::Transform* t = visual.Get();
    // A missing visual reads as not facing right, the same as the unmirrored scale.
    return t && t->LocalScale().x < 0;
}

void CharacterVisual::OnEnable() {
    // Kept in a field so that OnDisable removes the handler from the same character it was added
    // to.
    characterBase = GetComponent<CharacterBase>();
    if (CharacterBase* c = characterBase.Get()) c->OnCharacterDie.Add(this, &CharacterVisual::Die);
}

void CharacterVisual::OnDisable() {
    if (CharacterBase* c = characterBase.Get()) c->OnCharacterDie.Remove(this, &CharacterVisual::Die);
}

void CharacterVisual::Die(engine::Transform*) {
    // Undoes any mirroring first, so the death pose starts from the same facing whichever way the
    // figure looked.
    LookLeft();
    if (auto* animation = GetComponent<CharacterAnimation>()) animation->DieAnim();
    if (auto* movement = GetComponent<CharacterMovementBase>()) movement->StopMovement();
}
