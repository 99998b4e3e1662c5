/*
 * Turns each ad moment into one named attribution event; the static methods differ only in the
 * name they hand to Send, and FireCustomEvent passes the caller's name unchanged.
 */
#include "game/services/AppsflyerManager.h"

#include "engine/services/AttributionService.h"

namespace {
// The service is looked up at each call, so no pointer to it is kept here.
void Send(const std::string& name) { engine::AttributionService::Current().SendEvent(name); }
}  // namespace

void AppsflyerManager::OnInterAdEligible() { Send("af_inters_ad_eligible"); }
void AppsflyerManager::OnInterAdCalled() { Send("af_inters_api_called"); }
void AppsflyerManager::OnInterAdDisplayed() { Send("af_inters_displayed"); }
void AppsflyerManager::OnRewardAdEligible() { Send("af_rewarded_ad_eligible"); }
void AppsflyerManager::OnRewardAdCalled() { Send("af_rewarded_api_called"); }
void AppsflyerManager::OnRewardAdDisplayed() { Send("af_rewarded_displayed"); }
void AppsflyerManager::OnRewardAdCompleted() { Send("af_rewarded_ad_completed"); }
void AppsflyerManager::FireCustomEvent(const std::string& e) { Send(e); }
void AppsflyerManager::OnAppOpenAdsDisplayed() { Send("af_aoa_ad_displayed"); }
