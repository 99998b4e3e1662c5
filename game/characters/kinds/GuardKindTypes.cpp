/*
 * Registers one enum and five character components, three on the CharacterHuman base and two on
 * CharacterAnimal. The listed fields are durations, love states, obstacle references and the
 * protector's guarding setup.
 */
#include "game/characters/kinds/GuardKindTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/characters/kinds/CharacterAnimal_BlackDog.h"
#include "game/characters/kinds/CharacterAnimal_WhiteDog.h"
#include "game/characters/kinds/CharacterHuman_BeautifulGirl.h"
#include "game/characters/kinds/CharacterHuman_Protecter.h"
#include "game/characters/kinds/CharacterHuman_Soldier.h"
#include "game/characters/kinds/ProtectedType.h"

namespace game {

void RegisterGuardKindTypes(engine::TypeRegistry& r) {
    // The texts stand for the values 0, 1 and 2. A new ProtectedType value needs an entry here and
    // a place in the protector's AnswersDeaths or AnswersKisses, or it would answer nothing.
    r.RegisterEnum<ProtectedType>("ProtectedType",
                                  {{"Alive", ProtectedType::Alive}, {"Kiss", ProtectedType::Kiss}, {"All", ProtectedType::All}});

    r.RegisterComponent<CharacterHuman_BeautifulGirl>("CharacterHuman_BeautifulGirl")
        .Base<CharacterHuman>()
        .Field("loveState", &CharacterHuman_BeautifulGirl::loveState)
        .Field("hurtTime", &CharacterHuman_BeautifulGirl::hurtTime)
        .Field("nauseaTime", &CharacterHuman_BeautifulGirl::nauseaTime);
    // Only setup is listed: lastState and the routine handle are filled in while the protector
    // runs, so they have no entry.
    r.RegisterComponent<CharacterHuman_Protecter>("CharacterHuman_Protecter")
        .Base<CharacterHuman>()
        .Field("protectedTargets", &CharacterHuman_Protecter::protectedTargets)
        .Field("protectedType", &CharacterHuman_Protecter::protectedType)
        .Field("beginSitdown", &CharacterHuman_Protecter::beginSitdown)
        .Field("hurtTime", &CharacterHuman_Protecter::hurtTime)
        .Field("nauseaTime", &CharacterHuman_Protecter::nauseaTime);
    // In the soldier, loveState and hurtTime are private and barier is protected; the friend
    // declaration in the class lets their addresses be taken here.
    r.RegisterComponent<CharacterHuman_Soldier>("CharacterHuman_Soldier")
        .Base<CharacterHuman>()
        .Field("barier", &CharacterHuman_Soldier::barier)
        .Field("loveState", &CharacterHuman_Soldier::loveState)
        .Field("hurtTime", &CharacterHuman_Soldier::hurtTime);
    // Lists the same three field names as the soldier, but on the CharacterAnimal base.
    r.RegisterComponent<CharacterAnimal_BlackDog>("CharacterAnimal_BlackDog")
        .Base<CharacterAnimal>()
        .Field("barier", &CharacterAnimal_BlackDog::barier)
        .Field("loveState", &CharacterAnimal_BlackDog::loveState)
        .Field("hurtTime", &CharacterAnimal_BlackDog::hurtTime);
    // With nauseaTime and no barier, these fields match the girl's rather than the black dog's.
    r.RegisterComponent<CharacterAnimal_WhiteDog>("CharacterAnimal_WhiteDog")
        .Base<CharacterAnimal>()
        .Field("loveState", &CharacterAnimal_WhiteDog::loveState)
        .Field("hurtTime", &CharacterAnimal_WhiteDog::hurtTime)
        .Field("nauseaTime", &CharacterAnimal_WhiteDog::nauseaTime);
}

}  // namespace game
