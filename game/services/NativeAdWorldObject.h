#pragma once
// The native ad view placed in the game world: the ad's images become sprites, its texts go to
// labels, its rating to a star bar. While it stays visible it asks for a fresh ad 4 seconds of
// game time after each load. The engine has no text drawn in world space, so the labels are
// interface texts.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Cancellation.h"
#include "engine/routine/Task.h"
#include "engine/services/AdTypes.h"
#include "engine/services/DirectNativeAd.h"
#include "engine/ui/Text.h"
#include "game/services/NativeStarController.h"

class NativeAdWorldObject final : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> adIcon;
    engine::Ref<engine::SpriteRenderer> adChoice;
    engine::Ref<engine::Text> adHeadline;
    engine::Ref<engine::Text> callToAction;
    engine::Ref<engine::Text> adBodyText;
    engine::Ref<NativeStarController> starController;

    void Init();
    bool IsRequesting() const { return _isRequesting; }
    bool IsRefreshing() const { return _isRefreshing; }
    bool HasAd() const { return _ad != nullptr; }
    int RetryAttempt() const { return _retryAttemptInter; }

    static constexpr double kRefreshSeconds = 4.0;
    static constexpr float kIconScale = 0.55f;
    static constexpr float kAdChoicesScale = 0.13f;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void AdRequest();
    void OnNativeLoaded(std::shared_ptr<engine::DirectNativeAd> nativeAd);
    void OnNativeLoadedFail(engine::AdError error);
    engine::Task<> TurnOffObject(engine::CancellationToken cancellationTokenQuit);
    engine::Task<> ReloadAd();
    engine::Task<> Refresh();
    void RecordImpression(engine::AdValue value);
    void Fill();

    bool _adIsLoaded = false;
    bool _isRequesting = false;
    std::shared_ptr<engine::DirectNativeAd> _ad;
    std::shared_ptr<engine::CancellationTokenSource> quitToken;
    int _retryAttemptInter = 0;
    bool _isRefreshing = false;
    bool _init = false;
};
