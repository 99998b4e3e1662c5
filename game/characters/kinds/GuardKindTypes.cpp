#include "game/characters/kinds/GuardKindTypes.h"

#include "engine/data/TypeRegistry.h"

namespace game {

void RegisterGuardKindTypes(engine::TypeRegistry&) {}

}  // namespace game
