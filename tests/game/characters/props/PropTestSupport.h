#pragma once
// Props placed from their real prefabs on the character test scene (ground top at y = 0), and a
// bare marker object to stand for an attacker's transform.
#include <nlohmann/json.hpp>
#include <string>

#include "game/characters/combat/CharacterAttack.h"
#include "tests/game/characters/CharacterTestSupport.h"

namespace props_test {

inline nlohmann::json Prop(const std::string& prefab, const std::string& name, float x, float y,
                           const nlohmann::json& overrides = nlohmann::json::array()) {
    nlohmann::json entry = {{"prefab", "prefabs/props/" + prefab + ".json"},
                            {"name", name},
                            {"transform", {{"position", {x, y, 0}}}}};
    if (!overrides.empty()) entry["overrides"] = overrides;
    return entry;
}

inline nlohmann::json Marker(const std::string& name, float x, float y) {
    return {{"name", name}, {"transform", {{"position", {x, y, 0}}}}};
}

}  // namespace props_test
