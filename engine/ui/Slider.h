#pragma once
// A horizontal value control: a press or drag sets the value from the pointer's place along the
// slide area (the handle's parent, else the fill's parent, else the slider itself; left = minValue,
// right = maxValue). The fill's right anchor and the handle's anchors follow the value.
// onValueChanged is raised whenever the value changes; listeners read Value().
#include "engine/core/Object.h"
#include "engine/data/SceneEvent.h"
#include "engine/ui/Control.h"

namespace engine {

class RectTransform;

class Slider final : public Control, public IDragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SceneEvent onValueChanged;

    float Value() const { return value; }
    // Clamped to min..max (and rounded with wholeNumbers); raises onValueChanged when it changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // 0 at minValue, 1 at maxValue.
    float NormalizedValue() const;
    void SetNormalizedValue(float t);
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool v);

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    float Constrain(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(Vector2 screen);
};

}  // namespace engine
