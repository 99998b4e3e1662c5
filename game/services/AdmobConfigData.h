#pragma once
// The direct network's unit ids (asset data under assets/config/ads/). `nativeRuntimeAds` is the
// fixed unit of the runtime native views and `testBannerAds` / `testInterstitialAds` /
// `testRewardedAds` the public test units of the request paths nothing starts.
#include <string>

#include "engine/data/DataAsset.h"

class AdmobConfigData final : public engine::DataAsset {
public:
    std::string mrecID;
    std::string openAppAdID;
    std::string nativeAds;
    std::string nativeRuntimeAds;
    std::string testBannerAds;
    std::string testInterstitialAds;
    std::string testRewardedAds;
};
