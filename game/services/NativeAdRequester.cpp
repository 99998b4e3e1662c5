/*
 * The request loop for native views that fill themselves: it asks for an ad, shows the object when
 * one arrives, and after a failure waits and asks again. A derived class sets the wait through
 * NextRetrySeconds and uses up `_adIsLoaded` when it fills its parts. StartRequesting creates the
 * token that the hide and the retry depend on.
 */
#include "game/services/NativeAdRequester.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Delay.h"
#include "game/services/FirebaseManager.h"
#include "game/services/GX_AdManager.h"
#include "game/services/GX_AdmobController.h"
#include "game/services/NativeAdRequests.h"

void NativeAdRequester::StartRequesting() {
    if (quitToken) quitToken->Cancel();
    quitToken = std::make_shared<engine::CancellationTokenSource>();
    // Sent before the object is hidden, so that OnDisable finds `_isRequesting` set and doesn't
    // ask a second time.
    AdRequest();
    GetGameObject().SetActive(_adIsLoaded);
}

void NativeAdRequester::AdRequest() {
    GX_AdManager* manager = GX_AdManager::Instance.Get();
    GX_AdmobController* controller = manager ? manager->AdmobController() : nullptr;
    if (!controller) {
        engine::Debug::LogError("Object is destroy");
        return;
    }
    engine::Ref<NativeAdRequester> self(this);
    controller->RequestNativeAd(
        [self](std::shared_ptr<engine::DirectNativeAd> ad) {
            if (self != nullptr) self->OnNativeLoaded(std::move(ad));
        },
        [self](engine::AdError error) {
            if (self != nullptr) self->OnNativeLoadedFail(std::move(error));
        });
    _isRequesting = true;
}

void NativeAdRequester::OnNativeLoaded(std::shared_ptr<engine::DirectNativeAd> nativeAd) {
    _adIsLoaded = true;
    _isRequesting = false;
    GetGameObject().SetActive(true);
    // Detaches from the old ad while it can still be reached, so its paid events stop coming here.
    if (_ad) _ad->OnPaidEvent.Remove(this, &NativeAdRequester::RecordImpression);
    _ad = std::move(nativeAd);
    if (_ad) _ad->OnPaidEvent.Add(this, &NativeAdRequester::RecordImpression);
    OnAdLoaded();
    engine::Debug::Log("Native loaded Success: " + (_ad ? _ad->AdSourceName() : std::string()));
}

void NativeAdRequester::OnNativeLoadedFail(engine::AdError error) {
    _adIsLoaded = false;
    _isRequesting = false;
    if (quitToken) TurnOffObject(quitToken->Token()).Forget();
    engine::Debug::Log("Native loaded fail: " + error.message);
    ReloadAd().Forget();
}

engine::Task<> NativeAdRequester::TurnOffObject(engine::CancellationToken cancellationTokenQuit) {
    co_await engine::SwitchToMainThread{};
    if (cancellationTokenQuit.IsCancellationRequested()) co_return;
    // An earlier ad stays on screen when only its replacement failed.
    if (!_ad) GetGameObject().SetActive(false);
}

engine::Task<> NativeAdRequester::ReloadAd() {
    // Asked for before the token check, so an override that counts attempts advances even when no
    // wait follows.
    const double delay = NextRetrySeconds();
    // Without StartRequesting there is no token, so a failed request that came from OnDisable
    // alone isn't retried.
    if (!quitToken) co_return;
    co_await engine::Delay::GameSeconds(delay, quitToken->Token());
    if (!HasAdController()) {
        engine::Debug::LogError("Reload native error: no ad controller");
        co_return;
    }
    AdRequest();
}

void NativeAdRequester::RecordImpression(engine::AdValue value) { FirebaseManager::SendImpressionSuccessEvent(value); }

void NativeAdRequester::OnDisable() {
    if (!_isRequesting) AdRequest();
}

void NativeAdRequester::OnDestroy() {
    // Stops a pending hide or reload from acting on the destroyed view.
    if (quitToken) quitToken->Cancel();
    quitToken.reset();
    if (_ad) _ad->OnPaidEvent.Remove(this, &NativeAdRequester::RecordImpression);
}
