#pragma once
namespace engine {
class TypeRegistry;
}
namespace game {
// The everyday computer-driven kinds: the still, the running, the police officer, the boy with a bat.
void RegisterEverydayKindTypes(engine::TypeRegistry& registry);
}  // namespace game
