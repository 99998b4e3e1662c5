#pragma once
// The framework's hit flash: a timed colour fade of a material.
#include <memory>

#include "engine/core/Math.h"

namespace engine {
class Material;
}

namespace Vantrix {

class SimpleVantVFX {
public:
    // The fade with white as the flash colour.
    static void PlayGotHitFX(const std::shared_ptr<engine::Material>& targetMaterial, engine::Color oldColor,
                             float blinkIntensity, float blinkDuration);
    // Lumeno::GameUtility::ChangeMaterial without cancellation, started and not awaited.
    static void ChangeMaterial(const std::shared_ptr<engine::Material>& targetMaterial, engine::Color oldColor,
                               engine::Color targetColor, float blinkIntensity, float blinkDuration);
};

}  // namespace Vantrix
