#include "game/services/NativeStarController.h"

#include <cmath>

void NativeStarController::ApplyRating(double rating) {
    if (!starFill) return;
    const double width = std::isfinite(rating) && rating > 0 ? starFillWeight * rating : 0.0;
    engine::Vector2 size = starFill->DrawnSize();
    starFill->SetDrawnSize({static_cast<float>(width), size.y});
}
