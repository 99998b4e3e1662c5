/*
 * Switches one map's background and events, and answers whether a position is within reach of the
 * map's trigger area. Start reduces the area to a world-space interval on x, which AreaReaches
 * then tests.
 */
#include "game/flow/MapController.h"

#include <algorithm>

#include "engine/core/Transform.h"

void MapController::ShowMap(bool _isShow) {
    if (engine::GameObject* bg = background.Get()) bg->SetActive(_isShow);
    if (_isShow)
        inMapEvent.Invoke();
    else
        outMapEvent.Invoke();
}

void MapController::Start() {
    engine::Collider2D* area = coll2D.Get();
    if (!area) return;
    const engine::Transform& t = area->GetTransform();
    for (const engine::ColliderPiece& piece : area->Pieces()) {
        auto take = [&](engine::Vector2 local) {
            const float x = t.TransformPoint({local.x, local.y, 0}).x;
            // The first point sets both ends; starting from 0 would stretch the span to the world
            // origin.
            spanMin_ = hasSpan_ ? std::min(spanMin_, x) : x;
            spanMax_ = hasSpan_ ? std::max(spanMax_, x) : x;
            hasSpan_ = true;
        };
        if (piece.circle) {
            take({piece.center.x - piece.radius, piece.center.y});
            take({piece.center.x + piece.radius, piece.center.y});
        }
        for (engine::Vector2 point : piece.points) take(point);
    }
}

bool MapController::AreaReaches(float x, float margin) const {
    // With a span of 10 to 20 and a margin of 0.5, x = 20.5 still reaches and 20.6 does not.
    return hasSpan_ && x >= spanMin_ - margin && x <= spanMax_ + margin;
}
