#include "game/services/NativeAdWorldObject.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Delay.h"
#include "game/services/FirebaseManager.h"
#include "game/services/GX_AdManager.h"
#include "game/services/GX_AdmobController.h"
#include "game/services/NativeAdFill.h"
#include "game/services/NativeAdRequests.h"
#include "game/services/NativePaidText.h"

namespace {

void ShowTexture(engine::SpriteRenderer* renderer, const std::shared_ptr<engine::Texture2D>& texture, float scale) {
    if (!renderer || !texture) return;  // without a texture the previous sprite and scale stay
    const float width = static_cast<float>(texture->Width());
    renderer->SetSprite(engine::Sprite::Create(
        texture, engine::Rect{0, 0, width, static_cast<float>(texture->Height())}, {0.5f, 0.5f}, width));
    renderer->GetGameObject().GetTransform().SetLocalScale({scale, scale, scale});
}

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

}  // namespace

void NativeAdWorldObject::OnEnable() {
    if (!_isRequesting && _init && !_isRefreshing) Refresh().Forget();
}

void NativeAdWorldObject::Start() { Init(); }

void NativeAdWorldObject::Init() {
    if (quitToken) quitToken->Cancel();
    quitToken = std::make_shared<engine::CancellationTokenSource>();
    _init = true;
    AdRequest();
    GetGameObject().SetActive(_adIsLoaded);
}

void NativeAdWorldObject::AdRequest() {
    GX_AdManager* manager = GX_AdManager::Instance.Get();
    GX_AdmobController* controller = manager ? manager->AdmobController() : nullptr;
    if (!controller) {
        engine::Debug::LogError("Object is destroy");
        return;
    }
    engine::Ref<NativeAdWorldObject> self(this);
    controller->RequestNativeAd(
        [self](std::shared_ptr<engine::DirectNativeAd> ad) {
            if (self != nullptr) self->OnNativeLoaded(std::move(ad));
        },
        [self](engine::AdError error) {
            if (self != nullptr) self->OnNativeLoadedFail(std::move(error));
        });
    _isRequesting = true;
}

void NativeAdWorldObject::OnNativeLoaded(std::shared_ptr<engine::DirectNativeAd> nativeAd) {
    _adIsLoaded = true;
    _isRequesting = false;
    GetGameObject().SetActive(true);
    if (_ad) _ad->OnPaidEvent.Remove(this, &NativeAdWorldObject::RecordImpression);
    _ad = std::move(nativeAd);
    if (_ad) _ad->OnPaidEvent.Add(this, &NativeAdWorldObject::RecordImpression);
    _retryAttemptInter = 0;
    if (GetGameObject().ActiveInHierarchy() && !_isRefreshing) Refresh().Forget();
    engine::Debug::Log("Native loaded Success: " + (_ad ? _ad->AdSourceName() : std::string()));
}

engine::Task<> NativeAdWorldObject::Refresh() {
    _isRefreshing = true;
    co_await engine::Delay::GameSeconds(kRefreshSeconds, engine::CancellationTokenOnDestroy(GetGameObject()));
    GX_AdManager* manager = GX_AdManager::Instance.Get();
    if (!manager || !manager->AdmobController()) {
        // Stays marked as refreshing: no further refresh starts.
        engine::Debug::LogError("Reload native error: no ad controller");
        co_return;
    }
    AdRequest();
    _isRefreshing = false;
}

void NativeAdWorldObject::Update() {
    if (_adIsLoaded && _ad) Fill();
}

void NativeAdWorldObject::Fill() {
    _adIsLoaded = false;
    ShowTexture(adIcon.Get(), _ad->GetIconTexture(), kIconScale);
    ShowTexture(adChoice.Get(), _ad->GetAdChoicesLogoTexture(), kAdChoicesScale);
    if (adHeadline) adHeadline->SetText(_ad->GetHeadlineText());
    if (callToAction) callToAction->SetText(_ad->GetCallToActionText());
    if (adBodyText) adBodyText->SetText(_ad->GetBodyText());
    if (starController) starController->ApplyRating(_ad->GetStarRating());
    const bool icon = _ad->RegisterIconImageGameObject(NativePartObject(adIcon.Get()));
    const bool choice = _ad->RegisterAdChoicesLogoGameObject(NativePartObject(adChoice.Get()));
    const bool headline = _ad->RegisterHeadlineTextGameObject(NativePartObject(adHeadline.Get()));
    const bool body = _ad->RegisterBodyTextGameObject(NativePartObject(adBodyText.Get()));
    const bool action = _ad->RegisterCallToActionGameObject(NativePartObject(callToAction.Get()));
    if (!(icon && choice && headline && body && action)) engine::Debug::Log("Native Ads: register fail");
    engine::Debug::Log(std::string("Native Reg: ") + TrueFalse(icon) + " " + TrueFalse(choice) + " " +
                       TrueFalse(headline) + " " + TrueFalse(body) + " " + TrueFalse(action));
}

void NativeAdWorldObject::OnNativeLoadedFail(engine::AdError error) {
    _adIsLoaded = false;
    _isRequesting = false;
    if (quitToken) TurnOffObject(quitToken->Token()).Forget();
    engine::Debug::Log("Native loaded fail: " + error.message);
    ReloadAd().Forget();
}

engine::Task<> NativeAdWorldObject::TurnOffObject(engine::CancellationToken cancellationTokenQuit) {
    co_await engine::SwitchToMainThread{};
    if (cancellationTokenQuit.IsCancellationRequested()) co_return;
    if (!_ad) GetGameObject().SetActive(false);
}

engine::Task<> NativeAdWorldObject::ReloadAd() {
    _retryAttemptInter += 1;
    if (!quitToken) co_return;
    co_await engine::Delay::GameSeconds(std::pow(2.0, std::min(4, _retryAttemptInter)), quitToken->Token());
    if (!HasAdController()) {
        engine::Debug::LogError("Reload native error: no ad controller");
        co_return;
    }
    AdRequest();
}

void NativeAdWorldObject::RecordImpression(engine::AdValue value) {
    engine::Debug::Log("Native Record Impression " + NativePaidText(value));
    FirebaseManager::SendImpressionSuccessEvent(value);
}

void NativeAdWorldObject::OnDisable() {
    if (!_isRequesting) AdRequest();
}

void NativeAdWorldObject::OnDestroy() {
    if (quitToken) quitToken->Cancel();
    quitToken.reset();
    if (_ad) _ad->OnPaidEvent.Remove(this, &NativeAdWorldObject::RecordImpression);
}
