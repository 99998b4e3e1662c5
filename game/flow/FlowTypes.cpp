#include "game/flow/FlowTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/flow/GameManager.h"

namespace game {

void RegisterFlowTypes(engine::TypeRegistry& r) {
    r.RegisterComponent<GameManager>("GameManager")
        .Field("isKeptAcrossScenes", &GameManager::isKeptAcrossScenes)
        .Field("adsInterTimer", &GameManager::adsInterTimer)
        .Field("lastShowNormalAds", &GameManager::lastShowNormalAds)
        .Field("isWaitForLoadAds", &GameManager::isWaitForLoadAds)
        .Method("LoadScene", static_cast<void (GameManager::*)(const std::string&)>(&GameManager::LoadScene))
        .Method("LoadData", &GameManager::LoadData);
}

}  // namespace game
