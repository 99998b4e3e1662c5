#pragma once
// Attacks with the hand, the bat or the gun. Hand and bat blows land at their clips' animation
// events; the gun fires a pooled bullet at once. A weapon's cooldown runs from the start of the
// attack, on game time.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"
#include "game/characters/combat/WeaponType.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
class TypeRegistry;
}  // namespace engine
namespace game {
void RegisterCharacterTypes(engine::TypeRegistry& registry);
}
class CharacterAnimation;
class CharacterBase;
class ITakeHit;

class CharacterAttack : public engine::Behaviour {
public:
    bool attacking = false;          // from the start of an attack until its cooldown ends
    bool attackAnimPlaying = false;  // while an animator state carrying AttackAnim plays

    void Attack();
    void SetAttackType(WeaponType _attackType) { attackType = _attackType; }
    WeaponType AttackType() const { return attackType; }
    // The blows, called through the clips' events.
    void NormalAttack();
    void BaseballBatAttack();

protected:
    void Start() override { Bind(); }
    // Deactivation stops the cooldown routine; without this the flag would stay set for good.
    void OnDisable() override { attacking = false; }

private:
    friend void game::RegisterCharacterTypes(engine::TypeRegistry& registry);
    void Bind();
    std::vector<ITakeHit*> GetAllAttackTarget(float _attackRange);
    static float GetTimeCooldown(WeaponType attackType);
    void GunAttack();
    engine::Routine AttackCooldown(float seconds);

    engine::Ref<engine::Transform> attackPoint;
    float attackRange = 2;
    WeaponType attackType = WeaponType::Hand;
    std::vector<std::string> enemyMask;  // layer names searched for targets
    int enemyLayers_ = 0;
    bool layersBound_ = false;
    engine::Ref<engine::GameObject> bullet;  // unused: bullets come from the pool's template
    engine::Ref<engine::Transform> fireRootPoint;
    engine::Ref<engine::Transform> firePoint;
    float bulletSpeed = 10;
    engine::Ref<engine::ParticleSystem> fireVfx;
    engine::Ref<CharacterAnimation> characterAnimation;
    engine::Ref<CharacterBase> characterBase;
};
