/*
 * Describes the props to the type registry, tying each field name used in data to a member
 * pointer. Derived types name their base and add only their own fields, and each base here is
 * registered ahead of them. Private and protected members are reachable because their classes
 * befriend this function.
 */
#include "game/characters/props/PropTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/characters/props/BaseballBat.h"
#include "game/characters/props/Barier.h"
#include "game/characters/props/BrokenableObject.h"
#include "game/characters/props/Car.h"
#include "game/characters/props/CollectObject.h"
#include "game/characters/props/DropItem.h"
#include "game/characters/props/Gun.h"
#include "game/characters/props/Labs.h"
#include "game/characters/props/Radar.h"
#include "game/characters/props/SpaceRocketBarior.h"
#include "game/characters/props/WeaponSO.h"
#include "game/endings/rocket/SpaceRocket.h"

namespace game {

void RegisterPropTypes(engine::TypeRegistry& r) {
    r.RegisterRecord<DropItem>("DropItem").Field("dropItem", &DropItem::dropItem);

    r.RegisterComponent<Barier>("Barier").Field("punchForce", &Barier::punchForce).Field("punchRotate", &Barier::punchRotate);
    r.RegisterComponent<SpaceRocketBarior>("SpaceRocketBarior")
        .Base<Barier>()
        .Field("spaceRocket", &SpaceRocketBarior::spaceRocket);

    // maxHealth is not registered because Awake copies it from health, so the authored health has
    // to be filled in before Awake runs.
    r.RegisterComponent<BrokenableObject>("BrokenableObject")
        .Field("health", &BrokenableObject::health)
        .Field("states", &BrokenableObject::states);
    r.RegisterComponent<Car>("Car").Base<BrokenableObject>();
    // This dropItem is a whole DropItem record, whose own field of the same name holds the object.
    r.RegisterComponent<Labs>("Labs").Base<BrokenableObject>().Field("dropItem", &Labs::dropItem);

    // Pick-ups register no fields: their kind comes from the ObjectToolType override, and
    // canCollect is set during play.
    r.RegisterComponent<CollectObject>("CollectObject");
    r.RegisterComponent<BaseballBat>("BaseballBat").Base<CollectObject>();
    r.RegisterComponent<Gun>("Gun").Base<CollectObject>();
    r.RegisterComponent<Radar>("Radar").Base<CollectObject>();

    r.RegisterDataAsset<WeaponSO>("WeaponSO")
        .Field("weaponType", &WeaponSO::weaponType)
        .Field("weaponIcon", &WeaponSO::weaponIcon)
        .Field("damage", &WeaponSO::damage);
}

}  // namespace game
