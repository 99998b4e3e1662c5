#include "game/services/UIStarController.h"

#include <cmath>

#include "engine/core/GameObject.h"

void UIStarController::ApplyRating(double rating) {
    auto fillAt = [this](int index, float fill) {
        if (index < static_cast<int>(_stars.size()) && _stars[index]) _stars[index]->SetFill(fill);
    };
    if (!std::isfinite(rating) || rating <= 0) {
        for (int i = 0; i < kStars; ++i) fillAt(i, 0);
        return;
    }
    GetGameObject().SetActive(true);
    if (rating >= kStars) {
        for (int i = 0; i < kStars; ++i) fillAt(i, 1);
        return;
    }
    const float r = static_cast<float>(rating);
    const int whole = static_cast<int>(std::floor(r));
    for (int i = 0; i < kStars; ++i) fillAt(i, i < whole ? 1.0f : i == whole ? r - static_cast<float>(whole) : 0.0f);
}
