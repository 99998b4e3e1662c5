#pragma once
// A loaded interstitial or rewarded ad of the direct network. Shown once; a rewarded ad grants its
// reward when it has run its configured seconds. Its events arrive on the main thread.
#include <functional>
#include <memory>

#include "engine/core/Multicast.h"
#include "engine/services/AdTypes.h"

namespace engine {

enum class DirectFullScreenFormat { Interstitial, Rewarded };

class DirectFullScreenAd : public std::enable_shared_from_this<DirectFullScreenAd> {
public:
    explicit DirectFullScreenAd(DirectFullScreenFormat format) : format_(format) {}

    Multicast<> OnAdFullScreenContentOpened;
    Multicast<> OnAdFullScreenContentClosed;
    Multicast<> OnAdImpressionRecorded;
    Multicast<AdError> OnAdFullScreenContentFailed;
    Multicast<AdValue> OnAdPaid;

    // onUserEarnedReward: rewarded ads only, before the closed event.
    void Show(std::function<void()> onUserEarnedReward = nullptr);
    // Releases the ad; a later Show fails to display.
    void Destroy() { destroyed_ = true; }

    DirectFullScreenFormat Format() const { return format_; }
    bool WasShown() const { return shown_; }
    bool IsDestroyed() const { return destroyed_; }

private:
    friend class DirectAdNetwork;
    DirectFullScreenFormat format_;
    bool shown_ = false, destroyed_ = false;
};

}  // namespace engine
