#include "game/services/NativeAdWorldObject.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Delay.h"
#include "game/services/GX_AdManager.h"
#include "game/services/NativeAdFill.h"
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
    _init = true;  // before the request: an ad that loads at once enables the view
    StartRequesting();
}

void NativeAdWorldObject::OnAdLoaded() {
    _retryAttemptInter = 0;
    if (GetGameObject().ActiveInHierarchy() && !_isRefreshing) Refresh().Forget();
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

double NativeAdWorldObject::NextRetrySeconds() {
    _retryAttemptInter += 1;
    return std::pow(2.0, std::min(4, _retryAttemptInter));
}

void NativeAdWorldObject::RecordImpression(engine::AdValue value) {
    engine::Debug::Log("Native Record Impression " + NativePaidText(value));
    NativeAdRequester::RecordImpression(value);
}
