/*
 * Starts material colour fades and lets them run. PlayGotHitFX is ChangeMaterial with a fixed
 * target colour, and ChangeMaterial drops the task with Forget, so callers get no handle to wait
 * on or to stop the fade.
 */
#include "game/foundation/SimpleVantVFX.h"

#include "engine/render/Material.h"
#include "game/foundation/GameUtility.h"

namespace Vantrix {

void SimpleVantVFX::PlayGotHitFX(const std::shared_ptr<engine::Material>& targetMaterial, engine::Color oldColor,
                                 float blinkIntensity, float blinkDuration) {
    ChangeMaterial(targetMaterial, oldColor, engine::Color::White(), blinkIntensity, blinkDuration);
}

void SimpleVantVFX::ChangeMaterial(const std::shared_ptr<engine::Material>& targetMaterial, engine::Color oldColor,
                                   engine::Color targetColor, float blinkIntensity, float blinkDuration) {
    Lumeno::GameUtility::ChangeMaterial(targetMaterial, oldColor, targetColor, blinkIntensity, blinkDuration, {})
        .Forget();
}

}  // namespace Vantrix
