#pragma once
// The local inventory of made-up advertisements, read once from the file the ad network settings
// name (assets/config/ad-inventory.json). Ads are handed out in turn.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/services/AdCreative.h"

namespace engine {

class AdInventory {
public:
    // Throws std::runtime_error naming the entry for a malformed document.
    static AdInventory FromJson(const nlohmann::json& document);
    // A missing or faulty file is logged as an error and gives an inventory of one plain ad.
    static AdInventory LoadFile(const std::string& assetsRelativePath);

    // The next creative in turn, its textures painted.
    const AdCreative& Next();
    size_t Size() const { return creatives_.size(); }

private:
    std::vector<AdCreative> creatives_;
    size_t next_ = 0;
};

}  // namespace engine
