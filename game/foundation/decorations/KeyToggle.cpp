/*
 * Awake resolves the key name once and Update polls the result; an unknown name leaves key_ empty,
 * which turns Update into a no-op.
 */
#include "game/foundation/decorations/KeyToggle.h"

#include "engine/core/Debug.h"
#include "engine/input/Keyboard.h"

void KeyToggle::Awake() {
    key_ = engine::KeyNames::FromName(key);
    if (!key_) engine::Debug::LogError("KeyToggle on '" + GetGameObject().name + "': no key named '" + key + "'");
}

void KeyToggle::Update() {
    if (!key_ || target == nullptr || !engine::Keyboard::PressedThisFrame(*key_)) return;
    target->SetActive(!target->ActiveSelf());
}
