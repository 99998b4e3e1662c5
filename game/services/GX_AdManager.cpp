#include "game/services/GX_AdManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/services/GX_MaxController.h"

void GX_AdManager::Awake() {
    // No keep flag: the one manager always survives scene loads.
    if (Instance == nullptr) {
        Instance = this;
        engine::SceneManager::Current().KeepAcrossSceneLoads(GetGameObject());
        Init();
    } else {
        engine::Object::Destroy(GetGameObject());
    }
}

void GX_AdManager::Init() {
    _mediationController = std::make_unique<GX_MaxController>();
    _mediationController->Init();
}

void GX_AdManager::ShowOAA() { ++showOAARequests; }

void GX_AdManager::ShowInterstitial(const std::string&) { ++showInterstitialRequests; }

void GX_AdManager::ShowRewardedAd(std::function<void()>, std::function<void()>, const std::string&) {
    ++showRewardedRequests;
}

void GX_AdManager::ShowBanner() { bannerShown = true; }
void GX_AdManager::HideBanner() { bannerShown = false; }
void GX_AdManager::ShowMrec() { mrecShown = true; }
void GX_AdManager::HideMrec() { mrecShown = false; }
