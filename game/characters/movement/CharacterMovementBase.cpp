/*
 * Looks up the companion components once, then turns directions into velocity, facing and
 * animation. Walk uses the character's own speed and picks the animation; Chasing takes its speed
 * from the caller and leaves the animation alone.
 */
#include "game/characters/movement/CharacterMovementBase.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/characters/CharacterBase.h"
#include "game/characters/movement/CharacterAnimation.h"
#include "game/characters/movement/CharacterVisual.h"

void CharacterMovementBase::Bind() {
    if (bound_) return;
    // Never cleared, so a companion added after the first lookup is not picked up.
    bound_ = true;
    rb = GetComponent<engine::Rigidbody2D>();
    characterVisual = GetComponent<CharacterVisual>();
    characterAnimation = GetComponent<CharacterAnimation>();
}

CharacterBase* CharacterMovementBase::GetCharacterBase() {
    // Kept outside Bind, so this lookup is repeated for as long as the reference is empty.
    if (characterBase == nullptr) characterBase = GetComponent<CharacterBase>();
    return characterBase.Get();
}

engine::Rigidbody2D* CharacterMovementBase::Body() {
    Bind();
    return rb.Get();
}

void CharacterMovementBase::Face(float x) {
    CharacterVisual* v = characterVisual.Get();
    if (!v || x == 0) return;
    if (x < 0)
        v->LookLeft();
    else
        v->LookRight();
}

void CharacterMovementBase::Walk(engine::Vector2 dir) {
    Bind();
    CharacterBase* character = GetCharacterBase();
    float speed = character ? character->characterStat.movementSpeed : 0.0f;
    if (engine::Rigidbody2D* body = rb.Get()) body->SetVelocity({dir.x * speed, body->Velocity().y});
    Face(dir.x);
    if (CharacterAnimation* a = characterAnimation.Get()) {
        // Facing turns on any nonzero x, but walking needs 0.01: an x of 0.005 turns the figure
        // right and still plays idle.
        if (std::fabs(dir.x) < 0.01f)
            a->IdleAnim();
        else
            a->WalkAnim();
    }
}

void CharacterMovementBase::StopMovementAndAnim() {
    StopMovement();
    // StopMovement has already called Bind, so the animation reference has been looked up by now.
    if (CharacterAnimation* a = characterAnimation.Get()) a->IdleAnim();
}

void CharacterMovementBase::StopMovement() {
    Bind();
    // Clears the vertical velocity too, unlike Walk and Chasing, which keep it.
    if (engine::Rigidbody2D* body = rb.Get()) body->SetVelocity({0, 0});
}

void CharacterMovementBase::Chasing(engine::Vector2 dir, float chasingSpeed) {
    Bind();
    if (engine::Rigidbody2D* body = rb.Get()) body->SetVelocity({dir.x * chasingSpeed, body->Velocity().y});
    Face(dir.x);
}
