/*
 * Computes the canvas scale, answering 1 for sizes whose ratio has no usable logarithm.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace engine {

double CanvasScaler::PreciseScaleFactor(Vector2 screen) const {
    if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0;
    double m = Mathf::Clamp01(matchWidthOrHeight);
    double logW = std::log2(static_cast<double>(screen.x) / referenceResolution.x);
    double logH = std::log2(static_cast<double>(screen.y) / referenceResolution.y);
    // For 3840x1080 against 1920x1080 at m = 0.5, logW is 1 and logH is 0, giving 2^0.5, about
    // 1.414.
    return std::exp2((1.0 - m) * logW + m * logH);
}

}  // namespace engine
