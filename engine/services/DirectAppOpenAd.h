#pragma once
// A loaded app-open ad of the direct network. Shown once; its events arrive on the main thread.
#include <memory>

#include "engine/core/Multicast.h"
#include "engine/services/AdTypes.h"

namespace engine {

class DirectAdNetwork;

class DirectAppOpenAd : public std::enable_shared_from_this<DirectAppOpenAd> {
public:
    Multicast<> OnAdFullScreenContentClosed;
    Multicast<AdError> OnAdFullScreenContentFailed;
    Multicast<> OnAdFullScreenContentOpened;
    Multicast<> OnAdImpressionRecorded;
    Multicast<AdValue> OnAdPaid;

    void Show();
    bool WasShown() const { return shown_; }

private:
    friend class DirectAdNetwork;
    bool shown_ = false;
};

}  // namespace engine
