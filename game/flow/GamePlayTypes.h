#pragma once
namespace engine {
class TypeRegistry;
}

namespace game {

// The game state and its clock display.
void RegisterGamePlayTypes(engine::TypeRegistry& r);

}  // namespace game
