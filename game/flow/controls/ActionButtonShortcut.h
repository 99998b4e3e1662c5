#pragma once
// A keyboard key that works an action button as a click would (desktop play).
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/input/Key.h"

namespace engine {
class TypeRegistry;
}
namespace game {
void RegisterCharacterTypes(engine::TypeRegistry& registry);
}

class ActionButtonShortcut final : public engine::Behaviour {
protected:
    void Awake() override;
    void Update() override;

private:
    friend void game::RegisterCharacterTypes(engine::TypeRegistry& registry);
    std::string key;  // a key name of the keyboard ("J")
    std::optional<engine::Key> key_;
};
