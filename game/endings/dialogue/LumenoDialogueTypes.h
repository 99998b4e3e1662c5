#pragma once
namespace engine {
class TypeRegistry;
}
namespace game {
// The utility library's dialogue runner and its two data assets.
void RegisterLumenoDialogueTypes(engine::TypeRegistry& registry);
}  // namespace game
