#pragma once
// Sprites described as shape documents under the assets folder, painted once per process.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/Sprite.h"

namespace engine {

class Sprites {
public:
    // path: relative to Application::AssetsPath(), such as "sprites/square" (".json" may be left
    // off). The same path gives the same sprite until the next engine. Throws std::runtime_error
    // for a path outside the assets, a missing file or a faulty document.
    static std::shared_ptr<Sprite> Load(const std::string& path);
    // A sprite from a shape document held in memory (not cached).
    static std::shared_ptr<Sprite> FromJson(const nlohmann::json& document, const std::string& name);
};

}  // namespace engine
