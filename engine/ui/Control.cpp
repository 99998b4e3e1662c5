/*
 * Tracks the press on a control and shows its state as a tint on the target graphic. A press
 * belongs to the pointer that began it. RefreshTint chooses the colour from IsInteractable and
 * pressed_, with the disabled look taking precedence.
 */
#include "engine/ui/Control.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/OpacityGroup.h"

namespace engine {

void Control::SetInteractable(bool value) {
    interactable = value;
    // Drops a press under way, so making the control interactable again does not bring back the
    // pressed look.
    if (!IsInteractable()) pressed_ = false;
    RefreshTint();
}

bool Control::IsInteractable() const {
    if (!interactable) return false;
    for (const OpacityGroup* group : GroupsAbove())
        if (!group->interactable) return false;
    return true;
}

const std::vector<const OpacityGroup*>& Control::GroupsAbove() const {
    // The transform's version changes when the object or an ancestor moves in the hierarchy.
    const std::uint64_t place = GetTransform().Version();
    // Update comes through here on each frame while interactable is set, so comparing two numbers
    // replaces a fresh search for groups.
    if (place != groupsPlace_ || OpacityGroup::Generation() != groupsGeneration_) {
        OpacityGroup::CollectAt(GetGameObject(), groups_);
        groupsPlace_ = place;
        groupsGeneration_ = OpacityGroup::Generation();
    }
    return groups_;
}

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
    // White multiplies to no change, so the graphic returns to its own colour.
    if (Graphic* g = Target()) g->SetTint(Color::White());
}

void Control::OnPointerDown(const PointerEventData& eventData) {
    // A second finger on a held control is ignored; otherwise it would take over pointerId_ and
    // the first finger's release would no longer count.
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
