#pragma once
// The mediation network's key and unit ids (asset data under assets/config/ads/).
#include <string>

#include "engine/data/DataAsset.h"

class MaxConfigData final : public engine::DataAsset {
public:
    std::string sdkKey;
    std::string interAdUnitId;
    std::string rewardAdUnitId;
    std::string bannerAdUnitId;
    std::string appOpenAdUnitId;
    std::string mrecAdUnitId;
};
