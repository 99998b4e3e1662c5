/*
 * Ties the camera's time on the rig to its enabled state, and looks up noise and confiner afresh
 * at each call rather than caching them.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/CameraConfiner2D.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/CameraRig.h"

namespace engine {

void VirtualCamera::SetFollow(Transform* target) {
    follow = target;
}

CameraNoise* VirtualCamera::Noise() const {
    return GetComponent<CameraNoise>();
}
CameraConfiner2D* VirtualCamera::Confiner() const {
    return GetComponent<CameraConfiner2D>();
}

void VirtualCamera::OnEnable() {
    Engine::Current().Service<CameraRig>().Register(*this);
}

void VirtualCamera::OnDisable() {
    // By now the service may be gone; then there is no list to leave.
    if (auto* rig = Engine::Current().TryService<CameraRig>()) rig->Unregister(*this);
}

}  // namespace engine
