#pragma once
// Base of the controls a player presses (buttons, sliders): the interactable switch, which also
// answers to the opacity groups above, and the pressed look, a colour tint of the target graphic.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Graphic;
class OpacityGroup;

class Control : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // tinted; empty: the graphic on the control's own object
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    void SetInteractable(bool value);
    // Its own switch and every opacity group above.
    bool IsInteractable() const;
    // A press that began on it while it was interactable and has not been released.
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    // The press's pointer, while pressed.
    int PressPointer() const { return pointerId_; }
    void RefreshTint();

private:
    Graphic* Target() const;
    // The opacity groups above, looked for again only once the object's place in the hierarchy
    // or the set of groups has changed (their switches are read each time).
    const std::vector<const OpacityGroup*>& GroupsAbove() const;
    mutable std::vector<const OpacityGroup*> groups_;
    mutable std::uint64_t groupsPlace_ = 0, groupsGeneration_ = 0;
    bool pressed_ = false;
    int pointerId_ = 0;
};

}  // namespace engine
