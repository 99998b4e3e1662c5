#pragma once
// Shows the controls that act where the figure is: in space only the joystick steers the rocket
// (the figure has boarded, so attack, kiss and bomb do nothing), and a hint says so; on the meteor
// the buttons come back as they were.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class TypeRegistry;
}
namespace game {
void RegisterCharacterTypes(engine::TypeRegistry& registry);
}

class SpaceControls final : public engine::Behaviour {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend void game::RegisterCharacterTypes(engine::TypeRegistry& registry);
    void OnSpace();
    void OnMeteori();

    std::vector<engine::Ref<engine::GameObject>> hiddenInSpace;  // the buttons that do nothing there
    engine::Ref<engine::GameObject> steerHint;                   // shown while in space
    std::vector<bool> wasShown_;
};
