/*
 * Declares a controller in which a full-screen format's state is its pointer: null means there is
 * nothing to show. Load callbacks fill these pointers, new requests and the end of an app-open ad
 * clear them, and separate counters decide how long a failed load waits before the next try. All
 * asynchronous work started for the controller itself hangs on one cancellation source shared with
 * its creator.
 */
#pragma once
// The direct network's side of the ad layer: starts the network, keeps one app-open ad loaded for
// the ad manager and builds native ad loaders for the native views. Of the contract only Init is
// reached: the banner, interstitial, rewarded and MREC paths below, with their load retries, are
// complete but nothing in the game starts them.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/routine/Cancellation.h"
#include "engine/routine/Task.h"
#include "engine/services/AdTypes.h"
#include "engine/services/DirectAdNetwork.h"
#include "engine/services/DirectAppOpenAd.h"
#include "engine/services/DirectBannerView.h"
#include "engine/services/DirectFullScreenAd.h"
#include "engine/services/DirectNativeAd.h"
#include "game/services/AdController.h"
#include "game/services/AdmobConfigData.h"

class GX_AdmobController final : public AdController {
public:
    using NativeLoaded = std::function<void(std::shared_ptr<engine::DirectNativeAd>)>;
    using NativeFailed = std::function<void(engine::AdError)>;

    // Pass the source that the owner cancels before it destroys the controller: load callbacks
    // capture a raw this and depend on that source's token to stay away from it.
    GX_AdmobController(std::shared_ptr<AdmobConfigData> configData,
                       std::shared_ptr<engine::CancellationTokenSource> cancellation);
    ~GX_AdmobController() override;

    void Init() override;
    void LoadOpenAppAd();
    void ShowOAA();
    // True from a successful load until the ad is dismissed or fails to present, when the pointer
    // is reset.
    bool IsOAAvailable() const { return _openAppAd != nullptr; }
    void RequestNativeAd(NativeLoaded loadHandler, NativeFailed loadFail);
    void RequestNativeAdRuntime(NativeLoaded loadHandler, NativeFailed loadFail);

    void ShowInterstitial(const std::string& placement) override;
    void ShowRewardedAd(std::function<void()> successCallback, std::function<void()> failCallback,
                        const std::string& adPlacement) override;
    // Readiness is mere possession of an ad object. A new request resets the pointer at once, so
    // both answers are false while a reload is pending.
    bool IsRewardAdsReady() override { return _rewardedAd != nullptr; }
    bool IsInterAdsReady() override { return _interstitialAd != nullptr; }
    // Calls through the AdController interface do nothing here; this class's banner is driven by
    // RequestBannerAd and DestroyBannerAd.
    void ShowBanner() override {}
    void HideBanner() override {}

    void RequestBannerAd();
    void DestroyBannerAd();
    void RequestAndLoadInterstitialAd();
    void RequestAndLoadRewardAd();
    void RequestMrec();
    void ShowMrec();
    void HideMrec();
    // Each of these waits the given time and then repeats its format's request. The failure
    // handlers pass in RetryDelay of the raised counter and do not await the task.
    engine::Task<> ReloadInterAfterFail(double delaySecs);
    engine::Task<> ReloadRewardAfterFail(double delaySecs);
    engine::Task<> ReloadMrecAfterFail(double delaySecs);
    engine::Task<> ReloadOpenAppAdAfterFail(double delaySecs);

    // Read-only views for tests and tools.
    const std::shared_ptr<engine::DirectBannerView>& BannerView() const { return _bannerView; }
    const std::shared_ptr<engine::DirectBannerView>& MrecView() const { return _bannerMrec; }
    const std::shared_ptr<engine::DirectFullScreenAd>& InterstitialAd() const { return _interstitialAd; }
    const std::shared_ptr<engine::DirectFullScreenAd>& RewardedAd() const { return _rewardedAd; }
    int RetryAttemptInter() const { return _retryAttemptInter; }
    int RetryAttemptReward() const { return _retryAttemptReward; }
    int RetryAttemptMrec() const { return _retryAttemptMrec; }
    // 2^min(6, attempt) seconds: 2, 4, ... 64, then 64 for every later failure.
    static double RetryDelay(int attempt);

private:
    void HandleInitCompleteAction(engine::DirectInitializationState status);
    void StartNativeLoader(const std::string& adUnitId, NativeLoaded loadHandler, NativeFailed loadFail);
    void HandleAdDidDismissFullScreenContent();
    void HandleAdFailedToPresentFullScreenContent(engine::AdError error);
    void HandleAdDidPresentFullScreenContent();
    void HandleAdDidRecordImpression();
    void HandlePaidEvent(engine::AdValue value);
    // Concerns the app-open ad only; the other formats have detach methods of their own that take
    // the ad or view as an argument.
    void DetachHandlers();

    void OnBannerLoaded();
    void OnBannerLoadFailed(engine::AdError error);
    void OnBannerImpression();
    void OnBannerClicked();
    void OnBannerOpened();
    void OnBannerClosed();
    void OnBannerPaid(engine::AdValue value);
    void AttachBannerHandlers(engine::DirectBannerView& view);
    void DetachBannerHandlers(engine::DirectBannerView& view);
    void OnMrecLoaded();
    void OnMrecLoadedFailed(engine::AdError error);
    void DetachMrecHandlers(engine::DirectBannerView& view);

    void OnInterstitialLoadResult(std::shared_ptr<engine::DirectFullScreenAd> ad, std::optional<engine::AdError> error);
    void OnInterstitialOpened();
    void OnInterstitialClosed();
    void OnInterstitialImpression();
    void OnInterstitialFailedToShow(engine::AdError error);
    void OnInterstitialPaid(engine::AdValue value);
    void AttachInterstitialHandlers(engine::DirectFullScreenAd& ad);
    void DetachInterstitialHandlers(engine::DirectFullScreenAd& ad);

    void OnRewardLoadResult(std::shared_ptr<engine::DirectFullScreenAd> ad, std::optional<engine::AdError> error);
    void OnRewardOpened();
    void OnRewardClosed();
    void OnRewardImpression();
    void OnRewardFailedToShow(engine::AdError error);
    void OnRewardPaid(engine::AdValue value);
    void AttachRewardHandlers(engine::DirectFullScreenAd& ad);
    void DetachRewardHandlers(engine::DirectFullScreenAd& ad);
    // For handlers bound directly to a view, which carry no token of their own. The constructor
    // guarantees that the source is not null.
    bool Disposed() const { return _disposeCancelSource->IsCancellationRequested(); }

    std::shared_ptr<AdmobConfigData> _configData;
    std::shared_ptr<engine::DirectAppOpenAd> _openAppAd;
    // The banner and the rectangle are both DirectBannerView objects, but each has its own pointer
    // and handlers, so replacing one leaves the other alone.
    std::shared_ptr<engine::DirectBannerView> _bannerView;
    std::shared_ptr<engine::DirectBannerView> _bannerMrec;
    std::shared_ptr<engine::DirectFullScreenAd> _interstitialAd;
    std::shared_ptr<engine::DirectFullScreenAd> _rewardedAd;
    // Failures in a row for each format, not a total: a successful load sets the format's counter
    // back to 0.
    int _retryAttemptInter = 0;
    int _retryAttemptReward = 0;
    int _retryAttemptMrec = 0;
    std::shared_ptr<engine::CancellationTokenSource> _disposeCancelSource;
    // True while the app-open ad held in _openAppAd carries this controller's handlers, that is
    // from ShowOAA until DetachHandlers.
    bool handlersAttached_ = false;
};
