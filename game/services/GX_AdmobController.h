#pragma once
// The direct network's side of the ad layer: starts the network, keeps one app-open ad loaded for
// the ad manager and builds native ad loaders for the native views. Of the contract only Init is
// reached; this network serves no interstitial, rewarded ad or banner here.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/routine/Cancellation.h"
#include "engine/services/AdTypes.h"
#include "engine/services/DirectAdNetwork.h"
#include "engine/services/DirectAppOpenAd.h"
#include "engine/services/DirectNativeAd.h"
#include "game/services/AdController.h"
#include "game/services/AdmobConfigData.h"

class GX_AdmobController final : public AdController {
public:
    using NativeLoaded = std::function<void(std::shared_ptr<engine::DirectNativeAd>)>;
    using NativeFailed = std::function<void(engine::AdError)>;

    GX_AdmobController(std::shared_ptr<AdmobConfigData> configData,
                       std::shared_ptr<engine::CancellationTokenSource> cancellation);
    ~GX_AdmobController() override;

    void Init() override;
    void LoadOpenAppAd();
    void ShowOAA();
    bool IsOAAvailable() const { return _openAppAd != nullptr; }
    void RequestNativeAd(NativeLoaded loadHandler, NativeFailed loadFail);
    void RequestNativeAdRuntime(NativeLoaded loadHandler, NativeFailed loadFail);

    void ShowInterstitial(const std::string& placement) override;
    void ShowRewardedAd(std::function<void()> successCallback, std::function<void()> failCallback,
                        const std::string& adPlacement) override;
    bool IsRewardAdsReady() override { return false; }
    bool IsInterAdsReady() override { return false; }
    void ShowBanner() override {}
    void HideBanner() override {}

private:
    void HandleInitCompleteAction(engine::DirectInitializationState status);
    void StartNativeLoader(const std::string& adUnitId, NativeLoaded loadHandler, NativeFailed loadFail);
    void HandleAdDidDismissFullScreenContent();
    void HandleAdFailedToPresentFullScreenContent(engine::AdError error);
    void HandleAdDidPresentFullScreenContent();
    void HandleAdDidRecordImpression();
    void HandlePaidEvent(engine::AdValue value);
    void DetachHandlers();
    bool Disposed() const { return _disposeCancelSource->IsCancellationRequested(); }

    std::shared_ptr<AdmobConfigData> _configData;
    std::shared_ptr<engine::DirectAppOpenAd> _openAppAd;
    std::shared_ptr<engine::CancellationTokenSource> _disposeCancelSource;
    bool handlersAttached_ = false;
};
