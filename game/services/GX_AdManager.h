#pragma once
// The one object through which the game asks for ads. Lives in the first scene and survives every
// scene load; a later duplicate destroys its own object.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ProcessState.h"
#include "game/services/AdController.h"

class GX_AdManager final : public engine::Behaviour {
public:
    static inline engine::StaticRef<GX_AdManager> Instance;

    std::unique_ptr<AdController> _mediationController;

    void Init();
    // An app-open ad shows only when one is loaded; none is loaded yet, so nothing shows.
    void ShowOAA();
    bool IsOAAReady() const { return false; }

    // No network is connected yet: no full-screen ad is ever loaded, so these show nothing (a
    // rewarded ad calls neither callback, as a network without a loaded ad would), and the banner
    // and MREC calls only record their state.
    void ShowInterstitial(const std::string& placement);
    void ShowRewardedAd(std::function<void()> successCallback, std::function<void()> failCallback,
                        const std::string& adPlacement);
    void ShowBanner();
    void HideBanner();
    void ShowMrec();
    void HideMrec();

    // Requests for an app-open ad that reached the manager (read by tests and the run report).
    int showOAARequests = 0;
    int showInterstitialRequests = 0;
    int showRewardedRequests = 0;
    bool bannerShown = false;
    bool mrecShown = false;

protected:
    void Awake() override;
};
