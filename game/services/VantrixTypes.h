#pragma once
namespace engine {
class TypeRegistry;
}
namespace Vantrix {
// The studio framework's online manager, the popup canvas and the decoration behaviours.
void RegisterVantrixTypes(engine::TypeRegistry& registry);
}  // namespace Vantrix
