#pragma once
// A prop that loses health under hits, shows a more damaged picture as it goes and breaks at 0:
// its collider goes off, so blows and bullets no longer reach it, and it stays with its most
// broken picture.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "game/characters/ITakeHit.h"

namespace engine {
class SpriteRenderer;
class Transform;
class TypeRegistry;
}  // namespace engine
namespace game {
void RegisterPropTypes(engine::TypeRegistry& registry);
}

class BrokenableObject : public engine::Behaviour, public ITakeHit {
public:
    // Unless broken, takes the damage; the attacker plays no part.
    void TakeHit(int _damage, engine::Transform* _enemy) override;

    int Health() const { return health; }
    bool WasBroken() const { return wasBroken; }
    const std::vector<std::shared_ptr<engine::Sprite>>& States() const { return states; }

    // The picture for `health` out of `maxHealth` among `count` pictures, most broken first:
    // floor(health / maxHealth * count), clamped to the list. 0 when maxHealth is not above 0;
    // -1 when there are no pictures.
    static int StateIndex(int health, int maxHealth, int count);

protected:
    void Awake() override;
    virtual void Death();
    void SubtractHealth(int _damage);
    void UpdateVisual();

    int health = 10;
    // From the most broken at index 0 to intact at the last.
    std::vector<std::shared_ptr<engine::Sprite>> states;
    bool wasBroken = false;
    int maxHealth = 0;
    engine::Ref<engine::SpriteRenderer> spr;

private:
    friend void game::RegisterPropTypes(engine::TypeRegistry& registry);
};
