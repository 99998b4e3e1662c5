#pragma once
// The older interface native view: always the configured unit, no blocking, a fixed 3-second
// retry of game time. It requests its first ad when scene data calls Init or when it is disabled
// with no request in flight.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/routine/Cancellation.h"
#include "engine/routine/Task.h"
#include "engine/services/AdTypes.h"
#include "engine/services/DirectNativeAd.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/services/UIStarController.h"

class NativeAdObject1 final : public engine::Behaviour {
public:
    engine::Ref<engine::RawImage> adIcon;
    engine::Ref<engine::RawImage> adChoice;
    engine::Ref<engine::Text> adHeadline;
    engine::Ref<engine::Text> callToAction;
    engine::Ref<engine::Text> adBodyText;
    engine::Ref<UIStarController> starController;

    void Init();
    bool IsRequesting() const { return _isRequesting; }
    bool HasAd() const { return _ad != nullptr; }

    static constexpr double kRetryMilliseconds = 3000;

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void AdRequest();
    void OnNativeLoaded(std::shared_ptr<engine::DirectNativeAd> nativeAd);
    void OnNativeLoadedFail(engine::AdError error);
    engine::Task<> TurnOffObject(engine::CancellationToken cancellationTokenQuit);
    engine::Task<> ReloadAd();
    void RecordImpression(engine::AdValue value);

    bool _adIsLoaded = false;
    bool _isRequesting = false;
    std::shared_ptr<engine::DirectNativeAd> _ad;
    std::shared_ptr<engine::CancellationTokenSource> quitToken;
};
