#pragma once
// A loader of native ads for one unit. Each LoadAd is one request; its result reaches the loaded
// or failed event on the main thread. The pending request keeps the loader alive.
#include <memory>
#include <string>

#include "engine/core/Multicast.h"
#include "engine/services/AdTypes.h"

namespace engine {

class DirectNativeAd;

class DirectNativeAdLoader : public std::enable_shared_from_this<DirectNativeAdLoader> {
public:
    explicit DirectNativeAdLoader(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}

    Multicast<std::shared_ptr<DirectNativeAd>> OnNativeAdLoaded;
    Multicast<AdError> OnAdFailedToLoad;
    Multicast<> OnNativeAdImpression;
    Multicast<> OnNativeAdClicked;

    void LoadAd();
    const std::string& AdUnitId() const { return adUnitId_; }

private:
    std::string adUnitId_;
};

}  // namespace engine
