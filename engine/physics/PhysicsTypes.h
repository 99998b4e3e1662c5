#pragma once
// The physics components and their enumerations, as scene and prefab data name them.
#include "engine/data/TypeRegistry.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& registry);

}  // namespace engine
