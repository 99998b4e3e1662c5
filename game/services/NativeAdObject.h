#pragma once
// The interface native ad view of the screens. It asks the direct network's controller for an ad,
// stays hidden until one arrives, fills its parts at the next frame, forwards the ad's paid events
// to analytics and retries a failed load after 2, 4, 8, 16, 16, ... seconds of game time. Screens
// that cover it raise `OnBlockNative` (true blocks, false unblocks every enabled view).
#include <memory>
#include <vector>

#include "game/services/ServicesTypes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Multicast.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessState.h"
#include "engine/physics/Collider2D.h"
#include "engine/routine/Cancellation.h"
#include "engine/routine/Task.h"
#include "engine/services/AdTypes.h"
#include "engine/services/DirectNativeAd.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/services/NativeType.h"
#include "game/services/UIStarController.h"

class NativeAdObject : public engine::Behaviour {
public:
    static inline engine::ProcessLocal<engine::Multicast<bool>> OnBlockNative;

    engine::Ref<engine::RawImage> adIcon;
    engine::Ref<engine::RawImage> adChoice;
    engine::Ref<engine::Text> adHeadline;
    engine::Ref<engine::Text> callToAction;
    engine::Ref<engine::Text> adBodyText;
    engine::Ref<UIStarController> starController;

    void Init();
    // The colliders under the view that were active at the first read.
    const std::vector<engine::Ref<engine::Collider2D>>& Colls();

    bool IsRequesting() const { return _isRequesting; }
    bool HasAd() const { return _ad != nullptr; }
    int RetryAttempt() const { return _retryAttemptInter; }
    const std::shared_ptr<engine::DirectNativeAd>& Ad() const { return _ad; }

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend void game::RegisterServicesTypes(engine::TypeRegistry& registry);
    void AdRequest();
    void OnBlockedNative(bool _isBlock);
    void OnNativeLoaded(std::shared_ptr<engine::DirectNativeAd> nativeAd);
    void OnNativeLoadedFail(engine::AdError error);
    engine::Task<> TurnOffObject(engine::CancellationToken cancellationTokenQuit);
    engine::Task<> ReloadAd();
    void RecordImpression(engine::AdValue value);
    void Fill();
    void CancelQuitToken();

    NativeType nativeType = NativeType::Ui;
    bool _adIsLoaded = false;
    bool _isRequesting = false;
    std::shared_ptr<engine::DirectNativeAd> _ad;
    std::shared_ptr<engine::CancellationTokenSource> quitToken;
    engine::Ref<engine::Image> block;
    int _retryAttemptInter = 0;
    engine::Ref<engine::GameObject> _gameObject;
    std::vector<engine::Ref<engine::Collider2D>> colls;
    bool collsRead_ = false;
};
