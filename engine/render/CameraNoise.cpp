#include "engine/render/CameraNoise.h"

#include <cmath>

namespace engine {

namespace {
// Three octaves at unrelated ratios, so the wander never visibly repeats; result in -1..1.
float Wander(double phase, double a, double b, double c) {
    constexpr double tau = 2.0 * 3.14159265358979323846;
    double v = std::sin(tau * (phase + a)) + 0.5 * std::sin(tau * (phase * 2.31 + b)) +
               0.25 * std::sin(tau * (phase * 4.13 + c));
    return static_cast<float>(v / 1.75);
}
}  // namespace

void CameraNoise::Advance(float dt) {
    phase_ += static_cast<double>(dt) * frequency * frequencyGain;
}

Vector2 CameraNoise::Offset() const {
    float size = amplitude * amplitudeGain;
    if (size == 0.0f) return {0, 0};
    return {size * Wander(phase_, 0.13, 0.71, 0.37), size * Wander(phase_ * 0.93, 0.59, 0.23, 0.83)};
}

}  // namespace engine
