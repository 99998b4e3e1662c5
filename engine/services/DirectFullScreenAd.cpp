/*
 * Passes the ad, as a shared reference, and its reward callback to the current DirectAdNetwork.
 */
#include "engine/services/DirectFullScreenAd.h"

#include "engine/services/DirectAdNetwork.h"

namespace engine {

void DirectFullScreenAd::Show(std::function<void()> onUserEarnedReward) {
    DirectAdNetwork::Current().ShowFullScreen(shared_from_this(), std::move(onUserEarnedReward));
}

}  // namespace engine
