/*
 * Runs the game's ads through the mediation network. Init subscribes and starts the SDK, whose
 * answer lets OnSdkInitialized hook up the formats and start the first loads. From then on events
 * keep the stock filled: a failed interstitial or rewarded load is repeated after a growing wait,
 * and an ad that closes or fails to display is followed by a new load. A rewarded ad's result is
 * gathered over two events, the reward and the closing. The flag _isShowingNormalAd goes up when
 * an interstitial or rewarded ad is displayed and comes down a few seconds after it ends.
 */
#include "game/services/GX_MaxController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/routine/Delay.h"
#include "game/services/AppsflyerManager.h"
#include "game/services/FirebaseManager.h"

namespace {
// The hold starts when the ad closes or fails to display: an ad hidden at game time 100 lowers the
// flag at about 103.
constexpr double kShowingAdHold = 3.0;  // seconds of game time the pacing flag outlasts an ad
}

GX_MaxController::GX_MaxController(std::shared_ptr<MaxConfigData> configData,
                                   std::shared_ptr<engine::CancellationTokenSource> disposeSource, bool isDebug)
    : _configData(std::move(configData)), _disposeCancelationSource(std::move(disposeSource)), _isDebug(isDebug) {
    // Replacing null arguments here lets the rest of the class use the config and the source
    // without tests.
    if (!_configData) _configData = std::make_shared<MaxConfigData>();
    if (!_disposeCancelationSource) _disposeCancelationSource = std::make_shared<engine::CancellationTokenSource>();
}

GX_MaxController::~GX_MaxController() { Unsubscribe(); }

// The counter is raised before the call, so waits start at 2 seconds; a fourth failure in a row
// gives 16, and the sixth and later ones give 64.
double GX_MaxController::RetryDelay(int attempt) { return std::pow(2.0, std::min(6, attempt)); }

// Only full absence of a connection gives NoInternet; the other reachability values share one
// text. The result is put in front of the failure messages sent to FirebaseManager.
std::string GX_MaxController::GetInternetStatus() {
    return engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable ? "ReachableInternet"
                                                                                                   : "NoInternet";
}

void GX_MaxController::Init() {
    engine::MediationAdNetwork& network = engine::MediationAdNetwork::Current();
    // Subscribed before InitializeSdk, so an SDK that answers at once is still heard. The key
    // likewise has to be set before the start.
    network.OnSdkInitializedEvent.Add(this, &GX_MaxController::OnSdkInitialized);
    subscribed_ = true;
    network.SetSdkKey(_configData->sdkKey);
    network.InitializeSdk();
}

void GX_MaxController::OnSdkInitialized(engine::MediationSdkConfiguration) {
    // The SDK event may be raised again. Without this guard a second run would add each handler
    // twice and create the banner and the rectangle a second time.
    if (unitsSubscribed_) return;
    unitsSubscribed_ = true;
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds();
    InitializeAppOpenAds();
    InitializeMRecAds();
    _isInit = true;
    if (_isDebug) engine::MediationAdNetwork::Current().ShowMediationDebugger();
}

