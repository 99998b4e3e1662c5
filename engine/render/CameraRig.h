#pragma once
// Drives the main camera from the most recently enabled virtual camera, in the late-frame phase
// (after the behaviours' late-frame calls, before rendering).
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {

class VirtualCamera;

class CameraRig final : public EngineService {
public:
    explicit CameraRig(Engine& engine);
    ~CameraRig() override;
    CameraRig(const CameraRig&) = delete;
    CameraRig& operator=(const CameraRig&) = delete;

    void Register(VirtualCamera& camera);
    void Unregister(VirtualCamera& camera);
    VirtualCamera* Active() const;

    // One update of dt seconds (the late-frame phase runs it with the frame's game time).
    void Update(float dt);

private:
    Engine& engine_;
    std::vector<Ref<VirtualCamera>> cameras_;
    int hookId_ = 0;
};

}  // namespace engine
