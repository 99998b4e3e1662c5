/*
 * Keeps a number within a range and mirrors it in the anchors of the fill and handle. Setters,
 * range changes and pointer input all end in Set, which constrains, stores, redraws and then
 * notifies. Pointer input first becomes a fraction of the slide area, then a value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::Constrain(float v) const {
    // The range may run backwards (minValue above maxValue), so the bounds are sorted before
    // clamping.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    float next = Constrain(v);
    bool changed = next != value;
    value = next;
    // Runs even when the value is unchanged, because a new range moves the handle too. It precedes
    // the event so that listeners find value and visuals already up to date.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke();
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0;
    // The signed divisor also serves a backward range: from 10 to 0, a value of 7.5 gives -2.5 /
    // -10 = 0.25.
    return Mathf::Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * Mathf::Clamp01(t)); }

// A changed range or rounding may move the value: that is a change like any other.
void Slider::SetMinValue(float v) { minValue = v; SetValue(value); }
void Slider::SetMaxValue(float v) { maxValue = v; SetValue(value); }
void Slider::SetWholeNumbers(bool v) { wholeNumbers = v; SetValue(value); }

void Slider::Awake() {
    Control::Awake();
    SetValueWithoutNotify(value);
}

void Slider::UpdateVisuals() {
    float t = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin.x = 0;
        fill->anchorMax.x = t;
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->anchorMin.x = t;
        handle->anchorMax.x = t;
    }
}

void Slider::SetFromPointer(Vector2 screen) {
    const RectTransform* area = nullptr;
    for (const Ref<RectTransform>& part : {handleRect, fillRect})
        if (RectTransform* p = part.Get(); p && !area)
            if (GameObject* parent = p->GetGameObject().ParentObject()) area = parent->GetComponent<RectTransform>();
    // Reached also when the parents of handle and fill carry no RectTransform.
    if (!area) area = GetComponent<RectTransform>();
    if (!area) return;
    Vector2 local;
    if (!area->ScreenPointToLocal(screen, local)) return;
    Rect r = area->LocalRect();
    if (r.width <= 0) return;
    // r.x is measured from the pivot: in an area 200 wide with a centred pivot it is -100, so
    // local.x = 50 gives 150 / 200 = 0.75.
    SetNormalizedValue((local.x - r.x) / r.width);
}

void Slider::OnPointerDown(const PointerEventData& eventData) {
    Control::OnPointerDown(eventData);
    // Checked after the base call, which handles the press first; a pointer other than the
    // pressing one cannot move the value.
    if (IsPressed() && PressPointer() == eventData.pointerId) SetFromPointer(eventData.position);
}

void Slider::OnDrag(const PointerEventData& eventData) {
    if (IsPressed() && PressPointer() == eventData.pointerId && IsInteractable()) SetFromPointer(eventData.position);
}

}  // namespace engine
