/*
 * Builds a native ad and reports its impression to the network when a scene object is registered.
 */
#include "engine/services/DirectNativeAd.h"

#include "engine/services/DirectAdNetwork.h"

namespace engine {

DirectNativeAd::DirectNativeAd(AdCreative creative, std::string sourceName, AdValue paidPerImpression,
                               std::shared_ptr<DirectNativeAdLoader> loader)
    : creative_(std::move(creative)), sourceName_(std::move(sourceName)), paid_(std::move(paidPerImpression)),
      loader_(std::move(loader)) {}

bool DirectNativeAd::Register(GameObject* object) {
    if (!object) return false;
    // One counter serves every registration, so icon then headline reports one impression; a null
    // object leaves it unspent.
    if (impressions_ == 0) {
        ++impressions_;
        DirectAdNetwork::Current().RecordNativeImpression(loader_, shared_from_this(), paid_);
    }
    return true;
}

}  // namespace engine
