#pragma once
// Anything a blow or a bullet can reach: characters, barriers, breakable props.
namespace engine {
class Transform;
}

class ITakeHit {
public:
    virtual ~ITakeHit() = default;
    // `_enemy` is the attacker's transform (for a bullet, the shooter's).
    virtual void TakeHit(int _damage, engine::Transform* _enemy) = 0;
};
