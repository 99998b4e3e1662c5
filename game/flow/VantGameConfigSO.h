#pragma once
// The framework's configuration asset, authored at resource path "VantGameConfig": reminder texts
// and whether the game requires a connection, used when no settings file exists.
#include <string>

#include "engine/data/DataAsset.h"

class VantGameConfigSO final : public engine::DataAsset {
public:
    std::string notificationTitle = "We miss you!";
    std::string notificationDesc = "Come back! Come back! Come back!";
    bool isInternetConnectionRequired = false;
    std::string SDKVersion = "v0.1.6.7";
};
