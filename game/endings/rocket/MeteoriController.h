#pragma once
// The meteor on the space map: when the map opens it flies to its target in 5 s and then reports
// that it has passed, whether or not it touched the rocket on the way.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {
class TypeRegistry;
}
namespace game {
void RegisterRocketTypes(engine::TypeRegistry& registry);
}

class MeteoriController final : public engine::Behaviour {
public:
    void MeteoriMove();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend void game::RegisterRocketTypes(engine::TypeRegistry& registry);
    engine::Ref<engine::Transform> target;
};
