#pragma once
// Shows and hides an object each time a key is pressed (the frame-rate display, for one). The key
// is named as scripted input names keys ("F", "Tab", ...); an unknown name is logged once.
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/input/Key.h"

class KeyToggle final : public engine::Behaviour {
public:
    std::string key;
    engine::Ref<engine::GameObject> target;

protected:
    void Awake() override;
    void Update() override;

private:
    std::optional<engine::Key> key_;
};
