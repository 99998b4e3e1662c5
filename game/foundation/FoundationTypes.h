#pragma once
namespace engine {
class TypeRegistry;
}

namespace game {

// The foundation's components and records, as scene data names them.
void RegisterFoundationTypes(engine::TypeRegistry& registry);

}  // namespace game