void GX_MaxController::Unsubscribe() {
    // At shutdown the engine or the network service may already be gone, and then there is nothing
    // left to unhook. TryService is used because its result can be tested for null.
    if (!engine::Engine::HasCurrent()) return;
    engine::MediationAdNetwork* network = engine::Engine::Current().TryService<engine::MediationAdNetwork>();
    if (!network) return;
    if (subscribed_) network->OnSdkInitializedEvent.Remove(this, &GX_MaxController::OnSdkInitialized);
    // Two flags, because the SDK handler is added in Init and the unit handlers only after the SDK
    // has answered. A controller destroyed in between has only the first to remove. The 20
    // removals below must match the additions in the Initialize methods one for one.
    if (!unitsSubscribed_) return;
    auto& inter = network->Interstitial();
    inter.OnAdLoadedEvent.Remove(this, &GX_MaxController::OnInterstitialLoadedEvent);
    inter.OnAdLoadFailedEvent.Remove(this, &GX_MaxController::OnInterstitialLoadFailedEvent);
    inter.OnAdDisplayedEvent.Remove(this, &GX_MaxController::OnInterstitialDisplayedEvent);
    inter.OnAdClickedEvent.Remove(this, &GX_MaxController::OnInterstitialClickedEvent);
    inter.OnAdHiddenEvent.Remove(this, &GX_MaxController::OnInterstitialHiddenEvent);
    inter.OnAdDisplayFailedEvent.Remove(this, &GX_MaxController::OnInterstitialDisplayFailedEvent);
    inter.OnAdRevenuePaidEvent.Remove(this, &GX_MaxController::OnInterstitialRevenuePaidEvent);
    auto& reward = network->Rewarded();
    reward.OnAdLoadedEvent.Remove(this, &GX_MaxController::OnRewardedAdLoadedEvent);
    reward.OnAdLoadFailedEvent.Remove(this, &GX_MaxController::OnRewardedAdLoadFailedEvent);
    reward.OnAdDisplayedEvent.Remove(this, &GX_MaxController::OnRewardedAdDisplayedEvent);
    reward.OnAdClickedEvent.Remove(this, &GX_MaxController::OnRewardedAdClickedEvent);
    reward.OnAdRevenuePaidEvent.Remove(this, &GX_MaxController::OnRewardedAdRevenuePaidEvent);
    reward.OnAdHiddenEvent.Remove(this, &GX_MaxController::OnRewardedAdHiddenEvent);
    reward.OnAdDisplayFailedEvent.Remove(this, &GX_MaxController::OnRewardedAdDisplayFailedEvent);
    reward.OnAdReceivedRewardEvent.Remove(this, &GX_MaxController::OnRewardedAdReceivedRewardEvent);
    network->BannerEvents.OnAdLoadedEvent.Remove(this, &GX_MaxController::OnBannerAdLoadedEvent);
    network->BannerEvents.OnAdLoadFailedEvent.Remove(this, &GX_MaxController::OnBannerAdLoadFailedEvent);
    network->BannerEvents.OnAdRevenuePaidEvent.Remove(this, &GX_MaxController::OnBannerAdRevenuePaidEvent);
    network->MrecEvents.OnAdRevenuePaidEvent.Remove(this, &GX_MaxController::OnMrecAdRevenuePaidEvent);
    network->AppOpen().OnAdHiddenEvent.Remove(this, &GX_MaxController::OnAppOpenHiddenEvent);
}

void GX_MaxController::InitializeInterstitialAds() {
    // Handlers first, then the first load, so that its result cannot slip past them. From here on
    // the handlers themselves start the later loads.
    auto& inter = engine::MediationAdNetwork::Current().Interstitial();
    inter.OnAdLoadedEvent.Add(this, &GX_MaxController::OnInterstitialLoadedEvent);
    inter.OnAdLoadFailedEvent.Add(this, &GX_MaxController::OnInterstitialLoadFailedEvent);
    inter.OnAdDisplayedEvent.Add(this, &GX_MaxController::OnInterstitialDisplayedEvent);
    inter.OnAdClickedEvent.Add(this, &GX_MaxController::OnInterstitialClickedEvent);
    inter.OnAdHiddenEvent.Add(this, &GX_MaxController::OnInterstitialHiddenEvent);
    inter.OnAdDisplayFailedEvent.Add(this, &GX_MaxController::OnInterstitialDisplayFailedEvent);
    inter.OnAdRevenuePaidEvent.Add(this, &GX_MaxController::OnInterstitialRevenuePaidEvent);
    LoadInterstitial();
}

