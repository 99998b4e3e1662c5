/*
 * Runs one native ad view from its request to the filled parts. Init sends the request and hides
 * the object; the load callback stores the ad, shows the object and sets `_adIsLoaded`, which the
 * next Update uses up by filling the parts. A failed load starts a hide and a delayed reload, both
 * tied to `quitToken`, which Init replaces and OnDestroy cancels. While enabled, the view also
 * listens to the shared block event.
 */
#include "game/services/NativeAdObject.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Delay.h"
#include "game/services/FirebaseManager.h"
#include "game/services/GX_AdManager.h"
#include "game/services/GX_AdmobController.h"
#include "game/services/NativeAdFill.h"
#include "game/services/NativeAdRequests.h"
#include "game/services/NativePaidText.h"

void NativeAdObject::OnEnable() { OnBlockNative->Add(this, &NativeAdObject::OnBlockedNative); }

void NativeAdObject::Start() { Init(); }

void NativeAdObject::Init() {
    _gameObject = engine::Ref<engine::GameObject>(&GetGameObject());
    // Cancels waits begun under an earlier Init before a new source takes over.
    CancelQuitToken();
    quitToken = std::make_shared<engine::CancellationTokenSource>();
    // The colliders are read while the view is still active: read first from the hiding below, the
    // list would stay empty and blocking would never reach them.
    Colls();
    // The request goes out before the hiding: SetActive(false) leads to OnDisable, which would
    // send a request of its own if `_isRequesting` were still false.
    AdRequest();
    GetGameObject().SetActive(_adIsLoaded);
}

void NativeAdObject::CancelQuitToken() {
    if (quitToken) quitToken->Cancel();
    quitToken.reset();
}

void NativeAdObject::AdRequest() {
    // Empty until Init has run, so a view disabled before its Start sends nothing.
    if (_gameObject == nullptr) return;
    GX_AdManager* manager = GX_AdManager::Instance.Get();
    GX_AdmobController* controller = manager ? manager->AdmobController() : nullptr;
    if (!controller) {
        engine::Debug::LogError("Object is destroy");
        return;
    }
    // The answer can come after the view is gone, so the callbacks hold a Ref and test it instead
    // of using a bare `this`.
    engine::Ref<NativeAdObject> self(this);
    auto loaded = [self](std::shared_ptr<engine::DirectNativeAd> ad) {
        if (self != nullptr) self->OnNativeLoaded(std::move(ad));
    };
    auto failed = [self](engine::AdError error) {
        if (self != nullptr) self->OnNativeLoadedFail(std::move(error));
    };
    if (nativeType == NativeType::Runtime) controller->RequestNativeAdRuntime(loaded, failed);
    else controller->RequestNativeAd(loaded, failed);
    _isRequesting = true;
}

void NativeAdObject::OnNativeLoaded(std::shared_ptr<engine::DirectNativeAd> nativeAd) {
    if (_gameObject == nullptr) return;
    _adIsLoaded = true;
    _isRequesting = false;
    // An inactive object gets no Update, so without this the new ad would never be filled in.
    GetGameObject().SetActive(true);
    // The handler comes off the old ad before the pointer changes; afterwards this view could no
    // longer reach that ad, and its late paid events would still arrive here.
    if (_ad) _ad->OnPaidEvent.Remove(this, &NativeAdObject::RecordImpression);
    _ad = std::move(nativeAd);
    if (_ad) _ad->OnPaidEvent.Add(this, &NativeAdObject::RecordImpression);
    else engine::Debug::Log("Native loaded without an ad");
    // A success restarts the series, so the next failure waits 2 seconds again.
    _retryAttemptInter = 0;
    engine::Debug::Log("Native loaded Success: " + (_ad ? _ad->AdSourceName() : std::string()));
}

void NativeAdObject::Update() {
    if (_adIsLoaded && _ad) Fill();
}

void NativeAdObject::Fill() {
    // Cleared before the fill, so each ad is filled once and a failed registration isn't repeated
    // every frame.
    _adIsLoaded = false;
    if (!FillNativeView(*_ad, {adIcon, adChoice, adHeadline, callToAction, adBodyText, starController}))
        engine::Debug::Log("Native Ads: register fail");
}

void NativeAdObject::OnNativeLoadedFail(engine::AdError error) {
    if (_gameObject == nullptr) return;
    _adIsLoaded = false;
    _isRequesting = false;
    if (quitToken) TurnOffObject(quitToken->Token()).Forget();
    engine::Debug::Log("Native loaded fail: " + error.message);
    ReloadAd().Forget();
}

// Moves to the main thread before touching the scene object, then looks at the token, since a
// destroy or a new Init may have come in between. A view that already holds an ad stays visible
// with it.
engine::Task<> NativeAdObject::TurnOffObject(engine::CancellationToken cancellationTokenQuit) {
    co_await engine::SwitchToMainThread{};
    if (cancellationTokenQuit.IsCancellationRequested()) co_return;
    if (!_ad && _gameObject != nullptr) _gameObject->SetActive(false);
}

engine::Task<> NativeAdObject::ReloadAd() {
    _retryAttemptInter += 1;
    if (!quitToken) co_return;
    // The counter was raised first, so the first wait is 2^1 = 2 seconds, not 1. The exponent
    // stops at 4: attempt 7 still waits 16 seconds although the counter goes on rising.
    const double delay = std::pow(2.0, std::min(4, _retryAttemptInter));
    co_await engine::Delay::GameSeconds(delay, quitToken->Token());
    // The view or the ad controller may have gone during the wait, so both are checked again.
    if (_gameObject == nullptr) co_return;
    if (!HasAdController()) {
        engine::Debug::LogError("Reload native error: no ad controller");
        co_return;
    }
    AdRequest();
}

void NativeAdObject::RecordImpression(engine::AdValue value) {
    engine::Debug::Log("Native Record paid " + NativePaidText(value));
    FirebaseManager::SendImpressionSuccessEvent(value);
}

// The two switches run opposite ways: while blocked, `block` catches raycasts and the colliders
// are off.
void NativeAdObject::OnBlockedNative(bool _isBlock) {
    if (block) block->SetRaycastTarget(_isBlock);
    for (auto& collider : Colls())
        if (collider) collider->SetEnabled(!_isBlock);
}

// A flag, not an empty list, marks the read as done, so a view without colliders isn't searched
// again. Colliders added later aren't picked up.
const std::vector<engine::Ref<engine::Collider2D>>& NativeAdObject::Colls() {
    if (!collsRead_) {
        collsRead_ = true;
        for (engine::Collider2D* c : GetGameObject().GetComponentsInChildren<engine::Collider2D>(false))
            colls.emplace_back(c);
    }
    return colls;
}

void NativeAdObject::OnDisable() {
    if (!_isRequesting) AdRequest();
    // Unblocks before leaving the event: once removed, the view would miss the later `false` and
    // come back with its colliders still off.
    OnBlockedNative(false);
    OnBlockNative->Remove(this, &NativeAdObject::OnBlockedNative);
}

void NativeAdObject::OnDestroy() {
    CancelQuitToken();
    // A destroyed view no longer hears its ad's paid events.
    if (_ad) _ad->OnPaidEvent.Remove(this, &NativeAdObject::RecordImpression);
}
