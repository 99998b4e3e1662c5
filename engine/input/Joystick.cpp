/*
 * Turns a finger's drag or the held keys into one direction. Pointer events pass each position to
 * Follow, which stores the direction and moves the handle; Reset clears both when the finger lifts
 * or the component is disabled. Direction returns the stored value during a drag and asks the
 * keyboard otherwise.
 */
#include "engine/input/Joystick.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Listening from the start, so a key already held when play begins is not missed later.
void Joystick::Awake() { Keyboard::Current(); }

void Joystick::OnDisable() { Reset(); }

Vector2 Joystick::KeyDirection() {
    auto axis = [](Key plusA, Key plusB, Key minusA, Key minusB) {
        float v = 0;
        // Opposite keys cancel out: Left and D together give 1 - 1 = 0.
        if (Keyboard::Held(plusA) || Keyboard::Held(plusB)) v += 1;
        if (Keyboard::Held(minusA) || Keyboard::Held(minusB)) v -= 1;
        return v;
    };
    return {axis(Key::RightArrow, Key::D, Key::LeftArrow, Key::A), axis(Key::UpArrow, Key::W, Key::DownArrow, Key::S)};
}

Vector2 Joystick::Direction() const {
    // A finger resting in the dead zone still wins, so held keys count only after it lifts.
    if (dragging_) return pointerDirection_;
    return KeyDirection();
}

Vector2 Joystick::ScreenPointFor(Vector2 direction) const {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return {};
    RectTransform::Frame f = RectTransform::FrameOf(&GetGameObject());
    Vector2 half{f.rect.width / 2, f.rect.height / 2};
    return f.toScreen.Apply(f.rect.Center() + Vector2{direction.x * half.x, direction.y * half.y});
}

void Joystick::Follow(Vector2 screen) {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    RectTransform::Frame f = RectTransform::FrameOf(&GetGameObject());
    // A flattened transform has no inverse and an empty area would divide by zero, so the previous
    // direction stays.
    if (std::fabs(f.toScreen.Determinant()) < 1e-12f || f.rect.width <= 0 || f.rect.height <= 0) return;
    Vector2 half{f.rect.width / 2, f.rect.height / 2};
    Vector2 offset = f.toScreen.Inverse().Apply(screen) - f.rect.Center();
    Vector2 raw{offset.x / half.x, offset.y / half.y};
    // In a 200 by 100 area an offset of (50, 50) gives (0.5, 1), shortened to about (0.447,
    // 0.894).
    if (raw.SqrMagnitude() > 1) raw = raw.Normalized();
    pointerDirection_ = raw.Magnitude() < deadZone ? Vector2{} : raw;
    pointerDirection_.x = Mathf::Clamp(pointerDirection_.x, -1, 1);
    pointerDirection_.y = Mathf::Clamp(pointerDirection_.y, -1, 1);
    // Uses raw, so the handle moves even inside the dead zone.
    if (RectTransform* h = handle.Get()) h->SetAnchoredPosition({raw.x * half.x * handleRange, raw.y * half.y * handleRange});
}

void Joystick::Reset() {
    dragging_ = false;
    pointerDirection_ = {};
    if (RectTransform* h = handle.Get()) h->SetAnchoredPosition({0, 0});
}

void Joystick::OnPointerDown(const PointerEventData& e) {
    if (dragging_) return;  // one finger steers; others are ignored until it lifts
    dragging_ = true;
    pointerId_ = e.pointerId;
    Follow(e.position);
}

void Joystick::OnDrag(const PointerEventData& e) {
    if (dragging_ && e.pointerId == pointerId_) Follow(e.position);
}

void Joystick::OnPointerUp(const PointerEventData& e) {
    if (dragging_ && e.pointerId == pointerId_) Reset();
}

}  // namespace engine
