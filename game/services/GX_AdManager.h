#pragma once
// The one object through which the game asks for ads. Lives in the first scene and survives every
// scene load; a later duplicate destroys its own object. It keeps its own game-time clock and
// decides by fixed pacing rules whether a full-screen ad may show when asked; a request it cannot
// serve is dropped in silence.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessState.h"
#include "engine/routine/Cancellation.h"
#include "game/services/AdChoices.h"
#include "game/services/AdController.h"
#include "game/services/AdmobConfigData.h"
#include "game/services/IronsourceConfigData.h"
#include "game/services/MaxConfigData.h"
#include "game/services/ServicesTypes.h"

class FirebaseManager;
class GX_AdmobController;


class GX_AdManager final : public engine::Behaviour {
public:
    static inline engine::StaticRef<GX_AdManager> Instance;

    std::unique_ptr<AdController> _mediationController;

    GX_AdManager();
    ~GX_AdManager() override;

    void Init();
    void ShowInterstitial(const std::string& placement);
    void ShowRewardedAd(std::function<void()> successCallback, std::function<void()> failCallback,
                        const std::string& adPlacement);
    void ShowOAA();
    bool IsOAAReady() const;
    void ShowBanner();
    void HideBanner();
    void ShowMrec();
    void HideMrec();

    GX_AdmobController* AdmobController() const { return _admobController.get(); }
    bool IsInit() const { return _isInit; }
    float Timer() const { return _timer; }

    // Requests that reached the manager, whether or not they passed its tests (tests, run report).
    int showOAARequests = 0;
    int showInterstitialRequests = 0;
    int showRewardedRequests = 0;
    // What the last banner and MREC calls asked for.
    bool bannerShown = false;
    bool mrecShown = false;

    static constexpr float kFullScreenGap = 4.0f;  // seconds between two full-screen requests

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    friend void game::RegisterServicesTypes(engine::TypeRegistry& registry);
    void OnMediationInitComplete();
    bool AdsNotCollide() const;
    bool InterCappingValid() const;
    void AddReportSection();

    std::shared_ptr<MaxConfigData> _maxConfig;
    std::shared_ptr<IronsourceConfigData> _ironsourceConfig;
    std::shared_ptr<AdmobConfigData> _admobConfig;
    engine::Ref<FirebaseManager> _firebaseManager;
    Mediation _mediation = Mediation::MaxSDK;
    InterCappingType _interCappingType = InterCappingType::Custom;
    float _interCappingTime = 30.0f;
    std::shared_ptr<engine::CancellationTokenSource> _disposeCancelSource;
    std::unique_ptr<GX_AdmobController> _admobController;
    float _lastShowNormalAd = 0.0f;
    float _lastShowInterAd = -20.0f;
    float _timer = 5.0f;
    bool _isInit = false;
    bool _isShowBanner = false;
};
