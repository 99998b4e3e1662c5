#pragma once
// The one place that calls every engine module's type registration. A module that adds
// serializable classes gives them a `RegisterXTypes(TypeRegistry&)` function and gets a line in
// EngineTypes.cpp; the executable calls RegisterEngineTypes once, before the game's own.
// GameObject and Transform are built into the registry.
#include "engine/data/TypeRegistry.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& registry);

}  // namespace engine
