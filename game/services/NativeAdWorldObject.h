#pragma once
// The native ad view placed in the game world: the ad's images become sprites, its texts go to
// labels, its rating to a star bar. While it stays visible it asks for a fresh ad 4 seconds of
// game time after each load. The engine has no text drawn in world space, so the labels are
// interface texts.
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Task.h"
#include "engine/services/AdTypes.h"
#include "engine/ui/Text.h"
#include "game/services/NativeAdRequester.h"
#include "game/services/NativeStarController.h"

class NativeAdWorldObject final : public NativeAdRequester {
public:
    engine::Ref<engine::SpriteRenderer> adIcon;
    engine::Ref<engine::SpriteRenderer> adChoice;
    engine::Ref<engine::Text> adHeadline;
    engine::Ref<engine::Text> callToAction;
    engine::Ref<engine::Text> adBodyText;
    engine::Ref<NativeStarController> starController;

    void Init();
    bool IsRefreshing() const { return _isRefreshing; }
    int RetryAttempt() const { return _retryAttemptInter; }

    static constexpr double kRefreshSeconds = 4.0;
    static constexpr float kIconScale = 0.55f;
    static constexpr float kAdChoicesScale = 0.13f;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnAdLoaded() override;
    double NextRetrySeconds() override;
    void RecordImpression(engine::AdValue value) override;

private:
    engine::Task<> Refresh();
    void Fill();

    int _retryAttemptInter = 0;
    bool _isRefreshing = false;
    bool _init = false;
};
