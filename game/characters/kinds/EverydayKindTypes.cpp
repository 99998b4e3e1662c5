/*
 * Describes four character components to the type registry, pairing field names with member
 * pointers, with CharacterHuman as their base. Durations, patrol states and held items are listed;
 * routine handles and the hurt and shy states get no entry.
 */
#include "game/characters/kinds/EverydayKindTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/characters/kinds/CharacterHuman_BaseballBoy.h"
#include "game/characters/kinds/CharacterHuman_Normal.h"
#include "game/characters/kinds/CharacterHuman_Police.h"
#include "game/characters/kinds/CharacterHuman_Running.h"

namespace game {

// The running and police kinds keep their durations private and name this function as a friend,
// which is what lets it form these member pointers.
void RegisterEverydayKindTypes(engine::TypeRegistry& r) {
    r.RegisterComponent<CharacterHuman_Normal>("CharacterHuman_Normal")
        .Base<CharacterHuman>()
        .Field("hurtTime", &CharacterHuman_Normal::hurtTime)
        .Field("nauseaTime", &CharacterHuman_Normal::nauseaTime);
    r.RegisterComponent<CharacterHuman_Running>("CharacterHuman_Running")
        .Base<CharacterHuman>()
        .Field("patrolState", &CharacterHuman_Running::patrolState)
        .Field("hurtTime", &CharacterHuman_Running::hurtTime)
        .Field("nauseaTime", &CharacterHuman_Running::nauseaTime);
    // There is no nauseaTime here: the officer has no such member, as a kiss starts no timed state
    // on him.
    r.RegisterComponent<CharacterHuman_Police>("CharacterHuman_Police")
        .Base<CharacterHuman>()
        .Field("dropItem", &CharacterHuman_Police::dropItem)
        .Field("patrolState", &CharacterHuman_Police::patrolState)
        .Field("hurtTime", &CharacterHuman_Police::hurtTime);
    r.RegisterComponent<CharacterHuman_BaseballBoy>("CharacterHuman_BaseballBoy")
        .Base<CharacterHuman>()
        .Field("dropItem", &CharacterHuman_BaseballBoy::dropItem)
        .Field("heldBat", &CharacterHuman_BaseballBoy::heldBat)
        .Field("hurtTime", &CharacterHuman_BaseballBoy::hurtTime);
}

}  // namespace game
