/*
 * Describes the flow classes to the type registry: four components, the map enumeration and one
 * data asset. The strings are the names the registry works with and are written apart from the C++
 * identifiers, so renaming a member in code leaves its registered name as it was.
 */
#include "game/flow/FlowTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/flow/MapController.h"
#include "game/flow/MapManager.h"
#include "game/flow/VantGameConfigSO.h"

namespace game {

void RegisterFlowTypes(engine::TypeRegistry& r) {
    // LoadScene has two overloads, and the cast selects the one that takes a scene name; the one
    // that takes an index is not registered. Running state such as timerCounter and lastGameLose
    // is left out too.
    r.RegisterComponent<GameManager>("GameManager")
        .Field("isKeptAcrossScenes", &GameManager::isKeptAcrossScenes)
        .Field("adsInterTimer", &GameManager::adsInterTimer)
        .Field("lastShowNormalAds", &GameManager::lastShowNormalAds)
        .Field("isWaitForLoadAds", &GameManager::isWaitForLoadAds)
        .Method("LoadScene", static_cast<void (GameManager::*)(const std::string&)>(&GameManager::LoadScene))
        .Method("LoadData", &GameManager::LoadData);
    // Pairs each text with its enumerator. A map added to MapName needs its own entry here before
    // it can be found by name.
    r.RegisterEnum<MapName>("MapName", {{"Meteori", MapName::Meteori},
                                        {"Space", MapName::Space},
                                        {"Map_1", MapName::Map_1},
                                        {"Map_2", MapName::Map_2},
                                        {"Map_3", MapName::Map_3},
                                        {"Map_4", MapName::Map_4},
                                        {"Map_5", MapName::Map_5}});
    r.RegisterComponent<MapController>("MapController")
        .Field("background", &MapController::background)
        .Field("confiner", &MapController::confiner)
        .Field("mapName", &MapController::mapName)
        .Field("inMapEvent", &MapController::inMapEvent)
        .Field("outMapEvent", &MapController::outMapEvent)
        .Field("coll2D", &MapController::coll2D)
        .Method("ShowMap", &MapController::ShowMap);
    // The two map changes can be reached by name here, and the rocket code also calls them
    // directly: SpaceRocket after its climb, SpaceRocketController after a hit.
    r.RegisterComponent<MapManager>("MapManager")
        .Field("isKeptAcrossScenes", &MapManager::isKeptAcrossScenes)
        .Field("spaceMap", &MapManager::spaceMap)
        .Field("spaceMapFollow", &MapManager::spaceMapFollow)
        .Field("meteoriMap", &MapManager::meteoriMap)
        .Field("meteoriMapFollow", &MapManager::meteoriMapFollow)
        .Field("cameraConfiner", &MapManager::cameraConfiner)
        .Field("virtualCamera", &MapManager::virtualCamera)
        .Method("ChangeToSpaceMap", &MapManager::ChangeToSpaceMap)
        .Method("ChangeToMeteoriMap", &MapManager::ChangeToMeteoriMap)
        .Method("ShakeCamera", &MapManager::ShakeCamera)
        .Method("StopShakeCamera", &MapManager::StopShakeCamera);
    // CameraController has no include of its own above; its declaration arrives through one of the
    // other flow headers.
    r.RegisterComponent<CameraController>("CameraController").Field("isKeptAcrossScenes", &CameraController::isKeptAcrossScenes);
    // Registered as a data asset rather than a component, with fields only and no methods.
    r.RegisterDataAsset<VantGameConfigSO>("VantGameConfigSO")
        .Field("notificationTitle", &VantGameConfigSO::notificationTitle)
        .Field("notificationDesc", &VantGameConfigSO::notificationDesc)
        .Field("isInternetConnectionRequired", &VantGameConfigSO::isInternetConnectionRequired)
        .Field("SDKVersion", &VantGameConfigSO::SDKVersion);
}

}  // namespace game
