/*
 * Resolves the configured key name once on waking, then turns each press of that key into a click
 * on the object's ActionButton.
 */
#include "game/flow/controls/ActionButtonShortcut.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/Keyboard.h"
#include "game/flow/controls/ActionButton.h"

void ActionButtonShortcut::Awake() {
    key_ = engine::KeyNames::FromName(key);
    if (!key_) engine::Debug::LogError("ActionButtonShortcut on '" + GetGameObject().Path() + "': unknown key \"" + key + "\"");
}

void ActionButtonShortcut::Update() {
    // An unknown name leaves key_ empty, so the component stays idle after its one error message.
    if (!key_ || !engine::Keyboard::PressedThisFrame(*key_)) return;
    if (auto* button = GetComponent<ActionButton>()) button->OnButtonClick();
}
