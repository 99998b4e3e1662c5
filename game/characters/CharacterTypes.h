#pragma once
namespace engine {
class TypeRegistry;
}
namespace game {
// The characters, their combat, the player's controller and the action buttons.
void RegisterCharacterTypes(engine::TypeRegistry& registry);
}  // namespace game
