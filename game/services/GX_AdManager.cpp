/*
 * Runs the game's ads through one manager that survives scene loads, starts the two network
 * controllers and decides whether a requested ad may appear. Update advances a timer, and
 * full-screen requests are measured against the time of the last one on that timer. Interstitials
 * must also respect their own interval. Requests that pass go to the mediation controller, or to
 * the direct network's controller for app-open ads.
 */
#include "game/services/GX_AdManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunReport.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/services/AdOverlay.h"
#include "game/services/FirebaseManager.h"
#include "game/services/GX_AdmobController.h"
#include "game/services/GX_MaxController.h"

GX_AdManager::GX_AdManager() = default;

// Destroying a std::unique_ptr needs the complete type it points to, which the controller headers
// included here provide.
GX_AdManager::~GX_AdManager() = default;

void GX_AdManager::Awake() {
    // No keep flag: the one manager always survives scene loads.
    if (Instance == nullptr) {
        Instance = this;
        engine::SceneManager::Current().KeepAcrossSceneLoads(GetGameObject());
        Init();
    } else {
        // A later duplicate removes its whole object and never runs Init, so the first manager
        // keeps its controllers and timers.
        engine::Object::Destroy(GetGameObject());
    }
}

void GX_AdManager::OnDestroy() {
    // Ends the controllers' delayed work and network answers still on their way.
    if (_disposeCancelSource) _disposeCancelSource->Cancel();
}

void GX_AdManager::Init() {
    _lastShowNormalAd = 0;
    if (_firebaseManager) _firebaseManager->Initialize();
    else engine::Debug::LogError("GX_AdManager: no analytics manager is set (_firebaseManager); ads run without analytics");
    // Created before the controllers because both receive it; one Cancel then reaches the two of
    // them.
    _disposeCancelSource = std::make_shared<engine::CancellationTokenSource>();
    if (!_maxConfig) {
        engine::Debug::LogError("GX_AdManager: no mediation configuration is set (_maxConfig)");
        // An empty configuration stands in, so the controller is not handed a null pointer.
        _maxConfig = std::make_shared<MaxConfigData>();
    }
    if (!_admobConfig) {
        engine::Debug::LogError("GX_AdManager: no direct network configuration is set (_admobConfig)");
        _admobConfig = std::make_shared<AdmobConfigData>();
    }
    if (_mediation != Mediation::MaxSDK)
        engine::Debug::LogError("GX_AdManager: the chosen mediation has no controller; the MaxSDK controller is used");
    _mediationController = std::make_unique<GX_MaxController>(_maxConfig, _disposeCancelSource, false);
    // Assigned before Init, so a completion reported during that call is not missed.
    _mediationController->onMediationInitComplete = [this] { OnMediationInitComplete(); };
    _mediationController->Init();
    _admobController = std::make_unique<GX_AdmobController>(_admobConfig, _disposeCancelSource);
    _admobController->Init();
    AddReportSection();
}

void GX_AdManager::AddReportSection() {
    // The lambda captures nothing and looks the manager up when it runs, so the section can still
    // be written after the manager is gone, just without the request counts.
    engine::RunReport::AddSection("ads", [] {
        nlohmann::json section;
        engine::AdOverlay& overlay = engine::AdOverlay::Current();
        section["interstitialsShown"] = overlay.ShownCount("interstitial");
        section["rewardedShown"] = overlay.ShownCount("rewarded");
        section["appOpenShown"] = overlay.ShownCount("appOpen");
        section["fullScreenAdOnScreen"] = overlay.FullScreenVisible();
        section["bannerVisible"] = overlay.StripVisible(engine::AdStripKind::Banner);
        section["mrecVisible"] = overlay.StripVisible(engine::AdStripKind::Mrec);
        if (GX_AdManager* manager = Instance.Get()) {
            section["bannerRequested"] = manager->_isShowBanner;
            section["interstitialRequests"] = manager->showInterstitialRequests;
            section["rewardedRequests"] = manager->showRewardedRequests;
            section["appOpenRequests"] = manager->showOAARequests;
        }
        return section;
    });
}

