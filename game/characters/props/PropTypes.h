#pragma once
namespace engine {
class TypeRegistry;
}
namespace game {
// Barriers, breakable props, cars, the laboratory, pick-ups, hidden items and weapon records.
void RegisterPropTypes(engine::TypeRegistry& registry);
}  // namespace game
