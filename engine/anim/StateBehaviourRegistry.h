#pragma once
// The state behaviour types a controller may name, keyed by type name. Registration is process-wide
// configuration (done once at start-up, like type registration), so it survives engine resets.
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/StateBehaviour.h"

namespace engine {

class StateBehaviourRegistry {
public:
    using Factory = std::function<std::unique_ptr<StateBehaviour>()>;

    // Registers (or replaces) the factory for typeName.
    static void Register(const std::string& typeName, Factory factory);
    template <class T>
    static void Register(const std::string& typeName) {
        Register(typeName, [] { return std::make_unique<T>(); });
    }
    static bool Contains(const std::string& typeName);
    // A new instance, or null when the name is unknown.
    static std::unique_ptr<StateBehaviour> Create(const std::string& typeName);
};

}  // namespace engine
