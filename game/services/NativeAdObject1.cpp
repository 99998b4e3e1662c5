/*
 * Fills the view's parts once for each ad the base class stores, at the first Update after
 * loading.
 */
#include "game/services/NativeAdObject1.h"

#include "engine/core/Debug.h"
#include "game/services/NativeAdFill.h"

void NativeAdObject1::Update() {
    if (!_adIsLoaded || !_ad) return;
    _adIsLoaded = false;
    if (!FillNativeView(*_ad, {adIcon, adChoice, adHeadline, callToAction, adBodyText, starController}))
        engine::Debug::Log("Native Ads: register fail");
}
