#pragma once
// Desktop keys for the interface: each shortcut names keys and, in order of preference, the
// buttons they press (object paths from a scene root, as scripted input names them). A press taps
// the first listed button that is shown and not covered at its centre, as a finger would; one key
// press taps one button, however many shortcuts list the key.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/input/Key.h"

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine
namespace game {
void RegisterCharacterTypes(engine::TypeRegistry& registry);
}

struct KeyShortcut {
    std::vector<std::string> keys;     // key names ("Escape", "Return", "Space")
    std::vector<std::string> targets;  // buttons, the preferred first
};

class KeyShortcuts final : public engine::Behaviour {
public:
    // The first target of the shortcut that a tap at its centre would reach; null when none.
    static engine::GameObject* Reachable(const std::vector<std::string>& targets);

protected:
    void Awake() override;
    void Update() override;

private:
    friend void game::RegisterCharacterTypes(engine::TypeRegistry& registry);
    std::vector<KeyShortcut> shortcuts;
    std::vector<std::vector<engine::Key>> keys_;  // per shortcut, the keys that were understood
};
