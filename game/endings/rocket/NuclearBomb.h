#pragma once
// The bomb the radar calls in: dropped at the player's figure, it flies to the radar mark in 4 s and
// ends the game when it arrives.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {
class TypeRegistry;
}
namespace game {
void RegisterRocketTypes(engine::TypeRegistry& registry);
}

class NuclearBomb final : public engine::Behaviour {
public:
    // The countdown sound, then the flight; the bomb stays shown where it lands.
    void NuclearBombAction();

private:
    friend void game::RegisterRocketTypes(engine::TypeRegistry& registry);
    engine::Ref<engine::Transform> radar;
    engine::Ref<engine::Transform> bomb;
};
