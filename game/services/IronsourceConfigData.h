#pragma once
// Keys of a mediation choice this game has no controller for; read by nothing.
#include <string>

#include "engine/data/DataAsset.h"

class IronsourceConfigData final : public engine::DataAsset {
public:
    std::string sdkKeyAndroid;
    std::string sdkKeyIOS;
};
