#include "game/flow/MapManager.h"

#include "engine/routine/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/flow/PlayerController.h"

void MapManager::Awake() {
    Vantrix::Singleton<MapManager>::Awake();
    // Taken at creation rather than on the first frame, so a shake raised before any frame has run
    // still finds its channel.
    if (engine::VirtualCamera* camera = virtualCamera.Get()) cameraNoise = camera->Noise();
}

void MapManager::Start() {
    // The player's start map is current from the beginning: its background shows and it bounds the
    // camera before anyone walks anywhere. Nobody entered it, so its enter event stays unraised.
    PlayerController* player = PlayerController::Instance.Get();
    MapController* start = player ? player->CurrentMap() : nullptr;
    if (!start) return;
    ConfineTo(*start);
    if (engine::GameObject* background = start->Background()) background->SetActive(true);
}

void MapManager::ChangeToMap(MapController* mapController) {
    if (!mapController) return;
    ConfineTo(*mapController);
    mapController->ShowMap(true);
}

void MapManager::ConfineTo(MapController& map) {
    engine::CameraConfiner2D* confiner = cameraConfiner.Get();
    if (!confiner) return;
    // The outline is copied once: maps stand still, and a collider outline would be worked out
    // again every frame.
    engine::PolygonCollider2D* shape = map.GetConfiner();
    confiner->SetBoundingShape(shape ? shape->WorldPoints() : std::vector<engine::Vector2>{});
}

void MapManager::ChangeToSpaceMap() { ChangeToSpecialMap(spaceMap.Get(), spaceMapFollow.Get(), EventManager::OnChangeToSpaceMap); }

void MapManager::ChangeToMeteoriMap() {
    ChangeToSpecialMap(meteoriMap.Get(), meteoriMapFollow.Get(), EventManager::OnChangeToMeteoriMap);
}

void MapManager::ChangeToSpecialMap(MapController* map, engine::Transform* follow, EventManager::Notification& raised) {
    if (PlayerController* player = PlayerController::Instance.Get(); player && map) player->ChangeMapTo(map);
    if (engine::VirtualCamera* camera = virtualCamera.Get()) {
        camera->SetFollow(nullptr);
        if (follow) {
            engine::Transform& t = camera->GetTransform();
            engine::Vector3 at = follow->Position();
            t.SetPosition({at.x, at.y, t.Position().z});
        }
    }
    raised->Invoke();
}

void MapManager::ShakeCamera() { StartRoutine(Shake(1.0f, 1.0f, 1.0f)); }

void MapManager::StopShakeCamera() { StopAllRoutines(); }

engine::Routine MapManager::Shake(float intensity, float time, float delayTime) {
    const engine::WaitSeconds wait(delayTime);
    for (;;) {
        if (!cameraNoise && virtualCamera) cameraNoise = virtualCamera->Noise();
        if (engine::CameraNoise* noise = cameraNoise.Get()) {
            noise->SetAmplitudeGain(intensity);
            // Each jolt fades on its own, also beside another shake's fade: the newer tween writes
            // last each frame, so the latest jolt is what shows.
            engine::Tweens::To(
                *noise, [noise] { return noise->AmplitudeGain(); }, [noise](float g) { noise->SetAmplitudeGain(g); }, 0.0f, time);
        }
        co_await wait;
    }
}
