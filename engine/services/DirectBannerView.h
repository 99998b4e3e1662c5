#pragma once
// A banner view of the direct network: a strip of a size (banner or medium rectangle) at the top or
// bottom of the screen. Loading shows it once filled; Hide and Show toggle it; a destroyed view
// drops its pending results and leaves the screen. Its events arrive on the main thread.
#include <memory>
#include <string>

#include "engine/core/Multicast.h"
#include "engine/services/AdTypes.h"

namespace engine {

enum class DirectAdSize { Banner, MediumRectangle };
enum class DirectAdPosition { Top, Bottom };

class DirectBannerView : public std::enable_shared_from_this<DirectBannerView> {
public:
    DirectBannerView(std::string adUnitId, DirectAdSize size, DirectAdPosition position)
        : adUnitId_(std::move(adUnitId)), size_(size), position_(position) {}

    Multicast<> OnBannerAdLoaded;
    Multicast<AdError> OnBannerAdLoadFailed;
    Multicast<> OnAdImpressionRecorded;
    Multicast<> OnAdClicked;
    Multicast<> OnAdFullScreenContentOpened;
    Multicast<> OnAdFullScreenContentClosed;
    Multicast<AdValue> OnAdPaid;

    void LoadAd();
    void Show();
    void Hide();
    void Destroy();

    const std::string& AdUnitId() const { return adUnitId_; }
    DirectAdSize Size() const { return size_; }
    DirectAdPosition Position() const { return position_; }
    bool IsLoaded() const { return loaded_; }
    bool IsVisible() const { return visible_; }
    bool IsDestroyed() const { return destroyed_; }

private:
    friend class DirectAdNetwork;
    std::string adUnitId_;
    DirectAdSize size_;
    DirectAdPosition position_;
    bool loaded_ = false, visible_ = false, destroyed_ = false;
};

}  // namespace engine
