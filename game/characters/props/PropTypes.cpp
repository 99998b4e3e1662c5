#include "game/characters/props/PropTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/characters/props/DropItem.h"

namespace game {

void RegisterPropTypes(engine::TypeRegistry& r) { r.RegisterRecord<DropItem>("DropItem").Field("dropItem", &DropItem::dropItem); }

}  // namespace game
