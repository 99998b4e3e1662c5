/*
 * Declares the concrete ad controller that passes the game's show requests to the mediation
 * network and takes the network's answers back as events. Callers come in through the public
 * methods, while the private handlers, grouped by ad format, receive the load, display, click,
 * close and revenue events. Interstitial and rewarded units each have their own load method, retry
 * counter and delayed reload task, so failures of one format are counted apart from the other's.
 */
#pragma once
// The ad manager's mediation controller: keeps the interstitial and rewarded units loaded (retrying
// with a growing delay on unscaled time), shows them, the banner and the MREC, marks the time a
// full-screen ad is up, calls the rewarded ad's callbacks when it closes, and reports ad events to
// analytics and attribution.
#include <memory>
#include <string>

#include "engine/routine/Cancellation.h"
#include "engine/routine/Task.h"
#include "engine/services/AdTypes.h"
#include "engine/services/MediationAdNetwork.h"
#include "game/services/AdController.h"
#include "game/services/MaxConfigData.h"

class GX_MaxController final : public AdController {
public:
    // The controller shares ownership of the config and the cancellation source, so both stay
    // alive as long as it holds them. Cancelling that source from outside reaches whatever wait
    // was started with its token.
    GX_MaxController(std::shared_ptr<MaxConfigData> configData, std::shared_ptr<engine::CancellationTokenSource> disposeSource,
                     bool isDebug);
    ~GX_MaxController() override;

    void Init() override;
    void ShowInterstitial(const std::string& placement) override;
    // The outcome comes through one of the two callbacks, not from this call: reward, close and
    // display failure each reach a separate handler below.
    void ShowRewardedAd(std::function<void()> successCallback, std::function<void()> failCallback,
                        const std::string& adPlacement) override;
    bool IsRewardAdsReady() override;
    bool IsInterAdsReady() override;
    void ShowBanner() override;
    void HideBanner() override;

    void ShowMrec();
    void HideMrec();
    void SetMrecPosition(float dpiX, float dpiY);
    void ShowOAAIfReady();
    bool IsOOAReady();

    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBannerAds();
    void InitializeMRecAds();

    // Both counters start at 0. Given to RetryDelay, a count of 1 makes 2 seconds, 3 makes 8, and
    // 6 or more stays at 64.
    int RetryAttemptInter() const { return _retryAttemptInter; }
    int RetryAttemptReward() const { return _retryAttemptReward; }
    // 2 to the power of min(6, attempt) seconds.
    static double RetryDelay(int attempt);

private:
    void OnSdkInitialized(engine::MediationSdkConfiguration configuration);
    void InitializeAppOpenAds();
    void LoadInterstitial();
    void LoadRewardedAd();
    engine::Task<> ReloadInterAfterFail(double delaySecs);
    engine::Task<> ReloadRewardAfterFail(double delay);
    // The action is taken by value so that it stays valid across the delay, when the caller's own
    // copy may be gone.
    engine::Task<> StartAction(std::function<void()> action, double delay);
    void ClearShowingAdLater();
    static std::string GetInternetStatus();
    void RaiseRewardState(bool ready);

    // Event arguments come by value, so a handler owns its strings and ad info and can keep or
    // move them after the event ends.
    void OnInterstitialLoadedEvent(std::string adUnitId, engine::AdInfo adInfo);
    void OnInterstitialLoadFailedEvent(std::string adUnitId, engine::AdError errorInfo);
    void OnInterstitialDisplayedEvent(std::string adUnitId, engine::AdInfo adInfo);
    void OnInterstitialClickedEvent(std::string adUnitId, engine::AdInfo adInfo);
    void OnInterstitialHiddenEvent(std::string adUnitId, engine::AdInfo adInfo);
    void OnInterstitialDisplayFailedEvent(std::string adUnitId, engine::AdError errorInfo, engine::AdInfo adInfo);
    void OnInterstitialRevenuePaidEvent(std::string adUnitId, engine::AdInfo adInfo);

    void OnRewardedAdLoadedEvent(std::string adUnitId, engine::AdInfo adInfo);
    void OnRewardedAdLoadFailedEvent(std::string adUnitId, engine::AdError errorInfo);
    void OnRewardedAdDisplayedEvent(std::string adUnitId, engine::AdInfo adInfo);
    void OnRewardedAdClickedEvent(std::string adUnitId, engine::AdInfo adInfo);
    void OnRewardedAdRevenuePaidEvent(std::string adUnitId, engine::AdInfo adInfo);
    void OnRewardedAdHiddenEvent(std::string adUnitId, engine::AdInfo adInfo);
    void OnRewardedAdDisplayFailedEvent(std::string adUnitId, engine::AdError errorInfo, engine::AdInfo adInfo);
    void OnRewardedAdReceivedRewardEvent(std::string adUnitId, std::string label, int amount, engine::AdInfo adInfo);

    void OnBannerAdLoadedEvent(std::string adUnitId, engine::AdInfo adInfo);
    void OnBannerAdLoadFailedEvent(std::string adUnitId, engine::AdError errorInfo);
    void OnBannerAdRevenuePaidEvent(std::string adUnitId, engine::AdInfo adInfo);
    void OnMrecAdRevenuePaidEvent(std::string adUnitId, engine::AdInfo adInfo);
    void OnAppOpenHiddenEvent(std::string adUnitId, engine::AdInfo adInfo);

    void Unsubscribe();

    std::shared_ptr<MaxConfigData> _configData;
    int _retryAttemptInter = 0;
    int _retryAttemptReward = 0;
    // A field because the reward event and the hidden event are separate calls: what the first one
    // learns has to last until the second.
    bool _isFinishedWatchingAds = false;
    std::shared_ptr<engine::CancellationTokenSource> _disposeCancelationSource;
    bool _isDebug = false;
    bool subscribed_ = false, unitsSubscribed_ = false;
};