void GX_MaxController::InitializeRewardedAds() {
    auto& reward = engine::MediationAdNetwork::Current().Rewarded();
    reward.OnAdLoadedEvent.Add(this, &GX_MaxController::OnRewardedAdLoadedEvent);
    reward.OnAdLoadFailedEvent.Add(this, &GX_MaxController::OnRewardedAdLoadFailedEvent);
    reward.OnAdDisplayedEvent.Add(this, &GX_MaxController::OnRewardedAdDisplayedEvent);
    reward.OnAdClickedEvent.Add(this, &GX_MaxController::OnRewardedAdClickedEvent);
    reward.OnAdRevenuePaidEvent.Add(this, &GX_MaxController::OnRewardedAdRevenuePaidEvent);
    reward.OnAdHiddenEvent.Add(this, &GX_MaxController::OnRewardedAdHiddenEvent);
    reward.OnAdDisplayFailedEvent.Add(this, &GX_MaxController::OnRewardedAdDisplayFailedEvent);
    // This event and the hidden event work together: the first notes that the reward was earned,
    // the second calls the matching callback.
    reward.OnAdReceivedRewardEvent.Add(this, &GX_MaxController::OnRewardedAdReceivedRewardEvent);
    LoadRewardedAd();
}

void GX_MaxController::InitializeBannerAds() {
    engine::MediationAdNetwork& network = engine::MediationAdNetwork::Current();
    network.CreateBanner(_configData->bannerAdUnitId, engine::AdStripPosition::BottomCenter);
    network.SetBannerBackgroundColor(_configData->bannerAdUnitId, engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
    network.BannerEvents.OnAdLoadedEvent.Add(this, &GX_MaxController::OnBannerAdLoadedEvent);
    network.BannerEvents.OnAdLoadFailedEvent.Add(this, &GX_MaxController::OnBannerAdLoadFailedEvent);
    network.BannerEvents.OnAdRevenuePaidEvent.Add(this, &GX_MaxController::OnBannerAdRevenuePaidEvent);
}

void GX_MaxController::InitializeAppOpenAds() {
    engine::MediationAdNetwork& network = engine::MediationAdNetwork::Current();
    network.AppOpen().OnAdHiddenEvent.Add(this, &GX_MaxController::OnAppOpenHiddenEvent);
    // Loaded early so that ShowOAAIfReady can find an ad waiting; later loads come from the hidden
    // event or from a show request that finds none.
    network.AppOpen().Load(_configData->appOpenAdUnitId);
}

void GX_MaxController::InitializeMRecAds() {
    engine::MediationAdNetwork& network = engine::MediationAdNetwork::Current();
    network.CreateMRec(_configData->mrecAdUnitId, engine::AdStripPosition::CenterLeft);
    network.MrecEvents.OnAdRevenuePaidEvent.Add(this, &GX_MaxController::OnMrecAdRevenuePaidEvent);
}

void GX_MaxController::LoadInterstitial() {
    engine::MediationAdNetwork::Current().Interstitial().Load(_configData->interAdUnitId);
}

void GX_MaxController::LoadRewardedAd() {
    engine::MediationAdNetwork::Current().Rewarded().Load(_configData->rewardAdUnitId);
}

engine::Task<> GX_MaxController::ReloadInterAfterFail(double delaySecs) {
    // The wait is in unscaled seconds and gets the dispose token, since the load after it reads
    // members of this object.
    co_await engine::Delay::UnscaledSeconds(delaySecs, _disposeCancelationSource->Token());
    LoadInterstitial();
}

engine::Task<> GX_MaxController::ReloadRewardAfterFail(double delay) {
    co_await engine::Delay::UnscaledSeconds(delay, _disposeCancelationSource->Token());
    LoadRewardedAd();
}

// Both parameters are taken by value so that they live in the coroutine's frame; a reference to
// the caller's temporary lambda would dangle after the first suspension. An empty action is
// allowed and merely waits.
engine::Task<> GX_MaxController::StartAction(std::function<void()> action, double delay) {
    // Copied before the first suspension, so the check after the thread switch reads a local and
    // not a member of a controller that may have gone in the meantime.
    engine::CancellationToken token = _disposeCancelationSource->Token();
    co_await engine::SwitchToMainThread{};
    token.ThrowIfCancellationRequested();
    // Counted in game seconds, unlike the reload waits, which use unscaled time.
    co_await engine::Delay::GameSeconds(delay, token);
    if (action) action();
}

// Returns at once; the flag stays as it is until the hold has passed. Display failures come
// through here too, even if the flag was never raised for that ad.
void GX_MaxController::ClearShowingAdLater() {
    StartAction([this] { _isShowingNormalAd = false; }, kShowingAdHold).Forget();
}

void GX_MaxController::RaiseRewardState(bool ready) {
    // The listener is optional, so an unset callback is skipped.
    if (onRewardAdLoadedStateChange) onRewardAdLoadedStateChange(ready);
}

void GX_MaxController::ShowInterstitial(const std::string&) {
    // Reported before the readiness test, so requests that find no ad are counted as eligible too.
    AppsflyerManager::OnInterAdEligible();
    if (!IsInterAdsReady()) return;
    engine::MediationAdNetwork::Current().Interstitial().Show(_configData->interAdUnitId);
    engine::Debug::Log("---------SHOW INTER ADS ------------");
}

void GX_MaxController::ShowRewardedAd(std::function<void()> successCallback, std::function<void()> failCallback,
                                      const std::string& adPlacement) {
    AppsflyerManager::OnRewardAdEligible();
    // Stored even if no ad is ready, because the failure logs and reports further down read it;
    // the network's events do not carry the game's placement.
    _currentAdRewardPlacement = adPlacement;
    if (IsRewardAdsReady()) {
        // Everything the ad's end reads is in place before the show, so an answer that comes at once
        // finds this request's callbacks and not the previous ones.
        _isFinishedWatchingAds = false;
        _rewardedSuccessCallback = std::move(successCallback);
        _rewardFailedCallback = std::move(failCallback);
        engine::MediationAdNetwork::Current().Rewarded().Show(_configData->rewardAdUnitId);
        return;
    }
    engine::Debug::Log("Show Reward Ads Failed : ads no ready");
    // Asks the network once more instead of passing a fixed false, so the listener gets the state
    // as it is now.
    RaiseRewardState(IsRewardAdsReady());
}

bool GX_MaxController::IsRewardAdsReady() {
    // The network is asked each time and nothing is cached here, so the answer can change between
    // two calls.
    return engine::MediationAdNetwork::Current().Rewarded().IsReady(_configData->rewardAdUnitId);
}

bool GX_MaxController::IsInterAdsReady() {
    return engine::MediationAdNetwork::Current().Interstitial().IsReady(_configData->interAdUnitId);
}

void GX_MaxController::ShowBanner() { engine::MediationAdNetwork::Current().ShowBanner(_configData->bannerAdUnitId); }
void GX_MaxController::HideBanner() { engine::MediationAdNetwork::Current().HideBanner(_configData->bannerAdUnitId); }
void GX_MaxController::ShowMrec() { engine::MediationAdNetwork::Current().ShowMRec(_configData->mrecAdUnitId); }
void GX_MaxController::HideMrec() { engine::MediationAdNetwork::Current().HideMRec(_configData->mrecAdUnitId); }

void GX_MaxController::SetMrecPosition(float dpiX, float dpiY) {
    engine::MediationAdNetwork::Current().UpdateMRecPosition(_configData->mrecAdUnitId, dpiX, dpiY);
}

// Shows or loads, never both: a call that finds no ad starts a load and returns, and the ad is not
// shown by itself when it arrives.
void GX_MaxController::ShowOAAIfReady() {
    auto& appOpen = engine::MediationAdNetwork::Current().AppOpen();
    if (appOpen.IsReady(_configData->appOpenAdUnitId)) appOpen.Show(_configData->appOpenAdUnitId);
    else appOpen.Load(_configData->appOpenAdUnitId);
}

bool GX_MaxController::IsOOAReady() {
    return engine::MediationAdNetwork::Current().AppOpen().IsReady(_configData->appOpenAdUnitId);
}

// --- interstitial ---

void GX_MaxController::OnInterstitialLoadedEvent(std::string, engine::AdInfo adInfo) {
    // Ends the run of failures, so the next failed load waits 2 seconds again.
    _retryAttemptInter = 0;
    engine::Debug::Log(std::string("INTER ADS IS ALREADY: ") + (IsInterAdsReady() ? "True" : "False") + " " +
                       adInfo.ToWaterfallText());
    AppsflyerManager::OnInterAdCalled();
}

void GX_MaxController::OnInterstitialLoadFailedEvent(std::string, engine::AdError errorInfo) {
    engine::Debug::Log("LogEventAdsInterFail : " + errorInfo.message + " ");
    _retryAttemptInter += 1;
    const double delay = RetryDelay(_retryAttemptInter);
    // The report is skipped if no FirebaseManager exists, but the retry below goes ahead either
    // way. With no connection the text reads NoInternet, a space, then the error message.
    if (FirebaseManager::Instance) FirebaseManager::Instance->OnAdsInterLoadedFail(GetInternetStatus() + " " + errorInfo.message);
    ReloadInterAfterFail(delay).Forget();
}

void GX_MaxController::OnInterstitialDisplayedEvent(std::string, engine::AdInfo) {
    _isShowingNormalAd = true;
    AppsflyerManager::OnInterAdDisplayed();
    if (FirebaseManager::Instance) FirebaseManager::Instance->OnAdsInterShow();
    engine::Debug::Log("I got InterstitialAdOpenedEvent");
}

void GX_MaxController::OnInterstitialClickedEvent(std::string, engine::AdInfo) {}

void GX_MaxController::OnInterstitialHiddenEvent(std::string, engine::AdInfo) {
    ClearShowingAdLater();
    // A closed ad is used up, so the next one is requested at once; the growing wait applies only
    // if that load fails.
    LoadInterstitial();
}

void GX_MaxController::OnInterstitialDisplayFailedEvent(std::string, engine::AdError errorInfo, engine::AdInfo adInfo) {
    ClearShowingAdLater();
    engine::Debug::Log("LogEventAdsInterFail : " + adInfo.networkName + errorInfo.mediatedNetworkErrorMessage + " " +
                       std::to_string(errorInfo.mediatedNetworkErrorCode) + " " + adInfo.ToWaterfallText());
    engine::Debug::Log("LogEventAdsInterFail WaterFall : " + adInfo.waterfallName + " " + adInfo.networkName);
    // A failed display also leads straight to a new load, with the retry counter untouched, as
    // that counts failed loads only.
    LoadInterstitial();
    if (FirebaseManager::Instance)
        FirebaseManager::Instance->OnAdsInterFail(GetInternetStatus() + " " + adInfo.networkName + " " +
                                                  errorInfo.mediatedNetworkErrorMessage);
}

void GX_MaxController::OnInterstitialRevenuePaidEvent(std::string, engine::AdInfo adInfo) {
    engine::Debug::Log("Interstitial revenue paid");
    // A static call, so unlike the reports through Instance it needs no test for an existing
    // object.
    FirebaseManager::OnAdRevenuePaidEvent(adInfo);
}

// --- rewarded ---

void GX_MaxController::OnRewardedAdLoadedEvent(std::string, engine::AdInfo) {
    _retryAttemptReward = 0;
    AppsflyerManager::OnRewardAdCalled();
}

void GX_MaxController::OnRewardedAdLoadFailedEvent(std::string, engine::AdError errorInfo) {
    if (FirebaseManager::Instance)
        FirebaseManager::Instance->OnAdsRewardLoadedFail(GetInternetStatus() + " " + errorInfo.message);
    // The placement is the last one passed to ShowRewardedAd, not one tied to this load.
    engine::Debug::Log("LogEventAdsRewardFail : " + _currentAdRewardPlacement + "---" + errorInfo.message + " ");
    _retryAttemptReward += 1;
    ReloadRewardAfterFail(RetryDelay(_retryAttemptReward)).Forget();
    // After a failed load the state is known, so false is passed without asking the network. Here
    // the listener learns that no rewarded ad is on hand.
    RaiseRewardState(false);
}

void GX_MaxController::OnRewardedAdDisplayedEvent(std::string, engine::AdInfo) {
    AppsflyerManager::OnRewardAdDisplayed();
    if (FirebaseManager::Instance) FirebaseManager::Instance->OnAdsRewardShow(_currentAdRewardPlacement);
    _isShowingNormalAd = true;
}

void GX_MaxController::OnRewardedAdClickedEvent(std::string, engine::AdInfo) {}

void GX_MaxController::OnRewardedAdRevenuePaidEvent(std::string, engine::AdInfo adInfo) {
    engine::Debug::Log("Rewarded ad revenue paid");
    FirebaseManager::OnAdRevenuePaidEvent(adInfo);
}

void GX_MaxController::OnRewardedAdReceivedRewardEvent(std::string, std::string, int, engine::AdInfo) {
    // Only noted here. The success callback waits for the hidden event, so the game gets its
    // reward after the ad has closed; for that the reward event must come before the hidden one.
    _isFinishedWatchingAds = true;
    AppsflyerManager::OnRewardAdCompleted();
    engine::Debug::Log("I got RewardedVideoAdRewardedEvent");
}

void GX_MaxController::OnRewardedAdHiddenEvent(std::string, engine::AdInfo) {
    ClearShowingAdLater();
    // A copy, not a reference: the callback may itself call ShowRewardedAd, which overwrites both
    // members, and the function being run must survive that. An ad closed before its reward takes
    // the failure callback.
    const std::function<void()> chosen = _isFinishedWatchingAds ? _rewardedSuccessCallback : _rewardFailedCallback;
    if (chosen) chosen();
    LoadRewardedAd();
    // Asked after the new load was requested, so the listener hears false unless the network
    // already has another ad ready.
    RaiseRewardState(IsRewardAdsReady());
}

void GX_MaxController::OnRewardedAdDisplayFailedEvent(std::string, engine::AdError errorInfo, engine::AdInfo adInfo) {
    ClearShowingAdLater();
    // Read once, so both texts of the report carry the same connection state.
    const std::string status = GetInternetStatus();
    if (FirebaseManager::Instance)
        FirebaseManager::Instance->OnAdsRewardFail(
            status + " " + adInfo.networkName + " " + _currentAdRewardPlacement,
            status + " " + errorInfo.mediatedNetworkErrorMessage + " " + std::to_string(errorInfo.mediatedNetworkErrorCode));
    engine::Debug::Log("LogEventAdsRewardFail : " + _currentAdRewardPlacement + "---" + errorInfo.message + " " +
                       adInfo.ToWaterfallText());
    engine::Debug::Log("I got RewardedVideoAdShowFailedEvent, code :  " + errorInfo.codeName +
                       ", description : " + errorInfo.message);
    LoadRewardedAd();
    RaiseRewardState(IsRewardAdsReady());
}

// --- banner, MREC, app-open ---

void GX_MaxController::OnBannerAdLoadedEvent(std::string, engine::AdInfo) { engine::Debug::Log("Bannerer IS loaded"); }
// Banner load results are only logged; no reload is planned here as it is for interstitial and
// rewarded ads.
void GX_MaxController::OnBannerAdLoadFailedEvent(std::string, engine::AdError) {
    engine::Debug::Log("Bannerer IS loaded Faild");
}
void GX_MaxController::OnBannerAdRevenuePaidEvent(std::string, engine::AdInfo adInfo) {
    FirebaseManager::OnAdRevenuePaidEvent(adInfo);
}
void GX_MaxController::OnMrecAdRevenuePaidEvent(std::string, engine::AdInfo adInfo) {
    FirebaseManager::OnAdRevenuePaidEvent(adInfo);
}
void GX_MaxController::OnAppOpenHiddenEvent(std::string, engine::AdInfo) {
    // Requests the replacement as soon as the ad has closed, so a later ShowOAAIfReady can find it
    // ready.
    engine::MediationAdNetwork::Current().AppOpen().Load(_configData->appOpenAdUnitId);
    ClearShowingAdLater();
}
