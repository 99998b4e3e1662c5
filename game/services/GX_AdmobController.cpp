/*
 * Talks to one ad network directly for app-open, interstitial, rewarded, banner, rectangle and
 * native ads. Init starts the network and, once it answers, loads the first app-open ad; when that
 * ad closes or cannot be presented, the next load begins. Interstitial, rewarded and rectangle
 * loads that fail start a coroutine that waits and then requests again; the wait doubles with each
 * failure up to a limit, and a success resets the count. Load callbacks that capture the
 * controller test a shared cancellation token before they touch it, and handlers are unhooked in
 * the destructor, because both hold a raw pointer to this object.
 */
#include "game/services/GX_AdmobController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/routine/Delay.h"
#include "engine/services/DirectNativeAdLoader.h"
#include "game/services/AppsflyerManager.h"
#include "game/services/FirebaseManager.h"

GX_AdmobController::GX_AdmobController(std::shared_ptr<AdmobConfigData> configData,
                                       std::shared_ptr<engine::CancellationTokenSource> cancellation)
    : _configData(std::move(configData)), _disposeCancelSource(std::move(cancellation)) {
    // A null config or a null source is replaced by a new default object, so the other methods can
    // use both pointers without testing them.
    if (!_configData) _configData = std::make_shared<AdmobConfigData>();
    if (!_disposeCancelSource) _disposeCancelSource = std::make_shared<engine::CancellationTokenSource>();
}

// Handlers are bound to the raw this pointer, so each ad object still held is unhooked before the
// members go. A load still under way has no ad here to unhook; its callback relies on the
// cancellation token instead.
GX_AdmobController::~GX_AdmobController() {
    // The ads may outlive the controller in the network's pending work: leave no handler behind.
    DetachHandlers();
    if (_bannerView) DetachBannerHandlers(*_bannerView);
    if (_bannerMrec) DetachMrecHandlers(*_bannerMrec);
    if (_interstitialAd) DetachInterstitialHandlers(*_interstitialAd);
    if (_rewardedAd) DetachRewardHandlers(*_rewardedAd);
}

// Callers raise their counter first and pass the new value, so the first failure passes 1 and the
// third passes 3, which gives 8 seconds. The min caps the exponent, so a long run of failures
// cannot make the wait grow without end.
double GX_AdmobController::RetryDelay(int attempt) { return std::pow(2.0, std::min(6, attempt)); }

void GX_AdmobController::Init() {
    // The network's callbacks outlive nothing: each checks the manager's cancellation first.
    engine::CancellationToken token = _disposeCancelSource->Token();
    // The lambda keeps a raw this, while the token is its own copy and can be read without
    // touching the controller. The test therefore has to come before the member call.
    engine::DirectAdNetwork::Current().Initialize([this, token](engine::DirectInitializationState status) {
        if (!token.IsCancellationRequested()) HandleInitCompleteAction(status);
    });
}

void GX_AdmobController::HandleInitCompleteAction(engine::DirectInitializationState) {
    // May run on a thread of the network: only log and hand the rest to the main thread.
    engine::Debug::Log("Initialization complete.");
    engine::CancellationToken token = _disposeCancelSource->Token();
    // This lambda runs later than the one in Init, and the manager may be disposed between the
    // network's answer and the main thread's turn. That is why the token is tested a second time.
    engine::DirectAdNetwork::Current().RunOnMainThread([this, token] {
        if (token.IsCancellationRequested()) return;
        LoadOpenAppAd();
        engine::Debug::Log("Google Mobile Ads Init Complete");
    });
}

// The result arrives in the callback, and _openAppAd changes only when a load succeeds. A failed
// load leaves the pointer as it was: after a dismissal that is null, so IsOAAvailable stays false.
void GX_AdmobController::LoadOpenAppAd() {
    engine::Debug::Log("Load AOA Ads");
    engine::CancellationToken token = _disposeCancelSource->Token();
    engine::DirectAdNetwork::Current().LoadAppOpenAd(
        _configData->openAppAdID,
        [this, token](std::shared_ptr<engine::DirectAppOpenAd> ad, std::optional<engine::AdError> error) {
            if (token.IsCancellationRequested()) return;
            // Two outcomes count as failure: an error, or no error but no ad either. In the second
            // case there is no message to read, so the log gives an empty reason.
            if (error || !ad) {
                engine::Debug::Log("Failed to load the ad. (reason: " + (error ? error->message : std::string()) + ")");
                return;
            }
            engine::Debug::Log("AppOpenAd loaded. Please background the app and return.");
            _openAppAd = std::move(ad);
        });
}

