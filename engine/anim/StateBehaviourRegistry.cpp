/*
 * Maps type names to factories in one process-wide table that the registry's methods share.
 */
#include "engine/anim/StateBehaviourRegistry.h"

#include <map>

namespace engine {

namespace {

// Built on the first call, so even registration during static initialisation finds a constructed
// map.
std::map<std::string, StateBehaviourRegistry::Factory>& Factories() {
    static std::map<std::string, StateBehaviourRegistry::Factory> factories;
    return factories;
}

}  // namespace

void StateBehaviourRegistry::Register(const std::string& typeName, Factory factory) {
    Factories()[typeName] = std::move(factory);
}

bool StateBehaviourRegistry::Contains(const std::string& typeName) {
    return Factories().contains(typeName);
}

// Each call runs the factory again, so callers do not share instances.
std::unique_ptr<StateBehaviour> StateBehaviourRegistry::Create(const std::string& typeName) {
    auto it = Factories().find(typeName);
    return it == Factories().end() ? nullptr : it->second();
}

}  // namespace engine
