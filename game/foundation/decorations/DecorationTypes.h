#pragma once
namespace engine {
class TypeRegistry;
}
namespace Lumeno {
// The decoration behaviours and the frame-rate display.
void RegisterDecorationTypes(engine::TypeRegistry& registry);
}  // namespace Lumeno
