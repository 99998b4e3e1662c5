#include "game/services/NativeAdObject1.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Delay.h"
#include "game/services/FirebaseManager.h"
#include "game/services/GX_AdManager.h"
#include "game/services/GX_AdmobController.h"
#include "game/services/NativeAdFill.h"
#include "game/services/NativeAdRequests.h"

void NativeAdObject1::Init() {
    if (quitToken) quitToken->Cancel();
    quitToken = std::make_shared<engine::CancellationTokenSource>();
    AdRequest();
    GetGameObject().SetActive(_adIsLoaded);
}

void NativeAdObject1::AdRequest() {
    GX_AdManager* manager = GX_AdManager::Instance.Get();
    GX_AdmobController* controller = manager ? manager->AdmobController() : nullptr;
    if (!controller) {
        engine::Debug::LogError("Object is destroy");
        return;
    }
    engine::Ref<NativeAdObject1> self(this);
    controller->RequestNativeAd(
        [self](std::shared_ptr<engine::DirectNativeAd> ad) {
            if (self != nullptr) self->OnNativeLoaded(std::move(ad));
        },
        [self](engine::AdError error) {
            if (self != nullptr) self->OnNativeLoadedFail(std::move(error));
        });
    _isRequesting = true;
}

void NativeAdObject1::OnNativeLoaded(std::shared_ptr<engine::DirectNativeAd> nativeAd) {
    _adIsLoaded = true;
    _isRequesting = false;
    GetGameObject().SetActive(true);
    if (_ad) _ad->OnPaidEvent.Remove(this, &NativeAdObject1::RecordImpression);
    _ad = std::move(nativeAd);
    if (_ad) _ad->OnPaidEvent.Add(this, &NativeAdObject1::RecordImpression);
    engine::Debug::Log("Native loaded Success: " + (_ad ? _ad->AdSourceName() : std::string()));
}

void NativeAdObject1::Update() {
    if (!_adIsLoaded || !_ad) return;
    _adIsLoaded = false;
    if (!FillNativeView(*_ad, {adIcon, adChoice, adHeadline, callToAction, adBodyText, starController}))
        engine::Debug::Log("Native Ads: register fail");
}

void NativeAdObject1::OnNativeLoadedFail(engine::AdError error) {
    _adIsLoaded = false;
    _isRequesting = false;
    if (quitToken) TurnOffObject(quitToken->Token()).Forget();
    engine::Debug::Log("Native loaded fail: " + error.message);
    ReloadAd().Forget();
}

engine::Task<> NativeAdObject1::TurnOffObject(engine::CancellationToken cancellationTokenQuit) {
    co_await engine::SwitchToMainThread{};
    if (cancellationTokenQuit.IsCancellationRequested()) co_return;
    if (!_ad) GetGameObject().SetActive(false);
}

engine::Task<> NativeAdObject1::ReloadAd() {
    if (!quitToken) co_return;
    co_await engine::Delay::GameSeconds(kRetryMilliseconds / 1000.0, quitToken->Token());
    if (!HasAdController()) {
        engine::Debug::LogError("Reload native error: no ad controller");
        co_return;
    }
    AdRequest();
}

void NativeAdObject1::RecordImpression(engine::AdValue value) { FirebaseManager::SendImpressionSuccessEvent(value); }

void NativeAdObject1::OnDisable() {
    if (!_isRequesting) AdRequest();
}

void NativeAdObject1::OnDestroy() {
    if (quitToken) quitToken->Cancel();
    quitToken.reset();
    if (_ad) _ad->OnPaidEvent.Remove(this, &NativeAdObject1::RecordImpression);
}