// Does nothing when no ad is held. Handlers are added at show time, not at load time, so an ad
// that was loaded but never shown has none to remove; handlersAttached_ records the difference.
void GX_AdmobController::ShowOAA() {
    if (!_openAppAd) return;
    _openAppAd->OnAdFullScreenContentClosed.Add(this, &GX_AdmobController::HandleAdDidDismissFullScreenContent);
    _openAppAd->OnAdFullScreenContentFailed.Add(this, &GX_AdmobController::HandleAdFailedToPresentFullScreenContent);
    _openAppAd->OnAdFullScreenContentOpened.Add(this, &GX_AdmobController::HandleAdDidPresentFullScreenContent);
    _openAppAd->OnAdImpressionRecorded.Add(this, &GX_AdmobController::HandleAdDidRecordImpression);
    _openAppAd->OnAdPaid.Add(this, &GX_AdmobController::HandlePaidEvent);
    // Set before Show, so that a failure reported from inside Show finds the flag true and
    // DetachHandlers really removes the handlers. Set afterwards, the flag would end up true with
    // no ad held.
    handlersAttached_ = true;
    _openAppAd->Show();
}

// The five removals mirror the five additions in ShowOAA, so an event added there needs its Remove
// here. The early return lets the destructor call this after a dismissal has already done the
// work.
void GX_AdmobController::DetachHandlers() {
    if (!_openAppAd || !handlersAttached_) return;
    _openAppAd->OnAdFullScreenContentClosed.Remove(this, &GX_AdmobController::HandleAdDidDismissFullScreenContent);
    _openAppAd->OnAdFullScreenContentFailed.Remove(this, &GX_AdmobController::HandleAdFailedToPresentFullScreenContent);
    _openAppAd->OnAdFullScreenContentOpened.Remove(this, &GX_AdmobController::HandleAdDidPresentFullScreenContent);
    _openAppAd->OnAdImpressionRecorded.Remove(this, &GX_AdmobController::HandleAdDidRecordImpression);
    _openAppAd->OnAdPaid.Remove(this, &GX_AdmobController::HandlePaidEvent);
    handlersAttached_ = false;
}

void GX_AdmobController::HandleAdDidPresentFullScreenContent() {
    engine::Debug::Log("Displayed app open ad");
    AppsflyerManager::OnAppOpenAdsDisplayed();
}

void GX_AdmobController::HandleAdDidRecordImpression() { engine::Debug::Log("Recorded ad impression"); }

// App-open revenue goes on to FirebaseManager, while the paid handlers of the banner, interstitial
// and rewarded ads below only log it. The log prints micros unconverted: 2500 micros appear as
// 2500.
void GX_AdmobController::HandlePaidEvent(engine::AdValue value) {
    engine::Debug::Log("Received paid event. (currency: " + value.currencyCode +
                       ", value: " + std::to_string(value.valueMicros));
    FirebaseManager::OnAOAPaidEvent(value);
}

void GX_AdmobController::HandleAdDidDismissFullScreenContent() {
    engine::Debug::Log("Closed app open ad");
    // Detaching must come before the reset: DetachHandlers returns early on a null pointer, which
    // would leave the handlers on the old ad and the flag true. From the reset until the next
    // successful load IsOAAvailable is false, so the closed ad is not offered again.
    DetachHandlers();
    _openAppAd.reset();
    LoadOpenAppAd();
}

// Follows the same path as a dismissal: an ad that could not be presented is dropped, not tried
// again, and its replacement is requested at once without a RetryDelay wait.
void GX_AdmobController::HandleAdFailedToPresentFullScreenContent(engine::AdError error) {
    engine::Debug::Log("Failed to present the ad (reason: " + error.message + ")");
    DetachHandlers();
    _openAppAd.reset();
    LoadOpenAppAd();
}

// Differs from RequestNativeAdRuntime only in the ad unit taken from the config; StartNativeLoader
// does the work for both.
void GX_AdmobController::RequestNativeAd(NativeLoaded loadHandler, NativeFailed loadFail) {
    StartNativeLoader(_configData->nativeAds, std::move(loadHandler), std::move(loadFail));
}

