/*
 * Tweens the element's own transform to the pressed scale on pointer down and back to 1 on pointer
 * up.
 */
#include "game/flow/controls/PressDetector.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void PressDetector::Awake() { rect = &GetTransform(); }

void PressDetector::OnPointerDown(const engine::PointerEventData&) { ScaleTo(scale); }

void PressDetector::OnPointerUp(const engine::PointerEventData&) { ScaleTo(1.0f); }

void PressDetector::ScaleTo(float value) {
    engine::Transform* t = rect.Get();
    if (!t) return;
    // Ends a tween still running, so a quick release does not leave two driving the same scale.
    engine::Tweens::Complete(*t, false);
    engine::Tweens::Scale(*t, value, timeScale).SetUpdate(engine::UpdateClock::Real);
}
