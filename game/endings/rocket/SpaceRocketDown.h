#pragma once
// The rocket coming down on the meteor map after it touched the meteor: it lands on its target in
// 2 s, and the player's figure steps out just below it to play on there.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {
class TypeRegistry;
}
namespace game {
void RegisterRocketTypes(engine::TypeRegistry& registry);
}

class SpaceRocketDown final : public engine::Behaviour {
public:
    void OnChangeToMeteoriMap();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend void game::RegisterRocketTypes(engine::TypeRegistry& registry);
    void Landed();

    engine::Ref<engine::Transform> target;
    engine::Ref<engine::GameObject> fire;
};
