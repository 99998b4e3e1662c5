#include "game/characters/kinds/EverydayKindTypes.h"

#include "engine/data/TypeRegistry.h"

namespace game {

void RegisterEverydayKindTypes(engine::TypeRegistry&) {}

}  // namespace game
