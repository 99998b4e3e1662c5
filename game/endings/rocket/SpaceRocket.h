#pragma once
// The rocket standing on a ground map: the player's figure boards it by touching it, and it takes
// off for the space map unless its barrier has been hit.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class TypeRegistry;
}
namespace game {
void RegisterRocketTypes(engine::TypeRegistry& registry);
}

class SpaceRocket : public engine::Behaviour {
public:
    // Cleared for good when the rocket's barrier is hit; a take-off leaves it set.
    bool canActive = true;

private:
    friend void game::RegisterRocketTypes(engine::TypeRegistry& registry);
    engine::Ref<engine::GameObject> fire;
};
