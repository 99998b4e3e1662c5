#pragma once
// One full-screen format of the local mediation network (interstitial, rewarded or app-open): per
// ad unit a load with the configured delay and failures, readiness, and a show on the ad overlay.
// Every event arrives on the main thread through the main-thread queue, never inside the call
// that caused it.
#include <map>
#include <optional>
#include <string>

#include "engine/core/Multicast.h"
#include "engine/services/AdNetworkSettings.h"
#include "engine/services/AdTypes.h"

namespace engine {

class DelayedPosts;

class MediationFullScreenAds {
public:
    MediationFullScreenAds(std::string format, std::string kind, const MediationSettings& network,
                           const AdFormatSettings& settings, DelayedPosts& posts);

    Multicast<std::string, AdInfo> OnAdLoadedEvent;
    Multicast<std::string, AdError> OnAdLoadFailedEvent;
    Multicast<std::string, AdInfo> OnAdDisplayedEvent;
    Multicast<std::string, AdInfo> OnAdClickedEvent;
    Multicast<std::string, AdInfo> OnAdHiddenEvent;
    Multicast<std::string, AdError, AdInfo> OnAdDisplayFailedEvent;
    Multicast<std::string, AdInfo> OnAdRevenuePaidEvent;
    // Rewarded only: the ad ran long enough; always before its hidden event.
    Multicast<std::string, std::string, int, AdInfo> OnAdReceivedRewardEvent;

    void Load(const std::string& adUnitId);
    bool IsReady(const std::string& adUnitId) const;
    void Show(const std::string& adUnitId);

    int LoadRequests() const { return loadAttempts_; }

private:
    struct Unit {
        std::optional<AdInfo> loaded;
        bool loading = false;
    };
    AdInfo InfoFor(const std::string& adUnitId) const;
    void FailDisplay(const std::string& adUnitId, const AdInfo& info, const std::string& why);

    std::string format_, kind_;
    const MediationSettings& network_;
    const AdFormatSettings& settings_;
    DelayedPosts& posts_;
    std::map<std::string, Unit> units_;
    int loadAttempts_ = 0, showAttempts_ = 0;
};

}  // namespace engine