void GX_AdmobController::RequestNativeAdRuntime(NativeLoaded loadHandler, NativeFailed loadFail) {
    StartNativeLoader(_configData->nativeRuntimeAds, std::move(loadHandler), std::move(loadFail));
}

// Builds a new loader for each call and stores it in no member. Results go straight to the
// caller's handlers and the dispose token is not consulted, so the caller must see to it that
// whatever its handlers capture is still alive when they run.
void GX_AdmobController::StartNativeLoader(const std::string& adUnitId, NativeLoaded loadHandler, NativeFailed loadFail) {
    auto loader = engine::DirectAdNetwork::Current().CreateNativeAdLoader(adUnitId);
    // Calling an empty std::function throws, so a handler the caller left out is not added at all.
    // The handlers go on before LoadAd, so an answer given during that call is heard too.
    if (loadHandler) loader->OnNativeAdLoaded.Add(std::move(loadHandler));
    if (loadFail) loader->OnAdFailedToLoad.Add(std::move(loadFail));
    loader->OnNativeAdImpression.Add(std::function<void()>([] { engine::Debug::Log("Native Impression"); }));
    loader->OnNativeAdClicked.Add(std::function<void()>([] { engine::Debug::Log("Native Click"); }));
    loader->LoadAd();
    engine::Debug::Log("Reqest Native Ads");
}

namespace {
std::string PaidText(const std::string& what, const engine::AdValue& value) {
    return what + " (currency: " + value.currencyCode + ", value: " + std::to_string(value.valueMicros);
}
}  // namespace

// ---- Banner -------------------------------------------------------------------------------------

void GX_AdmobController::RequestBannerAd() {
    // DestroyBannerAd leaves _bannerView set, which is why the old view can still be unhooked on
    // the next line. Both steps must happen before the assignment, which drops this controller's
    // only reference to the old view.
    DestroyBannerAd();
    if (_bannerView) DetachBannerHandlers(*_bannerView);
    _bannerView = engine::DirectAdNetwork::Current().CreateBannerView(
        _configData->testBannerAds, engine::DirectAdSize::Banner, engine::DirectAdPosition::Top);
    AttachBannerHandlers(*_bannerView);
    _bannerView->LoadAd();
}

void GX_AdmobController::DestroyBannerAd() {
    if (_bannerView) _bannerView->Destroy();
}

// Keep this list in step with DetachBannerHandlers. A handler added here but not removed there
// would still point at the controller after its destruction.
void GX_AdmobController::AttachBannerHandlers(engine::DirectBannerView& view) {
    view.OnBannerAdLoaded.Add(this, &GX_AdmobController::OnBannerLoaded);
    view.OnBannerAdLoadFailed.Add(this, &GX_AdmobController::OnBannerLoadFailed);
    view.OnAdImpressionRecorded.Add(this, &GX_AdmobController::OnBannerImpression);
    view.OnAdClicked.Add(this, &GX_AdmobController::OnBannerClicked);
    view.OnAdFullScreenContentOpened.Add(this, &GX_AdmobController::OnBannerOpened);
    view.OnAdFullScreenContentClosed.Add(this, &GX_AdmobController::OnBannerClosed);
    view.OnAdPaid.Add(this, &GX_AdmobController::OnBannerPaid);
}

void GX_AdmobController::DetachBannerHandlers(engine::DirectBannerView& view) {
    view.OnBannerAdLoaded.Remove(this, &GX_AdmobController::OnBannerLoaded);
    view.OnBannerAdLoadFailed.Remove(this, &GX_AdmobController::OnBannerLoadFailed);
    view.OnAdImpressionRecorded.Remove(this, &GX_AdmobController::OnBannerImpression);
    view.OnAdClicked.Remove(this, &GX_AdmobController::OnBannerClicked);
    view.OnAdFullScreenContentOpened.Remove(this, &GX_AdmobController::OnBannerOpened);
    view.OnAdFullScreenContentClosed.Remove(this, &GX_AdmobController::OnBannerClosed);
    view.OnAdPaid.Remove(this, &GX_AdmobController::OnBannerPaid);
}

