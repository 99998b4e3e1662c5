#include "engine/ui/Control.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/OpacityGroup.h"

namespace engine {

void Control::SetInteractable(bool value) {
    interactable = value;
    if (!IsInteractable()) pressed_ = false;
    RefreshTint();
}

bool Control::IsInteractable() const { return interactable && OpacityGroup::InteractableAt(GetGameObject()); }

Graphic* Control::Target() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return GetComponent<Graphic>();
}

void Control::RefreshTint() {
    Graphic* g = Target();
    if (!g) return;
    if (!IsInteractable())
        g->SetTint(disabledColor);
    else
        g->SetTint(pressed_ ? pressedColor : normalColor);
}

void Control::Awake() { RefreshTint(); }

// Opacity groups above may change at any time; the look follows them each frame.
void Control::Update() { RefreshTint(); }

void Control::OnDisable() {
    pressed_ = false;
    if (Graphic* g = Target()) g->SetTint(Color::White());
}

void Control::OnPointerDown(const PointerEventData& eventData) {
    if (pressed_ || !IsInteractable()) return;
    pressed_ = true;
    pointerId_ = eventData.pointerId;
    RefreshTint();
}

void Control::OnPointerUp(const PointerEventData& eventData) {
    if (!pressed_ || eventData.pointerId != pointerId_) return;
    pressed_ = false;
    RefreshTint();
}

}  // namespace engine
