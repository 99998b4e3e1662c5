#pragma once
// The mediation network's controller. For now it loads nothing, so nothing is ever ready and every
// show request is dropped; the start-up's ad waits therefore run to their limits.
#include "game/services/AdController.h"

class GX_MaxController final : public AdController {
public:
    void Init() override {}
    void ShowInterstitial(const std::string&) override {}
    void ShowRewardedAd(std::function<void()>, std::function<void()>, const std::string&) override {}
    bool IsRewardAdsReady() override { return false; }
    bool IsInterAdsReady() override { return false; }
    void ShowBanner() override {}
    void HideBanner() override {}
};
