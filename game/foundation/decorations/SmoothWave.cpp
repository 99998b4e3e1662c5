/*
 * Start derives the layer's phase, places the object at the height for it and moves it to the top;
 * the end of that move starts the endless bob between top and bottom. KillTweens stops either
 * tween on destruction.
 */
#include "game/foundation/decorations/SmoothWave.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Lumeno {

void SmoothWave::Start() {
    engine::Transform& t = GetTransform();
    currentY = t.Position().y;
    if (maxLayer >= 2) {
        // Layers 0 to maxLayer - 1 map to 0 to 1: with maxLayer 5, layer 1 gives 0.25.
        val = static_cast<float>(waveLayer) * (1.0f / static_cast<float>(maxLayer - 1));
    } else {
        // One layer is no wave: the bob starts at the bottom, as layer 0 does.
        engine::Debug::LogWarning("SmoothWave on '" + GetGameObject().name + "' needs maxLayer of at least 2");
        val = 0;
    }
    engine::Vector3 p = t.Position();
    // A phase of 0.25 with offset 2 starts at currentY - 1.
    t.SetPosition({p.x, currentY + offset * (2 * val - 1), p.z});
    // The duration spaces the peaks: phase 0.25 reaches the top after a quarter of timeWave, phase
    // 0.5 after half.
    engine::Tweens::MoveY(t, currentY + offset, timeWave * val)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this, &t] {
            engine::Tweens::MoveY(t, currentY - offset, timeWave)
                .SetEase(engine::Ease::InOutSine)
                .SetLoops(-1, engine::LoopType::Yoyo);
        });
}

void SmoothWave::KillTweens() { engine::Tweens::Kill(GetTransform()); }

}  // namespace Lumeno
