#pragma once
// One-line senders of attribution events. Not gated: each sends whenever its trigger happens.
#include <string>

class AppsflyerManager {
public:
    static void OnInterAdEligible();
    static void OnInterAdCalled();
    static void OnInterAdDisplayed();
    static void OnRewardAdEligible();
    static void OnRewardAdCalled();
    static void OnRewardAdDisplayed();
    static void OnRewardAdCompleted();
    static void FireCustomEvent(const std::string& e);
    static void OnAppOpenAdsDisplayed();

private:
    AppsflyerManager() = default;
};