void GX_AdmobController::OnBannerLoaded() { engine::Debug::Log("Banner ad loaded."); }
void GX_AdmobController::OnBannerLoadFailed(engine::AdError error) {
    engine::Debug::Log("Banner ad failed to load with error: " + error.message);
}
void GX_AdmobController::OnBannerImpression() { engine::Debug::Log("Banner ad recorded an impression."); }
void GX_AdmobController::OnBannerClicked() { engine::Debug::Log("Banner ad recorded a click."); }
void GX_AdmobController::OnBannerOpened() { engine::Debug::Log("Banner ad opening."); }
void GX_AdmobController::OnBannerClosed() { engine::Debug::Log("Banner ad closed."); }
void GX_AdmobController::OnBannerPaid(engine::AdValue value) {
    engine::Debug::Log(PaidText("Banner ad received a paid event.", value));
}

// ---- Interstitial -------------------------------------------------------------------------------

void GX_AdmobController::RequestAndLoadInterstitialAd() {
    engine::Debug::Log("Requesting Interstitial ad.");
    // The handlers come off before Destroy, so events raised by the destruction do not reach this
    // controller. The reset then makes IsInterAdsReady false until the new load succeeds.
    if (_interstitialAd) {
        DetachInterstitialHandlers(*_interstitialAd);
        _interstitialAd->Destroy();
    }
    _interstitialAd.reset();
    engine::CancellationToken token = _disposeCancelSource->Token();
    engine::DirectAdNetwork::Current().LoadInterstitialAd(
        _configData->testInterstitialAds,
        [this, token](std::shared_ptr<engine::DirectFullScreenAd> ad, std::optional<engine::AdError> error) {
            // A result that arrives after cancellation is dropped whole: no ad is stored and no
            // retry is started.
            if (!token.IsCancellationRequested()) OnInterstitialLoadResult(std::move(ad), std::move(error));
        });
}

// Ends in either a stored ad or a planned retry. Three failures in a row raise the counter to 1, 2
// and 3 and wait 2, 4 and 8 seconds; a success sets it back to 0, so a later failure starts at 2
// seconds again.
void GX_AdmobController::OnInterstitialLoadResult(std::shared_ptr<engine::DirectFullScreenAd> ad,
                                                  std::optional<engine::AdError> error) {
    if (error || !ad) {
        if (error) engine::Debug::Log("Admob Interstitial ad failed to load with error: " + error->message);
        else engine::Debug::Log("Admob Interstitial ad failed to load.");
        _retryAttemptInter += 1;
        // Nobody awaits the coroutine: Forget lets it run on by itself while this handler returns,
        // and the next request comes from inside it once the wait is over.
        ReloadInterAfterFail(RetryDelay(_retryAttemptInter)).Forget();
        return;
    }
    engine::Debug::Log("Admob Interstitial ad loaded.");
    _retryAttemptInter = 0;
    _interstitialAd = std::move(ad);
    // The parameter is empty after the move, so the handlers have to be attached through the
    // member.
    AttachInterstitialHandlers(*_interstitialAd);
}

void GX_AdmobController::AttachInterstitialHandlers(engine::DirectFullScreenAd& ad) {
    ad.OnAdFullScreenContentOpened.Add(this, &GX_AdmobController::OnInterstitialOpened);
    ad.OnAdFullScreenContentClosed.Add(this, &GX_AdmobController::OnInterstitialClosed);
    ad.OnAdImpressionRecorded.Add(this, &GX_AdmobController::OnInterstitialImpression);
    ad.OnAdFullScreenContentFailed.Add(this, &GX_AdmobController::OnInterstitialFailedToShow);
    ad.OnAdPaid.Add(this, &GX_AdmobController::OnInterstitialPaid);
}

void GX_AdmobController::DetachInterstitialHandlers(engine::DirectFullScreenAd& ad) {
    ad.OnAdFullScreenContentOpened.Remove(this, &GX_AdmobController::OnInterstitialOpened);
    ad.OnAdFullScreenContentClosed.Remove(this, &GX_AdmobController::OnInterstitialClosed);
    ad.OnAdImpressionRecorded.Remove(this, &GX_AdmobController::OnInterstitialImpression);
    ad.OnAdFullScreenContentFailed.Remove(this, &GX_AdmobController::OnInterstitialFailedToShow);
    ad.OnAdPaid.Remove(this, &GX_AdmobController::OnInterstitialPaid);
}

