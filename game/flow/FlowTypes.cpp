#include "game/flow/FlowTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/flow/VantGameConfigSO.h"

namespace game {

void RegisterFlowTypes(engine::TypeRegistry& r) {
    r.RegisterComponent<GameManager>("GameManager")
        .Field("isKeptAcrossScenes", &GameManager::isKeptAcrossScenes)
        .Field("adsInterTimer", &GameManager::adsInterTimer)
        .Field("lastShowNormalAds", &GameManager::lastShowNormalAds)
        .Field("isWaitForLoadAds", &GameManager::isWaitForLoadAds)
        .Method("LoadScene", static_cast<void (GameManager::*)(const std::string&)>(&GameManager::LoadScene))
        .Method("LoadData", &GameManager::LoadData);
    r.RegisterDataAsset<VantGameConfigSO>("VantGameConfigSO")
        .Field("notificationTitle", &VantGameConfigSO::notificationTitle)
        .Field("notificationDesc", &VantGameConfigSO::notificationDesc)
        .Field("isInternetConnectionRequired", &VantGameConfigSO::isInternetConnectionRequired)
        .Field("SDKVersion", &VantGameConfigSO::SDKVersion);
}

}  // namespace game
