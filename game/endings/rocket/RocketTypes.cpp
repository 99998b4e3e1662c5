#include "game/endings/rocket/RocketTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/endings/rocket/SpaceRocket.h"

namespace game {

void RegisterRocketTypes(engine::TypeRegistry& r) { r.RegisterComponent<SpaceRocket>("SpaceRocket").Field("fire", &SpaceRocket::fire); }

}  // namespace game
