#pragma once
// Where the main camera should look. Each late frame the rig moves this object toward its follow
// target (damped), then hands its position to the main camera, shaken by a CameraNoise and
// confined by a CameraConfiner2D found on the same object. Without a target it stays where it is
// put (its transform's position); its z becomes the camera's z.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class CameraConfiner2D;
class CameraNoise;
class Transform;

class VirtualCamera final : public Behaviour {
public:
    Ref<Transform> follow;
    // Per axis, seconds to close 99 % of the distance to the target; 0 follows rigidly.
    Vector2 damping{1.0f, 1.0f};
    // Above 0: the orthographic size the main camera takes while this camera drives it.
    float orthographicSize = 0.0f;

    Transform* Follow() const { return follow.Get(); }
    // Null clears the target: the camera stops where it is.
    void SetFollow(Transform* target);

    CameraNoise* Noise() const;
    CameraConfiner2D* Confiner() const;

    // The camera position of the last rig update (after noise and confiner).
    Vector3 OutputPosition() const { return output_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraRig;
    bool placed_ = false;  // the first update that has a target snaps to it instead of gliding
    Vector3 output_{};
};

}  // namespace engine