void GX_AdmobController::OnInterstitialOpened() { engine::Debug::Log("Admob Interstitial ad opening."); }
void GX_AdmobController::OnInterstitialClosed() { engine::Debug::Log("Admob Interstitial ad closed."); }
void GX_AdmobController::OnInterstitialImpression() {
    engine::Debug::Log("Admob Interstitial ad recorded an impression.");
}
void GX_AdmobController::OnInterstitialFailedToShow(engine::AdError error) {
    engine::Debug::Log("Admob Interstitial ad failed to show with error: " + error.message);
}
void GX_AdmobController::OnInterstitialPaid(engine::AdValue value) {
    engine::Debug::Log(PaidText("Admob Interstitial ad received a paid event.", value));
}

// ---- Rewarded -----------------------------------------------------------------------------------

void GX_AdmobController::RequestAndLoadRewardAd() {
    engine::Debug::Log("Requesting Reward ad.");
    // Same order as for the interstitial: unhook, destroy, reset, request. From the reset until a
    // load succeeds, ShowRewardedAd answers through failCallback.
    if (_rewardedAd) {
        DetachRewardHandlers(*_rewardedAd);
        _rewardedAd->Destroy();
    }
    _rewardedAd.reset();
    engine::CancellationToken token = _disposeCancelSource->Token();
    engine::DirectAdNetwork::Current().LoadRewardedAd(
        _configData->testRewardedAds,
        [this, token](std::shared_ptr<engine::DirectFullScreenAd> ad, std::optional<engine::AdError> error) {
            if (!token.IsCancellationRequested()) OnRewardLoadResult(std::move(ad), std::move(error));
        });
}

void GX_AdmobController::OnRewardLoadResult(std::shared_ptr<engine::DirectFullScreenAd> ad,
                                            std::optional<engine::AdError> error) {
    if (error || !ad) {
        if (error) engine::Debug::Log("Admob Reward ad failed to load with error: " + error->message);
        else engine::Debug::Log("Admob Reward ad failed to load.");
        // Rewarded loads have their own counter, so their failures do not lengthen the
        // interstitial's wait. With the counter at 5 this failure makes it 6 and waits 64 seconds.
        _retryAttemptReward += 1;
        ReloadRewardAfterFail(RetryDelay(_retryAttemptReward)).Forget();
        return;
    }
    engine::Debug::Log("Admob Reward ad loaded.");
    _retryAttemptReward = 0;
    _rewardedAd = std::move(ad);
    AttachRewardHandlers(*_rewardedAd);
}

void GX_AdmobController::AttachRewardHandlers(engine::DirectFullScreenAd& ad) {
    ad.OnAdFullScreenContentOpened.Add(this, &GX_AdmobController::OnRewardOpened);
    ad.OnAdFullScreenContentClosed.Add(this, &GX_AdmobController::OnRewardClosed);
    ad.OnAdImpressionRecorded.Add(this, &GX_AdmobController::OnRewardImpression);
    ad.OnAdFullScreenContentFailed.Add(this, &GX_AdmobController::OnRewardFailedToShow);
    ad.OnAdPaid.Add(this, &GX_AdmobController::OnRewardPaid);
}

void GX_AdmobController::DetachRewardHandlers(engine::DirectFullScreenAd& ad) {
    ad.OnAdFullScreenContentOpened.Remove(this, &GX_AdmobController::OnRewardOpened);
    ad.OnAdFullScreenContentClosed.Remove(this, &GX_AdmobController::OnRewardClosed);
    ad.OnAdImpressionRecorded.Remove(this, &GX_AdmobController::OnRewardImpression);
    ad.OnAdFullScreenContentFailed.Remove(this, &GX_AdmobController::OnRewardFailedToShow);
    ad.OnAdPaid.Remove(this, &GX_AdmobController::OnRewardPaid);
}

void GX_AdmobController::OnRewardOpened() { engine::Debug::Log("Admob Reward ad opening."); }
void GX_AdmobController::OnRewardClosed() { engine::Debug::Log("Admob Reward ad closed."); }
void GX_AdmobController::OnRewardImpression() { engine::Debug::Log("Admob Reward ad recorded an impression."); }
void GX_AdmobController::OnRewardFailedToShow(engine::AdError error) {
    engine::Debug::Log("Admob Reward ad failed to show with error: " + error.message);
}
void GX_AdmobController::OnRewardPaid(engine::AdValue value) {
    engine::Debug::Log(PaidText("Admob Reward ad received a paid event.", value));
}

// ---- MREC ---------------------------------------------------------------------------------------

