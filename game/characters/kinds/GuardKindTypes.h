#pragma once
namespace engine {
class TypeRegistry;
}
namespace game {
// The kinds that guard and love: the girl, the protector, the soldier and the two dogs.
void RegisterGuardKindTypes(engine::TypeRegistry& registry);
}  // namespace game
