#pragma once
// Fills an interface native view's parts from its ad and registers them with it, in the order
// icon, AdChoices logo, headline, body, call to action. False when any registration failed.
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/services/DirectNativeAd.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/services/UIStarController.h"

struct NativeViewParts {
    engine::Ref<engine::RawImage> adIcon, adChoice;
    engine::Ref<engine::Text> adHeadline, callToAction, adBodyText;
    engine::Ref<UIStarController> starController;
};

inline engine::GameObject* NativePartObject(const engine::Component* c) { return c ? &c->GetGameObject() : nullptr; }

inline bool FillNativeView(engine::DirectNativeAd& ad, const NativeViewParts& p) {
    if (p.adIcon) p.adIcon->SetTexture(ad.GetIconTexture());
    if (p.adHeadline) p.adHeadline->SetText(ad.GetHeadlineText());
    if (p.callToAction) p.callToAction->SetText(ad.GetCallToActionText());
    if (p.adChoice) p.adChoice->SetTexture(ad.GetAdChoicesLogoTexture());
    if (p.adBodyText) p.adBodyText->SetText(ad.GetBodyText());
    // A rating that is not a number shows as no rating.
    const double rating = ad.GetStarRating();
    if (p.starController) p.starController->ApplyRating(std::isfinite(rating) ? rating : 0.0);
    bool ok = ad.RegisterIconImageGameObject(NativePartObject(p.adIcon.Get()));
    ok = ad.RegisterAdChoicesLogoGameObject(NativePartObject(p.adChoice.Get())) && ok;
    ok = ad.RegisterHeadlineTextGameObject(NativePartObject(p.adHeadline.Get())) && ok;
    ok = ad.RegisterBodyTextGameObject(NativePartObject(p.adBodyText.Get())) && ok;
    ok = ad.RegisterCallToActionGameObject(NativePartObject(p.callToAction.Get())) && ok;
    return ok;
}
