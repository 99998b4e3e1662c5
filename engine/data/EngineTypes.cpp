#include "engine/data/EngineTypes.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& registry) {
    // Each engine module with serializable classes adds its call here, e.g. RegisterUiTypes(registry).
    (void)registry;
}

}  // namespace engine
