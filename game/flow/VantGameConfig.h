#pragma once
// The studio framework's settings record: reminder title and text, whether a connection is required.
#include <optional>
#include <string>

#include "engine/storage/NrbfValue.h"

namespace Vantrix {

class VantGameConfig {
public:
    std::optional<std::string> notificationTitle = "We miss you, hero";
    std::optional<std::string> notificationDesc = "Come back and fight!!";
    bool isInternetConnectionRequired = false;

    VantGameConfig() = default;
    VantGameConfig(const VantGameConfig& data) = default;
    VantGameConfig& operator=(const VantGameConfig&) = default;
    bool operator==(const VantGameConfig&) const = default;

    // The record as indented JSON of its three fields.
    std::string ToString() const;

    engine::NrbfValue ToNrbf() const;
    // nullopt when the root is not a "Vantrix.VantGameConfig" class.
    static std::optional<VantGameConfig> FromNrbf(const engine::NrbfValue& root);
};

}  // namespace Vantrix
