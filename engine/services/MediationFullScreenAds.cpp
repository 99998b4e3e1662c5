/*
 * Keeps a load and show cycle for each ad unit id in units_. Load marks the unit as loading and
 * later stores an AdInfo, whose presence means ready; Show takes that info out and builds an
 * overlay request. Events are raised from posts_, whose callbacks capture this, so the object has
 * to outlive them.
 */
#include "engine/services/MediationFullScreenAds.h"

#include "engine/services/AdOverlay.h"
#include "engine/services/DelayedPosts.h"

namespace engine {

MediationFullScreenAds::MediationFullScreenAds(std::string format, std::string kind, const MediationSettings& network,
                                               const AdFormatSettings& settings, DelayedPosts& posts)
    : format_(std::move(format)), kind_(std::move(kind)), network_(network), settings_(settings), posts_(posts) {}

AdInfo MediationFullScreenAds::InfoFor(const std::string& adUnitId) const {
    return AdInfo{adUnitId, format_, network_.networkName, settings_.revenue, "Local"};
}

void MediationFullScreenAds::Load(const std::string& adUnitId) {
    Unit& unit = units_[adUnitId];
    // One request at a time for each unit; a ready ad has to be shown before another load counts
    // as an attempt.
    if (unit.loading || unit.loaded) return;
    unit.loading = true;
    const bool fails = AdNetworkSettings::Fails(settings_.failLoads, loadAttempts_++);
    posts_.After(settings_.loadDelay, [this, adUnitId, fails] {
        Unit& u = units_[adUnitId];
        u.loading = false;
        if (fails) {
            OnAdLoadFailedEvent(adUnitId, AdError{204, "NoFill", "No Fill", "", 0});
            return;
        }
        // Stored before the event so that a handler can call Show at once.
        u.loaded = InfoFor(adUnitId);
        OnAdLoadedEvent(adUnitId, *u.loaded);
    });
}

bool MediationFullScreenAds::IsReady(const std::string& adUnitId) const {
    auto it = units_.find(adUnitId);
    return it != units_.end() && it->second.loaded.has_value();
}

void MediationFullScreenAds::FailDisplay(const std::string& adUnitId, const AdInfo& info, const std::string& why) {
    posts_.Soon([this, adUnitId, info, why] {
        OnAdDisplayFailedEvent(adUnitId, AdError{-23, "DisplayFailed", why, why, -23}, info);
    });
}

void MediationFullScreenAds::Show(const std::string& adUnitId) {
    Unit& unit = units_[adUnitId];
    if (!unit.loaded) {
        FailDisplay(adUnitId, InfoFor(adUnitId), "Ad not ready");
        return;
    }
    // Copied first, since reset() destroys the stored value and the later events still need it.
    AdInfo info = *unit.loaded;
    unit.loaded.reset();  // a shown ad is used up
    // The ad is already used up here, so after a failed display the unit needs a new Load.
    if (AdNetworkSettings::Fails(settings_.displayFails, showAttempts_++)) {
        FailDisplay(adUnitId, info, "Failed to display the ad");
        return;
    }
    AdOverlay& overlay = AdOverlay::Current();
    FullScreenAdRequest request;
    request.kind = kind_;
    request.creative = overlay.NextCreative();
    const bool rewarded = kind_ == "rewarded";
    // With rewardSeconds 5 the overlay's callback posts the reward; with 0 no callback is set and
    // the reward follows the revenue event below.
    if (rewarded && settings_.rewardSeconds > 0) {
        request.rewardSeconds = settings_.rewardSeconds;
        request.onRewardTime = [this, adUnitId, info] {
            posts_.Soon([this, adUnitId, info] { OnAdReceivedRewardEvent(adUnitId, "coins", 1, info); });
        };
    }
    request.onClosed = [this, adUnitId, info] { posts_.Soon([this, adUnitId, info] { OnAdHiddenEvent(adUnitId, info); }); };
    if (!overlay.ShowFullScreen(std::move(request))) {
        FailDisplay(adUnitId, info, "Another ad is on screen");
        return;
    }
    posts_.Soon([this, adUnitId, info, rewarded] {
        OnAdDisplayedEvent(adUnitId, info);
        OnAdRevenuePaidEvent(adUnitId, info);
        if (rewarded && settings_.rewardSeconds <= 0) OnAdReceivedRewardEvent(adUnitId, "coins", 1, info);
    });
}

}  // namespace engine
