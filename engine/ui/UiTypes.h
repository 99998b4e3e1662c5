#pragma once
// The interface components and their enumerations, as scene and prefab data name them. Their
// sprites, textures and materials load through the render module's loaders.
#include "engine/data/TypeRegistry.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& registry);

}  // namespace engine
