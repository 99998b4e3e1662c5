#pragma once
namespace engine {
class TypeRegistry;
}
namespace Vantrix {
// The popup canvas's components and the popup kinds.
void RegisterPopupTypes(engine::TypeRegistry& registry);
}  // namespace Vantrix
