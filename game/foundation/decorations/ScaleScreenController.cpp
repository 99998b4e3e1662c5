/*
 * Awake takes the screen's size for a canvas, or else the object's own rectangle, and turns height
 * over width into the scaler's match. Without a scaler, or with a size that is not positive, the
 * scaler keeps its setting.
 */
#include "game/foundation/decorations/ScaleScreenController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace {
constexpr double kLandscape16By9 = 1080.0 / 1920.0;  // 0.5625
}

float ScaleScreenController::MatchFor(float heightOverWidth) {
    if (std::fabs(heightOverWidth - kLandscape16By9) < 1e-6) return 0.5f;
    // A 1080 x 1920 portrait screen has a ratio of about 1.78 and gets 0, the width; 2400 x 1080
    // has 0.45 and gets 1, the height.
    return heightOverWidth > kLandscape16By9 ? 0.0f : 1.0f;
}

void ScaleScreenController::Awake() {
    auto* scaler = GetComponent<engine::CanvasScaler>();
    if (!scaler) return;
    // A canvas covers the screen, so its ratio is the screen's, read in whole pixels.
    engine::Vector2 size = GetComponent<engine::Canvas>() ? engine::Canvas::ScreenSize()
                           : GetComponent<engine::RectTransform>() ? GetComponent<engine::RectTransform>()->Size()
                                                                   : engine::Vector2{0, 0};
    if (size.x <= 0 || size.y <= 0) return;
    scaler->SetMatchWidthOrHeight(MatchFor(size.y / size.x));
}
