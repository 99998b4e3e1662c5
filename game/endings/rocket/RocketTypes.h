#pragma once
namespace engine {
class TypeRegistry;
}
namespace game {
// The rocket, its flight past or into the meteor, the landing, the space background and the bomb.
void RegisterRocketTypes(engine::TypeRegistry& registry);
}  // namespace game