void GX_AdManager::OnMediationInitComplete() { _isInit = true; }

void GX_AdManager::Update() {
    // Game time: stands still at time scale 0, and while the application is in the background.
    if (engine::Engine::Current().ApplicationPaused()) return;
    _timer += engine::Time::DeltaTime();
}

// Callers must have checked _mediationController first, as it is dereferenced here. The gap is
// shared by interstitial, rewarded and app-open ads, since each of them updates _lastShowNormalAd.
bool GX_AdManager::AdsNotCollide() const {
    return _timer - _lastShowNormalAd >= kFullScreenGap && !_mediationController->IsShowingNormalAd();
}

// The remote interval applies only when that type is chosen and the analytics manager is ready;
// otherwise the manager's own value does. With an interval of 15 and the last interstitial at 100,
// a request at 114 is refused and one at 115 passes.
bool GX_AdManager::InterCappingValid() const {
    float interval = _interCappingTime;
    if (_interCappingType == InterCappingType::Firebase && FirebaseManager::isInitialized && FirebaseManager::Instance)
        interval = FirebaseManager::Instance->GetInterCappingTime();
    return _timer - _lastShowInterAd >= interval;
}

void GX_AdManager::ShowInterstitial(const std::string& placement) {
    // Counted ahead of the checks, so the report shows requests made, including the refused ones.
    ++showInterstitialRequests;
    if (!_mediationController || !AdsNotCollide()) return;
    if (!InterCappingValid()) return;
    if (!_mediationController->IsInterAdsReady()) return;
    _lastShowNormalAd = _timer;
    _lastShowInterAd = _timer;
    _mediationController->ShowInterstitial(placement);
}

void GX_AdManager::ShowRewardedAd(std::function<void()> successCallback, std::function<void()> failCallback,
                                  const std::string& adPlacement) {
    ++showRewardedRequests;
    if (!_mediationController || !AdsNotCollide()) return;
    if (!_mediationController->IsRewardAdsReady()) return;
    // Only the shared gap restarts here. A rewarded ad does not touch _lastShowInterAd, so it does
    // not lengthen the interstitial interval.
    _lastShowNormalAd = _timer;
    _mediationController->ShowRewardedAd(std::move(successCallback), std::move(failCallback), adPlacement);
}

void GX_AdManager::ShowOAA() {
    ++showOAARequests;
    if (!_mediationController || !AdsNotCollide()) return;
    if (!_admobController || !_admobController->IsOAAvailable()) return;
    _lastShowNormalAd = _timer;
    _admobController->ShowOAA();
}

bool GX_AdManager::IsOAAReady() const { return _admobController && _admobController->IsOAAvailable(); }

void GX_AdManager::ShowBanner() {
    bannerShown = true;
    // Repeated calls stop here until HideBanner clears the flag. Without a controller the flag
    // stays false, so a later call can still show the banner.
    if (_isShowBanner || !_mediationController) return;
    _isShowBanner = true;
    _mediationController->ShowBanner();
}

void GX_AdManager::HideBanner() {
    bannerShown = false;
    _isShowBanner = false;
    if (_mediationController) _mediationController->HideBanner();
}

void GX_AdManager::ShowMrec() {
    mrecShown = true;
    // The AdController interface has no mrec methods, hence the cast. It also yields null when no
    // controller exists yet, which leads to the same error line.
    if (auto* max = dynamic_cast<GX_MaxController*>(_mediationController.get())) max->ShowMrec();
    else engine::Debug::LogError("GX_AdManager: ShowMrec needs the MaxSDK mediation controller");
}

void GX_AdManager::HideMrec() {
    // The wish is recorded even when no suitable controller can carry it out.
    mrecShown = false;
    if (auto* max = dynamic_cast<GX_MaxController*>(_mediationController.get())) max->HideMrec();
    else engine::Debug::LogError("GX_AdManager: HideMrec needs the MaxSDK mediation controller");
}
