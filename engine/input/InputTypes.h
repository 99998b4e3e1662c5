#pragma once
// The input components, as scene and prefab data name them.
#include "engine/data/TypeRegistry.h"

namespace engine {

void RegisterInputTypes(TypeRegistry& registry);

}  // namespace engine
