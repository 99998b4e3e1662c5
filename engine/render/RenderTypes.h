#pragma once
// The rendering components, their enumerations and records, and the loaders of the render assets
// (sprites, textures, materials) that fields name by path.
#include "engine/data/TypeRegistry.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& registry);

}  // namespace engine
