#include "game/services/ServicesTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/services/GX_AdManager.h"

namespace game {

void RegisterServicesTypes(engine::TypeRegistry& r) {
    r.RegisterComponent<GX_AdManager>("GX_AdManager").Method("ShowOAA", &GX_AdManager::ShowOAA);
}

}  // namespace game
