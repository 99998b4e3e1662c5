/*
 * Shifts the image's UV offset by speed times frame time, keeping its size.
 */
#include "game/foundation/decorations/BackgroundScroller.h"

#include "engine/core/Time.h"

void BackgroundScroller::Update() {
    if (_img == nullptr) return;
    engine::Rect r = _img->UvRect();
    const float dt = engine::Time::DeltaTime();
    _img->SetUvRect({r.x + _x * dt, r.y + _y * dt, r.width, r.height});
}
