#pragma once
// The rocket on the space map: steered sideways by the joystick once the map opens while the meteor
// flies across. Touching the meteor during play lands it on the meteor map; a meteor that passes
// lets it climb away, which ends the game.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Joystick;
class Rigidbody2D;
class TypeRegistry;
}  // namespace engine
namespace game {
void RegisterRocketTypes(engine::TypeRegistry& registry);
}

class SpaceRocketController final : public engine::Behaviour {
public:
    // Steering on; also lets a meteor contact through.
    bool isActive = false;
    // Sideways speed in world units per second at full deflection.
    float movementSpeed = 6.0f;

    // Sideways velocity from the joystick's x; the vertical velocity is kept, y is ignored.
    void Walk(engine::Vector2 dir);
    void OnActive();
    void OnCollidMeteori();
    void OnNotCollidMeteori();

    bool WasCollidMeteori() const { return wasCollidMeteori; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    friend void game::RegisterRocketTypes(engine::TypeRegistry& registry);
    engine::Rigidbody2D* Body();
    // Steering off, and the sideways drift it left behind stopped with it.
    void StopSteering();

    engine::Ref<engine::Joystick> joystick;
    engine::Ref<engine::Rigidbody2D> rb;
    bool wasCollidMeteori = false;
    bool escaped_ = false;  // the climb away runs once, however often the meteor reports
};
