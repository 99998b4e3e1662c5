#pragma once
// The camera side of the maps: confines the camera to the map that becomes current, moves the
// player into the space and meteorite maps for the rocket sequence (parking the camera there for
// the rest of the game), and shakes the camera through its noise channel.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraConfiner2D.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/VirtualCamera.h"
#include "engine/routine/Routine.h"
#include "game/flow/FlowTypes.h"
#include "game/flow/MapController.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/Singleton.h"

class MapManager final : public Vantrix::Singleton<MapManager> {
public:
    void ChangeToMap(MapController* mapController);
    void ChangeToSpaceMap();
    void ChangeToMeteoriMap();
    // A jolt of amplitude gain 1 fading to 0 over 1 s, repeated every second until stopped. A
    // second call starts a second shake beside the first.
    void ShakeCamera();
    // Ends the repetition; a fade already running goes on to 0.
    void StopShakeCamera();

    engine::CameraNoise* CameraNoise() const { return cameraNoise.Get(); }

    void Awake() override;

protected:
    void Start() override;

private:
    friend void game::RegisterFlowTypes(engine::TypeRegistry& registry);

    void ChangeToSpecialMap(MapController* map, engine::Transform* follow, EventManager::Notification& raised);
    void ConfineTo(MapController& map);
    engine::Routine Shake(float intensity, float time, float delayTime);

    engine::Ref<MapController> spaceMap;
    engine::Ref<engine::Transform> spaceMapFollow;
    engine::Ref<MapController> meteoriMap;
    engine::Ref<engine::Transform> meteoriMapFollow;
    engine::Ref<engine::CameraConfiner2D> cameraConfiner;
    engine::Ref<engine::VirtualCamera> virtualCamera;
    engine::Ref<engine::CameraNoise> cameraNoise;
};

// The camera's scene singleton; it holds no behaviour of its own.
class CameraController final : public Vantrix::Singleton<CameraController> {};
