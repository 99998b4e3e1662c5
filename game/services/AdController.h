/*
 * Defines how one ad network is started, asked for readiness and told to show or hide its ads,
 * leaving that work to derived controllers.
 */
#pragma once
// The contract every ad-network controller keeps.
#include <functional>
#include <string>

class AdController {
public:
    virtual ~AdController() = default;

    // Both flags start false and nothing in this class sets them; a derived controller has to.
    bool IsShowingNormalAd() const { return _isShowingNormalAd; }
    bool IsInit() const { return _isInit; }

    virtual void Init() = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;
    virtual void ShowRewardedAd(std::function<void()> successCallback, std::function<void()> failCallback,
                                const std::string& adPlacement) = 0;
    virtual bool IsRewardAdsReady() = 0;
    virtual bool IsInterAdsReady() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    // Invoking an empty std::function throws std::bad_function_call, so test a slot before calling
    // it.
    std::function<void(bool)> onRewardAdLoadedStateChange;
    std::function<void()> onMediationInitComplete;

protected:
    AdController() : _currentAdRewardPlacement("") {}
    bool _isShowingNormalAd = false;
    bool _isInit = false;
    std::function<void()> _rewardedSuccessCallback;
    std::function<void()> _rewardFailedCallback;
    std::string _currentAdRewardPlacement;
};
