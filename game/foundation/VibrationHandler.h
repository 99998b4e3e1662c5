#pragma once
// The framework's vibration hook. Nothing vibrates: the vibration setting is only stored.
#include "engine/core/Behaviour.h"

class VibrationHandler final : public engine::Behaviour {
protected:
    void Start() override {}
    void Update() override {}
};
