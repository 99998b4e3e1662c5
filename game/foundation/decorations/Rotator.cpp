/*
 * Start launches one looping tween on the object's transform; KillTweens must end it on
 * destruction, since a loop count of -1 never finishes by itself.
 */
#include "game/foundation/decorations/Rotator.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Lumeno {

namespace {
constexpr float kTurnSeconds = 2.0f;
}

void Rotator::Start() {
    engine::Transform& t = GetTransform();
    const engine::Vector3 current = t.LocalEulerAngles();
    // x and y are passed on unchanged so that only z turns.
    engine::Tweens::RotateLocal(t, {current.x, current.y, 360.0f}, kTurnSeconds, engine::RotationMode::Beyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
}

void Rotator::KillTweens() { engine::Tweens::Kill(GetTransform()); }

}  // namespace Lumeno
