#pragma once
// The animator as scene and prefab data name it, and the animation event dispatcher: an event
// calls the method registered under its name on each behaviour's type (or a registered base).
// The event's values are handed over by the method's parameter: int as intValue, float as
// floatValue, string as stringValue, bool as intValue != 0. A method that takes an object cannot
// be reached by an event (it is reported as an error).
#include "engine/data/TypeRegistry.h"

namespace engine {

void RegisterAnimTypes(TypeRegistry& registry);

}  // namespace engine
