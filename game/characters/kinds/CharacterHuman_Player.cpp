/*
 * Turns a hit into a short push away from the enemy; the damage amount is ignored. TakePunch
 * applies the impulse and sets `ispunched`, and ResetPunch ends both 0.15 seconds later.
 */
#include "game/characters/kinds/CharacterHuman_Player.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/routine/Waits.h"
#include "game/characters/movement/CharacterAnimation.h"

void CharacterHuman_Player::TakeHit(int, engine::Transform* _enemy) {
    if (isDeath) return;
    TakePunch(_enemy);
}

void CharacterHuman_Player::TakeKiss(engine::Transform*) { engine::Debug::Log("Kisss"); }

void CharacterHuman_Player::TakePunch(engine::Transform* enemy) {
    // Drops the reset still waiting from an earlier punch. Left running, it would cut a second
    // punch landing 0.1 seconds after the first down to 0.05 seconds.
    StopAllRoutines();
    engine::Vector3 direction{};
    if (enemy) {
        engine::Vector3 offset = GetTransform().Position() - enemy->Position();
        // At practically the same spot there is no direction to normalise. It then stays zero, as
        // it does without an enemy: no push, but the animation and the flag still follow.
        if (offset.Magnitude() > 1e-5f) direction = offset.Normalized();
    }
    if (auto* body = GetComponent<engine::Rigidbody2D>())
        body->AddForce({direction.x * punchForce, direction.y * punchForce}, engine::ForceMode2D::Impulse);
    if (auto* animation = GetComponent<CharacterAnimation>()) animation->HitDmgAnim();
    ispunched = true;
    StartRoutine(ResetPunch());
}

engine::Routine CharacterHuman_Player::ResetPunch() {
    co_await engine::WaitSeconds(0.15f);
    if (auto* body = GetComponent<engine::Rigidbody2D>()) body->SetVelocity({0, 0});
    ispunched = false;
}

void CharacterHuman_Player::Start() {
    if (engine::Scene* scene = GetGameObject().GetScene()) shove_.Gather(*scene, *this);
}

void CharacterHuman_Player::Update() { shove_.Apply(*this); }