void GX_AdmobController::RequestMrec() {
    // A retry replaces the view: the old one is destroyed so it neither stays on screen nor keeps
    // answering into this controller.
    if (_bannerMrec) {
        DetachMrecHandlers(*_bannerMrec);
        _bannerMrec->Destroy();
    }
    _bannerMrec = engine::DirectAdNetwork::Current().CreateBannerView(
        _configData->mrecID, engine::DirectAdSize::MediumRectangle, engine::DirectAdPosition::Bottom);
    // Only the two load results are observed, since they drive the retry. Both handlers must be in
    // place before LoadAd, and both are removed in DetachMrecHandlers.
    _bannerMrec->OnBannerAdLoaded.Add(this, &GX_AdmobController::OnMrecLoaded);
    _bannerMrec->OnBannerAdLoadFailed.Add(this, &GX_AdmobController::OnMrecLoadedFailed);
    _bannerMrec->LoadAd();
}

void GX_AdmobController::DetachMrecHandlers(engine::DirectBannerView& view) {
    view.OnBannerAdLoaded.Remove(this, &GX_AdmobController::OnMrecLoaded);
    view.OnBannerAdLoadFailed.Remove(this, &GX_AdmobController::OnMrecLoadedFailed);
}

// Like the other network callbacks, the view's results are dropped once the manager is disposed.
void GX_AdmobController::OnMrecLoaded() {
    if (Disposed()) return;
    engine::Debug::Log("Mrec complete");
    _retryAttemptMrec = 0;
    // A freshly loaded view is hidden, so loading alone does not put the rectangle on screen;
    // ShowMrec does that.
    if (_bannerMrec) _bannerMrec->Hide();
}

void GX_AdmobController::OnMrecLoadedFailed(engine::AdError error) {
    if (Disposed()) return;
    _retryAttemptMrec += 1;
    // The failed view stays in _bannerMrec during the wait and RequestMrec replaces it afterwards.
    // As the shortest wait is 2 seconds, the view is not destroyed from within its own failure
    // event.
    ReloadMrecAfterFail(RetryDelay(_retryAttemptMrec)).Forget();
    engine::Debug::Log("Mrec fail  " + std::to_string(error.code) + " " + error.message);
}

void GX_AdmobController::ShowMrec() {
    if (_bannerMrec) _bannerMrec->Show();
}

void GX_AdmobController::HideMrec() {
    if (_bannerMrec) _bannerMrec->Hide();
}

// ---- Reloads ------------------------------------------------------------------------------------

engine::Task<> GX_AdmobController::ReloadInterAfterFail(double delaySecs) {
    // The wait runs in unscaled seconds and is given the dispose token, because the code after it
    // uses this. The request that follows can fail again, which starts the next, longer wait
    // through OnInterstitialLoadResult.
    co_await engine::Delay::UnscaledSeconds(delaySecs, _disposeCancelSource->Token());
    RequestAndLoadInterstitialAd();
}

engine::Task<> GX_AdmobController::ReloadRewardAfterFail(double delaySecs) {
    co_await engine::Delay::UnscaledSeconds(delaySecs, _disposeCancelSource->Token());
    RequestAndLoadRewardAd();
}

engine::Task<> GX_AdmobController::ReloadMrecAfterFail(double delaySecs) {
    // After the wait RequestMrec builds a whole new view; the failed one is not asked to load
    // again.
    co_await engine::Delay::UnscaledSeconds(delaySecs, _disposeCancelSource->Token());
    RequestMrec();
}

engine::Task<> GX_AdmobController::ReloadOpenAppAdAfterFail(double delaySecs) {
    co_await engine::Delay::UnscaledSeconds(delaySecs, _disposeCancelSource->Token());
    LoadOpenAppAd();
}

// ---- Full-screen operations of the contract -----------------------------------------------------

void GX_AdmobController::ShowInterstitial(const std::string&) {
    // The placement is ignored. With no ad held the call ends in silence and starts no load.
    if (IsInterAdsReady()) _interstitialAd->Show();
}

void GX_AdmobController::ShowRewardedAd(std::function<void()> successCallback, std::function<void()> failCallback,
                                        const std::string&) {
    if (!IsRewardAdsReady()) {
        // Runs before the method returns, so the caller must be ready for failCallback during its
        // own call.
        if (failCallback) failCallback();
        return;
    }
    // The lambda owns the success callback and does not capture this, so the reward can be
    // delivered without the controller.
    _rewardedAd->Show([successCallback = std::move(successCallback)] {
        if (successCallback) successCallback();
    });
}
