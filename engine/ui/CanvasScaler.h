#pragma once
// Scales a canvas from its reference resolution to the screen. With the width ratio
// rw = screenWidth / referenceWidth and the height ratio rh = screenHeight / referenceHeight,
// the scale factor blends the two logarithmically:
//     scale = 2 ^ ((1 - m) * log2(rw) + m * log2(rh)),   m = matchWidthOrHeight in 0..1
// so m = 0 keeps the reference width across the screen, m = 1 the reference height, and 0.5 takes
// the geometric mean, which treats a doubling of either side alike.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CanvasScaler final : public Component {
public:
    Vector2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0;  // 0 = width, 1 = height; values outside are clamped

    float MatchWidthOrHeight() const { return matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float value) { matchWidthOrHeight = value; }

    // The canvas scale for a screen of this size in pixels; 1 for a degenerate size.
    float ScaleFactor(Vector2 screenSize) const { return static_cast<float>(PreciseScaleFactor(screenSize)); }
    // The same in double precision: the canvas divides the screen by it, so that a canvas keeps
    // exactly the screen's aspect (a 16:9 screen gives a canvas of exactly 9/16 height over width).
    double PreciseScaleFactor(Vector2 screenSize) const;
};

}  // namespace engine
