#pragma once
// What the direct network's fixed-unit native views share: the request, its answer heard only while
// the view lives, hiding the view after a failure while it holds no ad, a retry after the delay the
// view chooses, the ad's paid events forwarded to analytics, and a new request whenever the view is
// disabled with none in flight.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/routine/Cancellation.h"
#include "engine/routine/Task.h"
#include "engine/services/AdTypes.h"
#include "engine/services/DirectNativeAd.h"

class NativeAdRequester : public engine::Behaviour {
public:
    bool IsRequesting() const { return _isRequesting; }
    bool HasAd() const { return _ad != nullptr; }

protected:
    void OnDisable() override;
    void OnDestroy() override;

    // Drops any earlier retry, makes the first request and hides the view until an ad loads.
    void StartRequesting();
    void AdRequest();
    // Runs once a loaded ad is held, before its load is logged.
    virtual void OnAdLoaded() {}
    // Game seconds to wait before retrying; asked once for each failed load.
    virtual double NextRetrySeconds() = 0;
    virtual void RecordImpression(engine::AdValue value);

    bool _adIsLoaded = false;  // an ad arrived that the view has not filled in yet
    bool _isRequesting = false;
    std::shared_ptr<engine::DirectNativeAd> _ad;

private:
    void OnNativeLoaded(std::shared_ptr<engine::DirectNativeAd> nativeAd);
    void OnNativeLoadedFail(engine::AdError error);
    engine::Task<> TurnOffObject(engine::CancellationToken cancellationTokenQuit);
    engine::Task<> ReloadAd();

    std::shared_ptr<engine::CancellationTokenSource> quitToken;
};
