#pragma once
// A road barrier: stands in the way, held in place, until any blow knocks it flying; it switches
// itself off 3 seconds of real time after the first hit.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/characters/ITakeHit.h"

namespace engine {
class Rigidbody2D;
class Transform;
class TypeRegistry;
}  // namespace engine
namespace game {
void RegisterPropTypes(engine::TypeRegistry& registry);
}

class Barier : public engine::Behaviour, public ITakeHit {
public:
    // Any hit, whatever its damage, knocks the barrier away from the attacker.
    void TakeHit(int _damage, engine::Transform* _enemy) override;

protected:
    void Start() override;
    // Pushes up and away from the attacker (to the right when level or without one), spins it and
    // starts the switch-off delay. Each hit repeats all of it; the first delay to end wins.
    void TakePunch(engine::Transform* enemy);
    engine::Routine DelayOff();

    float punchForce = 5000.0f;
    bool punchRotate = true;
    engine::Ref<engine::Rigidbody2D> rb2d;

private:
    friend void game::RegisterPropTypes(engine::TypeRegistry& registry);
    bool knocked_ = false;
};
