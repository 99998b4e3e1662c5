#pragma once
// The older interface native view: always the configured unit, no blocking, a fixed 3-second
// retry of game time. It requests its first ad when scene data calls Init or when it is disabled
// with no request in flight.
#include "engine/core/Object.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/services/NativeAdRequester.h"
#include "game/services/UIStarController.h"

class NativeAdObject1 final : public NativeAdRequester {
public:
    engine::Ref<engine::RawImage> adIcon;
    engine::Ref<engine::RawImage> adChoice;
    engine::Ref<engine::Text> adHeadline;
    engine::Ref<engine::Text> callToAction;
    engine::Ref<engine::Text> adBodyText;
    engine::Ref<UIStarController> starController;

    void Init() { StartRequesting(); }

    static constexpr double kRetryMilliseconds = 3000;

protected:
    void Update() override;
    double NextRetrySeconds() override { return kRetryMilliseconds / 1000.0; }
};
