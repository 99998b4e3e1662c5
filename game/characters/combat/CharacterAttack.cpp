/*
 * Attack starts a weapon's animation and cooldown. Hand and bat damage comes later, when the clip
 * calls NormalAttack or BaseballBatAttack and GetAllAttackTarget collects whoever is in reach at
 * that moment; a gun shot leaves within Attack itself. The `attacking` flag gates Attack alone, so
 * a blow's event is carried out without checking it.
 */
#include "game/characters/combat/CharacterAttack.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Waits.h"
#include "game/characters/CharacterBase.h"
#include "game/characters/CharacterReports.h"
#include "game/characters/combat/Bullet.h"
#include "game/characters/movement/CharacterAnimation.h"
#include "game/flow/GameConfig.h"
#include "game/foundation/ObjectPoolerManager.h"

// A component that is still missing is looked up again on each call, but the mask is built once:
// changing enemyMask after the first call has no effect.
void CharacterAttack::Bind() {
    if (characterAnimation == nullptr) characterAnimation = GetComponent<CharacterAnimation>();
    if (characterBase == nullptr) characterBase = GetComponent<CharacterBase>();
    if (!layersBound_) {
        layersBound_ = true;
        enemyLayers_ = engine::LayerMask::GetMask(enemyMask);
    }
}

float CharacterAttack::GetTimeCooldown(WeaponType type) {
    switch (type) {
        case WeaponType::Hand: return 0.5f;
        case WeaponType::BaseballBat: return 0.5f;
        case WeaponType::Gun: return 0.3f;
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return 0.75f;
}

void CharacterAttack::Attack() {
    if (attacking) return;
    Bind();
    CharacterAnimation* animation = characterAnimation.Get();
    switch (attackType) {
        case WeaponType::Gun:
            if (animation) animation->GunAttack();
            GunAttack();
            break;
        case WeaponType::BaseballBat:
            // The bat sounds as the swing starts, hit or miss. The hand stays silent here because
            // its sound depends on whether NormalAttack finds a target.
            CharacterReports::PlaySound(GameConfig::MELEE_BAT, 1.0f);
            if (animation) animation->BaseballBatAttack();
            break;
        case WeaponType::Hand:
            if (animation) animation->NormalAttack();
            break;
    }
    StartRoutine(AttackCooldown(GetTimeCooldown(attackType)));
}

engine::Routine CharacterAttack::AttackCooldown(float seconds) {
    attacking = true;
    co_await engine::WaitSeconds(seconds);
    attacking = false;
}

std::vector<ITakeHit*> CharacterAttack::GetAllAttackTarget(float _attackRange) {
    std::vector<ITakeHit*> targets;
    engine::Transform* point = attackPoint.Get();
    engine::Vector3 centre = point ? point->Position() : GetTransform().Position();
    for (engine::Collider2D* collider : engine::Physics2D::OverlapCircleAll(centre, _attackRange, enemyLayers_)) {
        // The circle can cover the attacker's own collider; without this skip he could strike
        // himself.
        if (&collider->GetGameObject() == &GetGameObject()) continue;
        if (auto* target = collider->GetGameObject().GetComponent<ITakeHit>()) targets.push_back(target);
    }
    return targets;
}

void CharacterAttack::NormalAttack() {
    Bind();
    int damage = characterBase ? characterBase->characterStat.damage : 0;
    // The hand reaches a quarter unit less than the bat: with the default attackRange of 2, 1.75
    // against 2.
    std::vector<ITakeHit*> targets = GetAllAttackTarget(attackRange - 0.25f);
    for (ITakeHit* target : targets) target->TakeHit(damage, &GetTransform());
    // The target list is kept in a variable for this choice: PUNCH if it holds anyone, SLAP for a
    // swing at nothing.
    CharacterReports::PlaySound(targets.empty() ? GameConfig::SLAP : GameConfig::PUNCH, 1.0f);
}

void CharacterAttack::BaseballBatAttack() {
    Bind();
    // Without a CharacterBase the stat counts as 0 and the bat still deals 2; a damage stat of 3
    // gives 5.
    int damage = (characterBase ? characterBase->characterStat.damage : 0) + 2;
    for (ITakeHit* target : GetAllAttackTarget(attackRange)) target->TakeHit(damage, &GetTransform());
}

void CharacterAttack::GunAttack() {
    CharacterReports::PlaySound(GameConfig::GUN, 0.7f);
    ObjectPoolerManager* pool = ObjectPoolerManager::Instance.Get();
    engine::Transform* muzzle = firePoint.Get();
    engine::Transform* rear = fireRootPoint.Get();
    // The shot needs the pool, its bullet template and both aim points. Attack starts the cooldown
    // whether or not a bullet leaves.
    if (!pool || !pool->bullet || !muzzle || !rear) return;
    engine::GameObject* shot = pool->GetObjectWithSupporter(*pool->bullet);
    if (!shot) return;
    engine::Transform& t = shot->GetTransform();
    t.SetPosition(muzzle->Position());
    // Bullets are reused and OnObjectSpawn does not touch the owner, so each shot has to name its
    // shooter anew.
    if (Bullet* b = shot->GetComponent<Bullet>()) b->SetOwner(&GetTransform());
    // Not normalised, so the distance between the two points scales the speed: 0.5 apart with the
    // default bulletSpeed of 10 gives a velocity of 5.
    engine::Vector2 direction = engine::Vector2(muzzle->Position()) - engine::Vector2(rear->Position());
    // Local up along the aim: up (0, 1) turned by a about z is (-sin a, cos a).
    float angle = std::atan2(-direction.x, direction.y) * engine::Mathf::Rad2Deg;
    // Aiming right, direction (1, 0) gives atan2(-1, 0), which is -90 degrees and turns local up
    // to the right; aiming up, (0, 1) gives 0.
    t.SetRotation(engine::Quaternion::Euler(0, 0, angle));
    if (auto* body = shot->GetComponent<engine::Rigidbody2D>()) body->SetVelocity(direction * bulletSpeed);
    if (engine::ParticleSystem* flash = fireVfx.Get()) flash->Play(true);
}
