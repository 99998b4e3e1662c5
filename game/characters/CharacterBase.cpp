/*
 * Holds the rules that people and animals share for hits, kisses and death. A hit goes from
 * TakeHit to ApplyHitRule, which lowers health and calls the virtual Death; the derived class
 * answers with ApplyDeathRule, passing its own counter and punch. The isDeath flag set there makes
 * later hits and kisses return early.
 */
#include "game/characters/CharacterBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/characters/CharacterReports.h"
#include "game/characters/states/CharacterBaseState.h"
#include "game/flow/GameConfig.h"
#include "game/flow/PlayerController.h"
#include "game/foundation/ObjectPoolerManager.h"

namespace {
void NoDeathHandler(engine::Transform*) {}
void NoKissHandler(engine::Transform*) {}
}  // namespace

std::function<void(engine::Transform*)> CharacterBase::SharedEmptyDieHandler() { return &NoDeathHandler; }
std::function<void(engine::Transform*)> CharacterBase::SharedEmptyKissHandler() { return &NoKissHandler; }

// Only the address is kept, so the state must outlive its time as current. It is stored before
// OnEnter runs, so an entry that switches state again leaves the later state current.
void CharacterBase::SwitchState(CharacterBaseState& characterBaseState) {
    currentState = &characterBaseState;
    characterBaseState.OnEnter(*this);
}

void CharacterBase::ApplyHitRule(int _damage, engine::Transform* _enemy) {
    if (isDeath) return;
    // Counted before the damage, so the killing blow counts too. A null attacker is allowed and
    // counts nothing.
    if (_enemy && _enemy->GetGameObject().GetComponent<PlayerController>())
        CharacterReports::Send(TrackingValueKey::PlayerHit, 1);
    characterStat.health -= _damage;
    // Zero already kills: 150 health survives a hit of 100 with 50 left, while 100 health drops to
    // 0 and dies.
    if (characterStat.health <= 0) Death(_enemy);
    ShowBloodVfx(_enemy);
}

void CharacterBase::ApplySubtractHeal(int _damage, engine::Transform* _enemy) {
    characterStat.health -= _damage;
    if (characterStat.health <= 0) Death(_enemy);
}

void CharacterBase::ApplyDeathRule(engine::Transform* _enemy, TrackingValueKey killKey, engine::Vector2 punch) {
    // Set before anything else, so a handler of OnCharacterDie that hits this character again is
    // turned away by ApplyHitRule.
    isDeath = true;
    CharacterReports::PlaySound(GameConfig::DIE, 0.7f);
    CharacterReports::Send(killKey, 1);
    ApplyDeathPunch(_enemy, punch);
    OnCharacterDie.Invoke(_enemy);
}

void CharacterBase::ApplyDeathPunch(engine::Transform* _enemy, engine::Vector2 punch) {
    engine::Transform& self = GetTransform();
    engine::Vector3 position = self.Position();
    engine::Vector3 direction{};
    if (_enemy) {
        engine::Vector3 offset = position - _enemy->Position();
        // With no attacker, or one at the same spot, the direction stays zero and the body only
        // hops; normalizing a near-zero offset would give no usable direction.
        if (offset.Magnitude() > 1e-5f) direction = offset.Normalized();
    }
    // Two legs of 0.25 s, up and back, last as long as the 0.5 s slide. With punch (2, 1), a
    // victim at (3, 0) and the attacker at (1, 0), x slides to 5 while y rises to 1 and returns to
    // 0.
    engine::Tweens::MoveY(self, position.y + punch.y, 0.25f).SetLoops(2, engine::LoopType::Yoyo);
    engine::Tweens::MoveX(self, position.x + direction.x * punch.x, 0.5f);
}

void CharacterBase::ApplyHumanKissRule(engine::Transform* _kisser) {
    if (isDeath) return;
    CharacterReports::Send(characterGender == CharacterGender::Female ? TrackingValueKey::KissGirl
                                                                       : TrackingValueKey::KissBoy,
                           1);
    OnCharacterBeKissed.Invoke(_kisser);
}

void CharacterBase::ShowBloodVfx(engine::Transform* _enemy) {
    ObjectPoolerManager* pool = ObjectPoolerManager::Instance.Get();
    if (!pool || !pool->bloodVfx) return;
    engine::GameObject* blood = pool->GetObjectWithSupporter(*pool->bloodVfx);
    if (!blood) return;
    engine::Transform& t = blood->GetTransform();
    engine::Vector3 euler = t.LocalEulerAngles();
    bool attackerOnRight = _enemy && _enemy->Position().x > GetTransform().Position().x;
    // Only the yaw is replaced. An attacker at the same x, or none, gives 90.
    euler.y = attackerOnRight ? -90.0f : 90.0f;
    t.SetLocalEulerAngles(euler);
    t.SetPosition(GetTransform().Position());
    for (engine::ParticleSystem* particles : blood->GetComponentsInChildren<engine::ParticleSystem>())
        particles->Play(false);
}
