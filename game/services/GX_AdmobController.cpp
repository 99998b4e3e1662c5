#include "game/services/GX_AdmobController.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/services/DirectNativeAdLoader.h"
#include "game/services/AppsflyerManager.h"
#include "game/services/FirebaseManager.h"

GX_AdmobController::GX_AdmobController(std::shared_ptr<AdmobConfigData> configData,
                                       std::shared_ptr<engine::CancellationTokenSource> cancellation)
    : _configData(std::move(configData)), _disposeCancelSource(std::move(cancellation)) {
    if (!_configData) _configData = std::make_shared<AdmobConfigData>();
    if (!_disposeCancelSource) _disposeCancelSource = std::make_shared<engine::CancellationTokenSource>();
}

GX_AdmobController::~GX_AdmobController() { DetachHandlers(); }

void GX_AdmobController::Init() {
    // The network's callbacks outlive nothing: each checks the manager's cancellation first.
    engine::CancellationToken token = _disposeCancelSource->Token();
    engine::DirectAdNetwork::Current().Initialize([this, token](engine::DirectInitializationState status) {
        if (!token.IsCancellationRequested()) HandleInitCompleteAction(status);
    });
}

void GX_AdmobController::HandleInitCompleteAction(engine::DirectInitializationState) {
    // May run on a thread of the network: only log and hand the rest to the main thread.
    engine::Debug::Log("Initialization complete.");
    engine::CancellationToken token = _disposeCancelSource->Token();
    engine::DirectAdNetwork::Current().RunOnMainThread([this, token] {
        if (token.IsCancellationRequested()) return;
        LoadOpenAppAd();
        engine::Debug::Log("Google Mobile Ads Init Complete");
    });
}

void GX_AdmobController::LoadOpenAppAd() {
    engine::Debug::Log("Load AOA Ads");
    engine::CancellationToken token = _disposeCancelSource->Token();
    engine::DirectAdNetwork::Current().LoadAppOpenAd(
        _configData->openAppAdID,
        [this, token](std::shared_ptr<engine::DirectAppOpenAd> ad, std::optional<engine::AdError> error) {
            if (token.IsCancellationRequested()) return;
            if (error || !ad) {
                engine::Debug::Log("Failed to load the ad. (reason: " + (error ? error->message : std::string()) + ")");
                return;
            }
            engine::Debug::Log("AppOpenAd loaded. Please background the app and return.");
            _openAppAd = std::move(ad);
        });
}

void GX_AdmobController::ShowOAA() {
    if (!_openAppAd) return;
    _openAppAd->OnAdFullScreenContentClosed.Add(this, &GX_AdmobController::HandleAdDidDismissFullScreenContent);
    _openAppAd->OnAdFullScreenContentFailed.Add(this, &GX_AdmobController::HandleAdFailedToPresentFullScreenContent);
    _openAppAd->OnAdFullScreenContentOpened.Add(this, &GX_AdmobController::HandleAdDidPresentFullScreenContent);
    _openAppAd->OnAdImpressionRecorded.Add(this, &GX_AdmobController::HandleAdDidRecordImpression);
    _openAppAd->OnAdPaid.Add(this, &GX_AdmobController::HandlePaidEvent);
    handlersAttached_ = true;
    _openAppAd->Show();
}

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

void GX_AdmobController::HandlePaidEvent(engine::AdValue value) {
    engine::Debug::Log("Received paid event. (currency: " + value.currencyCode +
                       ", value: " + std::to_string(value.valueMicros));
    FirebaseManager::OnAOAPaidEvent(value);
}

void GX_AdmobController::HandleAdDidDismissFullScreenContent() {
    engine::Debug::Log("Closed app open ad");
    DetachHandlers();
    _openAppAd.reset();
    LoadOpenAppAd();
}

void GX_AdmobController::HandleAdFailedToPresentFullScreenContent(engine::AdError error) {
    engine::Debug::Log("Failed to present the ad (reason: " + error.message + ")");
    DetachHandlers();
    _openAppAd.reset();
    LoadOpenAppAd();
}

void GX_AdmobController::RequestNativeAd(NativeLoaded loadHandler, NativeFailed loadFail) {
    StartNativeLoader(_configData->nativeAds, std::move(loadHandler), std::move(loadFail));
}

void GX_AdmobController::RequestNativeAdRuntime(NativeLoaded loadHandler, NativeFailed loadFail) {
    StartNativeLoader(_configData->nativeRuntimeAds, std::move(loadHandler), std::move(loadFail));
}

void GX_AdmobController::StartNativeLoader(const std::string& adUnitId, NativeLoaded loadHandler, NativeFailed loadFail) {
    auto loader = engine::DirectAdNetwork::Current().CreateNativeAdLoader(adUnitId);
    if (loadHandler) loader->OnNativeAdLoaded.Add(std::move(loadHandler));
    if (loadFail) loader->OnAdFailedToLoad.Add(std::move(loadFail));
    loader->OnNativeAdImpression.Add(std::function<void()>([] { engine::Debug::Log("Native Impression"); }));
    loader->OnNativeAdClicked.Add(std::function<void()>([] { engine::Debug::Log("Native Click"); }));
    loader->LoadAd();
    engine::Debug::Log("Reqest Native Ads");
}

void GX_AdmobController::ShowInterstitial(const std::string&) {}

void GX_AdmobController::ShowRewardedAd(std::function<void()>, std::function<void()>, const std::string&) {}
